#include "engine/core/matrix.h"

#include <glm/gtc/quaternion.hpp>

namespace ovelin::engine {

Quat RotationAboutZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1));
}

Quat RotationFromAngles(Vec3 degrees) {
    return Quat(glm::radians(degrees));
}

} // namespace ovelin::engine
