/*
 * Sends the camera's picture into a buffer before it renders, and afterwards runs the effects over
 * the buffer and copies it to the screen. Active players are linked to their nearest neighbours in
 * depth. When the camera above does not clear, it draws into the finished buffer of the player
 * below, and the copy to the screen is left to the upper one. This relies on the lower camera
 * rendering first.
 */
#include "board/camera/full_screen_effect_player.h"

#include "engine/core/error.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"
#include "foundation/cameras/image_effect.h"

namespace ovelin::board {

using foundation::IFullScreenEffect;

Camera& FullScreenEffectPlayer::GetCamera() const {
    return Object().RequireComponent<Camera>();
}

void FullScreenEffectPlayer::ReinitOtherPlayers(bool withOthers) {
    _previous = _next = nullptr;
    const float depth = GetCamera().Depth;
    for (auto* other : GetWorld().GetScenes().FindComponents<FullScreenEffectPlayer>()) {
        if (other == this || !other->IsRunning()) continue;
        // Passing false stops the others from calling back, which would never end.
        if (withOthers) other->ReinitOtherPlayers(false);

        const float otherDepth = other->GetCamera().Depth;
        // Of depths -10, 0 and 5, the player at 0 gets -10 as previous and 5 as next. Players of
        // equal depth do not become neighbours.
        if (otherDepth < depth && (!_previous || otherDepth >= _previous->GetCamera().Depth))
            _previous = other;
        if (otherDepth > depth && (!_next || otherDepth < _next->GetCamera().Depth)) _next = other;
    }
}

void FullScreenEffectPlayer::TryDisable() {
    if (!IsNeedToRender()) _destination.reset();
}

void FullScreenEffectPlayer::OnPreRender() {
    Camera& camera = GetCamera();
    // Someone else has set a target, as `MatchCamera` does for its screenshot; `OnPostRender` then
    // finds a target that is not its buffer and stands aside too.
    if (camera.TargetTexture) return;
    _destination.reset();
    if (!IsNeedToRender()) return;

    if (IsDepthOnly() && _previous) _destination = _previous->_destination;
    if (!_destination) {
        // A camera that does not clear would draw over whatever a pooled texture last held.
        Graphics& graphics = Graphics::Of(GetWorld());
        _destination = IsDepthOnly() ? graphics.CreateRenderTexture(camera.PixelSize())
                                     : graphics.GetTemporary(camera.PixelSize());
    }
    camera.TargetTexture = _destination;
}

void FullScreenEffectPlayer::OnPostRender() {
    Camera& camera = GetCamera();
    if (!_destination || camera.TargetTexture != _destination) return;
    camera.TargetTexture = nullptr;

    Graphics& graphics = Graphics::Of(GetWorld());
    std::vector<IFullScreenEffect*> effects = EnabledEffects();
    const Material* last = nullptr;
    // The copy to the screen applies the last effect, which spares a buffer and a pass.
    if (!IsForced() && !effects.empty()) {
        last = effects.back()->Material().get();
        effects.pop_back();
    }
    // With three effects, two passes run here and the third goes with the copy to the screen. If
    // the player above needs the picture, all three run here and nothing is copied.
    for (IFullScreenEffect* effect : effects) {
        const auto result = graphics.GetTemporary(_destination->Size());
        graphics.Blit(_destination.get(), result.get(), effect->Material().get());
        _destination = result;
    }
    if (!IsForced()) graphics.Blit(_destination.get(), nullptr, last);
}

void FullScreenEffectPlayer::Validate() const {
    if (!Object().GetComponent<Camera>()) throw DataError("the object has no Camera");
}

std::vector<IFullScreenEffect*> FullScreenEffectPlayer::EnabledEffects() const {
    auto effects = Object().GetComponents<IFullScreenEffect>();
    std::erase_if(effects, [](const IFullScreenEffect* effect) { return !effect->IsEnabled(); });
    return effects;
}

void FullScreenEffectPlayer::OnDisable() {
    _destination.reset();
    // Joins the neighbours to each other, so that neither keeps a link to a player that no longer
    // renders.
    if (_previous) _previous->_next = _next;
    if (_next) _next->_previous = _previous;
    _previous = _next = nullptr;
}

} // namespace ovelin::board
