#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace ovelin::engine {
class Assets;
class ObjectTemplate;
} // namespace ovelin::engine

namespace ovelin::foundation {
class AnimationHelper;
}

namespace ovelin::board {

/// A small picture that a highlight lays on a socket. It grows from its template's scale.
class SocketIcon : public Component {
public:
    virtual Routine Show();
    virtual Routine Hide();

protected:
    void OnCreate() override;

private:
    Handle<foundation::AnimationHelper> _animationHelper;
};

/// The templates of the icons.
namespace SocketIcons {
std::shared_ptr<ObjectTemplate> Aim(Assets& assets);
std::shared_ptr<ObjectTemplate> BombHint(Assets& assets);
std::shared_ptr<ObjectTemplate> BlockHint(Assets& assets);
} // namespace SocketIcons

} // namespace ovelin::board
