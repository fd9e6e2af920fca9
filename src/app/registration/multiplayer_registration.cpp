/*
 * Tells the container how to build the network services, the lobby's screens and the parts of a
 * network match, each group for a scope of its own. Registering stores recipes, and an object is
 * made when something resolves it. The host and client peers come from factories, while their
 * configuration, connection handlers and message receiver are single instances that successive
 * connections share. `StartNetworkMatch` comes last, because it resolves what
 * `RegisterNetworkMatch` registered.
 */
#include "app/registration/multiplayer_registration.h"

#include "app/registration/common_registration.h"
#include "campaign/loading/scene_loader.h"
#include "engine/core/guid.h"
#include "foundation/screens/view_model_factory.h"
#include "foundation/serialization/typed_json.h"
#include "foundation/sounds/ovelin_sounds.h"
#include "multiplayer/connect_screens/connect_to_private_match_screen.h"
#include "multiplayer/connect_screens/connect_to_public_match_screen.h"
#include "multiplayer/connect_screens/multiplayer_entrance.h"
#include "multiplayer/connect_screens/no_connection_screen.h"
#include "multiplayer/connect_screens/select_private_or_public_match.h"
#include "multiplayer/connection/private_host_pin.h"
#include "multiplayer/lobby/lobby_state.h"
#include "multiplayer/lobby/party.h"
#include "multiplayer/lobby/self_player.h"
#include "multiplayer/lobby_screen/connected_players_panel.h"
#include "multiplayer/lobby_screen/multiplayer_level_voter.h"
#include "multiplayer/messages/network_message_receiver.h"
#include "multiplayer/messages/wire_types.h"
#include "multiplayer/network_match/multiplayer_action_performer.h"
#include "multiplayer/network_match/multiplayer_chain_factory.h"
#include "multiplayer/network_match/multiplayer_game_over_menu.h"
#include "multiplayer/network_match/multiplayer_match_driver.h"
#include "multiplayer/network_match/scoreboard.h"

