/*
 * Loads the player's profile from the preferences as JSON and writes it back, falling back to a
 * fresh profile when the stored one cannot be used.
 */
#include "multiplayer/lobby/self_player.h"

#include "campaign/stored_text.h"
#include "engine/core/error.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences/preferences.h"
#include "engine/scene/world.h"
#include "foundation/serialization/typed_json.h"
#include "multiplayer/messages/wire_types.h"

namespace ovelin::multiplayer {

std::shared_ptr<SelfPlayer> SelfPlayer::Load() {
    RegisterWireTypes();
    std::shared_ptr<SelfPlayer> player;
    campaign::ReadStoredText(Key, [&player](const std::string& text) {
        player = foundation::DeserializeFromJson<SelfPlayer>(text);
        if (player && !player->Cell()) throw DataError("The profile's cell is of no known type");
    });
    // `player` is assigned before the lambda throws, so a rejected profile can still be in it. A
    // test for null alone would let that through.
    if (!player || !player->Cell()) {
        player = std::make_shared<SelfPlayer>();
        player->Name = World::Current().Get<Device>().Name;
    }
    player->SelectedLevels.clear();
    return player;
}

void SelfPlayer::ChangeName(std::string newName) {
    Name = std::move(newName);
    Save();
}

void SelfPlayer::Save() const {
    campaign::Store().SetString(Key, foundation::SerializeToJson(*this));
    campaign::Store().Flush();
}

} // namespace ovelin::multiplayer
