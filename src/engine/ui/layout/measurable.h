#pragma once

#include "engine/core/math.h"

namespace ovelin::engine {

/// A component whose content has a size of its own, which a `SizeFitter` can give its rectangle.
class IMeasurable {
public:
    virtual ~IMeasurable() = default;

    /// What can wrap does so at `maxWidth`, which may be infinite.
    virtual Vec2 Measure(float maxWidth) = 0;
};

} // namespace ovelin::engine
