#include "support/play/game_in_level.h"

#include "foundation/cameras/camera_handles.h"

namespace ovelin::test {

Vec2 GameInLevel::ScreenPointOfSocket(int socketId, Vec2 offset) {
    const Vec3 center = Game().Field().Sockets().GetSocketView(socketId)->GetCenter();
    return Get<foundation::IMatchCamera>()->Camera()->WorldToScreenPoint(center + Vec3(offset, 0));
}

Scope& GameInLevel::MatchScope() {
    const Scope& level = *Resolve<Scope>()->Children().back();
    return *level.Children().at(0);
}

} // namespace ovelin::test
