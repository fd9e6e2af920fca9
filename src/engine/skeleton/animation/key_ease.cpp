/*
 * Maps the progress between two keys to the share of the change that is applied, which may exceed
 * 1 for the eases that overshoot.
 */
#include "engine/skeleton/animation/key_ease.h"

#include <cmath>
#include <numbers>

namespace ovelin::engine {
namespace {

constexpr float BackOvershoot = 2.0f;
constexpr float SpringSwings = 2.0f;

} // namespace

float Evaluate(KeyEase ease, float progress) {
    const float left = 1 - progress;
    switch (ease) {
        case KeyEase::Smooth: return progress * progress * (3 - 2 * progress);
        case KeyEase::Linear: return progress;
        case KeyEase::In: return progress * progress;
        case KeyEase::Out: return 1 - left * left;
        // Starts at 0 and passes 1 after a third of the way: at 0.5 it gives 1.125.
        case KeyEase::Back: return 1 - left * left * ((BackOvershoot + 1) * left - BackOvershoot);
        case KeyEase::Spring:
            // The squared factor damps the swings: 1.5625 at progress 0.25, then ever closer to 1.
            return 1 -
                   left * left * std::cos(2 * std::numbers::pi_v<float> * SpringSwings * progress);
        case KeyEase::Step: break;
    }
    return 0;
}

} // namespace ovelin::engine
