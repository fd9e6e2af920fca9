#pragma once

#include "engine/core/context.h"
#include "engine/core/random.h"

namespace ovelin::multiplayer {

/// The four digits by which friends find this device. They stay the same for the whole run.
class PrivateHostPin {
public:
    static constexpr int Length = 4;

    int Value() const { return _value; }
    void Invalidate() { _value = Draw(); }

private:
    static int Draw() {
        constexpr int lowest = 1000;
        constexpr int bound = 9999;
        return SharedRandom().Range(lowest, bound);
    }

    int _value = Draw();
};

} // namespace ovelin::multiplayer
