#pragma once

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/context.h"
#include "engine/core/math.h"
#include "engine/core/routines/routine.h"

namespace ovelin::foundation {

/// A timed change of a value. It hands out any number of routines, each with its own clock and its
/// own copy of the tween; what the callbacks capture must last as long as they run.
///
/// A routine updates at progress 0 in its first step, then at the end of every frame, and last at
/// progress exactly 1. A tween of duration 0 is at progress 1 throughout.
template <class T = float>
class TweenIterator {
public:
    using Interpolation = std::function<T(T from, T to, float progress)>;
    using Update = std::function<void(T)>;

    /// The most that one frame adds, so that a hitch slows a tween down instead of skipping it.
    static constexpr float MaxDeltaTime = 0.0166666f;

    TweenIterator(float duration, T from, T to, Interpolation interpolation, Update updateAction)
        : _duration(duration),
          _from(std::move(from)),
          _to(std::move(to)),
          _interpolationFunction(std::move(interpolation)),
          _updateAction(std::move(updateAction)) {}

    Routine Iterate() const { return Run(*this, _from, _to, 1); }
    Routine ReverseIterate() const { return Run(*this, _to, _from, 1); }
    /// `Iterate` and then `ReverseIterate`, with no wait between them.
    Routine BothWays() const { return Run(*this, _from, _to, 2); }

private:
    /// The share of the duration by which the clock runs on.
    static constexpr float Overrun = 0.015f;

    // Not nested routines, which `MultipleEnumerators::Combine` would drop.
    static Routine Run(TweenIterator tween, T from, T to, int passes) {
        const float duration = std::max(tween._duration, 0.0f);
        const float limit = duration + duration * Overrun;
        for (int pass = 0; pass < passes; ++pass) {
            for (float time = 0; time <= limit; time += std::min(DeltaTime(), MaxDeltaTime)) {
                tween.Show(from, to, duration > 0 ? Clamp01(time / duration) : 1);
                WAIT(EndOfFrame());
            }
            WAIT(EndOfFrame());
            tween.Show(from, to, 1);
            std::swap(from, to);
        }
    }

    void Show(const T& from, const T& to, float progress) const {
        _updateAction(_interpolationFunction(from, to, progress));
    }

    float _duration;
    T _from;
    T _to;
    Interpolation _interpolationFunction;
    Update _updateAction;
};

} // namespace ovelin::foundation
