#pragma once

#include "engine/core/math.h"

namespace ovelin::foundation {

inline Vec3 ChangeY(Vec3 v, float y) {
    return {v.x, y, v.z};
}

inline Vec3 ChangeZ(Vec3 v, float z) {
    return {v.x, v.y, z};
}

inline Vec3 AddX(Vec3 v, float x) {
    return {v.x + x, v.y, v.z};
}

inline Vec3 AddY(Vec3 v, float y) {
    return {v.x, v.y + y, v.z};
}

} // namespace ovelin::foundation
