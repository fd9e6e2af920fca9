/*
 * Scales an icon up and down through an animation helper on the same object, and loads the icon
 * templates by name. `OnCreate` has to run before `Show` or `Hide`, since it sets the helper that
 * both use.
 */
#include "board/sockets/socket_icon.h"

#include "engine/assets/assets.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"
#include "foundation/animation/animation_helper.h"

namespace ovelin::board {
namespace {

constexpr float ScalingSeconds = 0.25f;

} // namespace

Routine SocketIcon::Show() {
    WAIT(_animationHelper->AnimateScale(1));
}

Routine SocketIcon::Hide() {
    WAIT(_animationHelper->AnimateScale(0));
}

void SocketIcon::OnCreate() {
    _animationHelper = Object().GetOrAddComponent<foundation::AnimationHelper>();
    // Also replaces the length of a helper that was already on the object.
    _animationHelper->AnimationLength = ScalingSeconds;
}

std::shared_ptr<ObjectTemplate> SocketIcons::Aim(Assets& assets) {
    return assets.Load<ObjectTemplate>("AimIconPrefab");
}

std::shared_ptr<ObjectTemplate> SocketIcons::BombHint(Assets& assets) {
    return assets.Load<ObjectTemplate>("BombHintIconPrefab");
}

std::shared_ptr<ObjectTemplate> SocketIcons::BlockHint(Assets& assets) {
    return assets.Load<ObjectTemplate>("BlockAbilityIconPrefab");
}

} // namespace ovelin::board
