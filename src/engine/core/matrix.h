#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/math.h"

namespace ovelin::engine {

using Mat4 = glm::mat4;
using Quat = glm::quat;

/// A turn in the plane of the picture, anticlockwise.
Quat RotationAboutZ(float degrees);

/// A turn about the x, y and z axes, each in degrees.
Quat RotationFromAngles(Vec3 degrees);

} // namespace ovelin::engine
