#pragma once

#include <memory>

#include "engine/container/initializable.h"
#include "foundation/async/composite_disposable.h"

namespace ovelin::foundation {
class CameraCurtain;
class ScreenNavigator;
} // namespace ovelin::foundation

namespace ovelin::multiplayer {

class Party;
class Peer;
struct MasterServerSettings;
struct MultiplayerScope;

/// Joins multiplayer to a main menu that has just been loaded. It offers the menu's button when
/// there is a master server, and reopens the lobby for peers who are back from a match.
class MultiplayerEntrance final : public IInitializable, public IDisposable {
public:
    MultiplayerEntrance(std::shared_ptr<const MasterServerSettings> settings,
                        std::shared_ptr<const Peer> peer, std::shared_ptr<Party> party,
                        std::shared_ptr<MultiplayerScope> multiplayerScope,
                        std::shared_ptr<foundation::ScreenNavigator> screenNavigator,
                        std::shared_ptr<foundation::CameraCurtain> curtain);

    void Initialize() override;
    void Dispose() override;

private:
    foundation::CompositeDisposable _lifetime;
    std::shared_ptr<const MasterServerSettings> _settings;
    std::shared_ptr<const Peer> _peer;
    std::shared_ptr<Party> _party;
    std::shared_ptr<MultiplayerScope> _multiplayerScope;
    std::shared_ptr<foundation::ScreenNavigator> _screenNavigator;
    std::shared_ptr<foundation::CameraCurtain> _curtain;
};

} // namespace ovelin::multiplayer