namespace ovelin::app::MultiplayerRegistration {

namespace {

using namespace multiplayer;

constexpr const char* GameVersion = "kq v0";
constexpr std::size_t PeerIdLength = 13;
constexpr int ChapterOfMatchMusic = 2;

/// Registers a `Factory` that makes a new `T` in its own scope at every call.
template <class Factory, class T>
void RegisterFactory(ContainerBuilder& builder) {
    // The factory keeps a share of the scope and resolves from it when called, which may be long
    // after this recipe has run. The result is new only because `T` is registered without
    // `SingleInstance`.
    builder.Register<Factory>([](Scope& scope) {
        return std::make_shared<Factory>([home = Share(scope)] { return home->Resolve<T>(); });
    });
}

/// The `Peer` disposes each as soon as it is done with it.
template <class TPeer, class TStrategy>
void RegisterQuilPeer(ContainerBuilder& builder) {
    // The logger is handed over as a shared pointer, but the others are dereferenced. They stay
    // alive because the container holds each as a single instance.
    const auto create = [](Scope& scope) {
        return std::make_shared<TPeer>(*scope.Resolve<PeerConfig>(), scope.Resolve<ILogger>(),
                                       *scope.Resolve<TStrategy>(),
                                       *scope.Resolve<INetworkMessageReciever>());
    };
    // Leaves disposal to the `Peer`; otherwise the container would dispose the object again when
    // its scope ends.
    builder.Register<TPeer>(create).ExternallyOwned();
}

// Runs once, as the configuration is a single instance: the endpoint is read at the first resolve,
// and the peer id, the first 13 characters of a new GUID, stays the same from then on.
std::shared_ptr<PeerConfig> CreatePeerConfig(Scope& scope) {
    return std::make_shared<PeerConfig>(GameVersion, scope.Resolve<MasterServer>()->GetEndpoint(),
                                        std::nullopt, NewGuid().substr(0, PeerIdLength));
}

std::shared_ptr<NetworkMessageReceiver> CreateReceiver(Scope& /*scope*/) {
    // The wire types must be known before a message is read, so they are registered before the
    // receiver exists.
    RegisterWireTypes();
    return std::make_shared<NetworkMessageReceiver>();
}

void RegisterPeers(ContainerBuilder& builder) {
    builder.Register<MasterServerSettings>().SingleInstance();
    builder.Register<MasterServer>().SingleInstance();
    builder.Register<Peer>().SingleInstance();
    builder.Register<PeerConfig>(CreatePeerConfig).SingleInstance();
    builder.Register<EngineLogger, ILogger>().SingleInstance();
    builder.Register<CompositeHostConnectionHandler>().SingleInstance();
    // Forwarding makes the interface lead to the same object as the class, so a handler added to
    // the composite also serves the peers, which ask for the interface.
    builder.Forward<CompositeHostConnectionHandler, IHostConnectionHandlingStrategy>();
    builder.Register<CompositeClientConnectionHandler>().SingleInstance();
    builder.Forward<CompositeClientConnectionHandler, IClientConnectionHandlingStrategy>();
    builder.Register<NetworkMessageReceiver>(CreateReceiver).SingleInstance();
    builder.Forward<NetworkMessageReceiver, INetworkMessageReciever>();
    RegisterQuilPeer<QuilHost, IHostConnectionHandlingStrategy>(builder);
    RegisterQuilPeer<QuilClient, IClientConnectionHandlingStrategy>(builder);
    RegisterFactory<HostFactory, QuilHost>(builder);
    RegisterFactory<ClientFactory, QuilClient>(builder);
}

void RegisterCommands(ContainerBuilder& builder) {
    builder.Register<campaign::SwitchOffMultiplayer>([](Scope& scope) {
        // The services are resolved inside the command, not when it is made, so holding the
        // command creates none of them. Calling it makes whichever do not exist yet and then
        // resets them.
        return std::make_shared<campaign::SwitchOffMultiplayer>([home = Share(scope)] {
            home->Resolve<LobbyState>()->Clear();
            home->Resolve<Peer>()->Disconnect();
            home->Resolve<MasterServer>()->UnregisterHost();
            home->Resolve<Party>()->Leave();
        });
    });
    builder.Register<SendNetworkMessage>([](Scope& scope) {
        return std::make_shared<SendNetworkMessage>([home = Share(scope)](
                                                        NetworkMessageType type,
                                                        const foundation::TypedObject& data) {
            INetworkMessageSender& sender = home->Resolve<Peer>()->Sender();
            sender.SendReliableToOthers(foundation::SerializeToJson(NetworkMessage{data, type}));
        });
    });
}

} // namespace

void RegisterServices(ContainerBuilder& builder) {
    RegisterPeers(builder);
    builder.Register<LobbyState>().SingleInstance();
    builder.Register<Party>().SingleInstance();
    builder.Register<PrivateHostPin>().SingleInstance();
    // Loaded at the first resolve; later ones get the same object.
    builder.Register<SelfPlayer>([](Scope&) { return SelfPlayer::Load(); }).SingleInstance();
    RegisterCommands(builder);
}

void RegisterLobbyScreens(ContainerBuilder& builder) {
    builder.Register<MultiplayerEntrance>().SingleInstance();
    builder.Register<MultiplayerScope>().SingleInstance();
    // The screens are not single instances: each resolve makes a fresh one, with no state from an
    // earlier visit.
    builder.Register<NoConnectionScreen>();
    builder.Register<SelectPrivateOrPublicMatch>();
    builder.Register<ConnectToPrivateMatchScreen>();
    builder.Register<ConnectToPublicMatchScreen>();

    builder.Register<LobbyScreen>();
    builder.Register<ConnectedPlayersPanel>();
    builder.Register<MultiplayerLevelVoter>();
    RegisterFactory<ConnectedPlayersPanelFactory, ConnectedPlayersPanel>(builder);
    RegisterFactory<MultiplayerLevelVoterFactory, MultiplayerLevelVoter>(builder);
    builder.Register<LobbyScreenView>([](Scope& scope) {
        // Looks the view up again at each resolve and gives null when the scenes hold none. The
        // two interfaces forwarded below lead here, so the same goes for them.
        auto* view = CommonRegistration::FindInScenes<LobbyScreenView>(scope);
        return view ? Share(*view) : nullptr;
    });
    builder.Forward<LobbyScreenView, IPlayersPanelView>();
    builder.Forward<LobbyScreenView, IMultiplayerLevelVoterView>();
}

void RegisterNetworkMatch(ContainerBuilder& builder) {
    builder.Register<MultiplayerActionPerformer, board::IGameActionPerformer>().SingleInstance();
    builder.Register<MultiplayerChainFactory, match::IPlayerChainFactory>().SingleInstance();
    builder.Register<MultiplayerMatchDriver>().SingleInstance();
    builder.Register<MultiplayerGameOverMenu>();
    builder.Register<Scoreboard>();
}

void StartNetworkMatch(Scope& scope) {
    // The result is dropped: resolving is what constructs the driver, and as a single instance it
    // lives on in the scope.
    scope.Resolve<MultiplayerMatchDriver>();
    scope.Resolve<foundation::ViewModelFactory>()->Create<Scoreboard>();
    scope.Resolve<foundation::OvelinSounds>()->PlayChapterMusic(ChapterOfMatchMusic);
}

} // namespace ovelin::app::MultiplayerRegistration
