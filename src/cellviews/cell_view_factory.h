#pragma once

#include <string>
#include <vector>

#include "cellviews/living/living_cell_view.h"
#include "engine/core/disposable.h"
#include "engine/scene/scenes.h"
#include "rules/level/player_data_provider.h"
#include "rules/views/cell_view_factory.h"

namespace ovelin::board {
class SocketToOccupy;
}

namespace ovelin::cellviews {

/// Makes the views of one match, and destroys them all when it is disposed. The living cells share
/// it to make their successors, so it must be owned by a `std::shared_ptr`.
class CellViewFactory final : public Shared, public rules::ICellViewFactory, public IDisposable {
public:
    /// Living cells are made below `matchRoot`, and all other views below their sockets.
    CellViewFactory(SceneObject& matchRoot, rules::PlayerDataProvider playerDataProvider,
                    const Handle<foundation::OvelinSounds>& ovelinSounds);

    Handle<rules::IOvelinView> CreateBasicCellView(Socket socket, int playerId) override;
    /// A cell that stands on no socket, such as a player's icon. `position` is within `parent`.
    Handle<LivingCellView> CreateBasicCellView(int playerId, SceneObject& parent, Vec3 position);

    Handle<rules::IBombCellView> CreateBombCellView(Socket socket, int lifetime) override;
    Handle<rules::ISocketFreezingView> CreateSocketFreezingView(Socket socket,
                                                                int lifetime) override;
    Handle<rules::ISocketBlockView> CreateSocketBlockView(Socket socket) override;
    Handle<rules::IBombResistantSocketBlockView> CreateBombResistantSocketBlockView(
        Socket socket) override;
    Handle<rules::IJellyView> CreateJelly(Socket socket) override;
    Handle<rules::ITeleportSocketView> CreateTeleportView(Socket socket,
                                                          rules::TeleportGroup group) override;

    /// Paints the marker's socket as a target, in the colour of the marker's cell type.
    void CreateTargetSocket(const board::SocketToOccupy& socketToOccupy) const;

    /// Also clears the occupancy paint of every socket. A view that a routine of the ended match
    /// asks for after this lasts only until the end of its frame.
    void Dispose() override;

private:
    Scenes& GetScenes() const;
    SceneObject& Record(SceneObject& object);
    SceneObject& PutInSocket(SceneObject& object, Socket socket, Keep keep);
    template <class View>
    View& InstantiateInSocket(const std::string& resourceName, Socket socket, Keep keep);
    template <class View>
    View& CreateBlockView(std::string name, Socket socket);
    template <class View>
    View& CreateCellView(SceneObject& parent, const std::string& resourceName);
    template <class View>
    View& SetSounds(View& view) const;

    Handle<SceneObject> _parent;
    rules::PlayerDataProvider _playerDataProvider;
    Handle<foundation::OvelinSounds> _ovelinSounds;
    std::vector<Handle<SceneObject>> _views;
    bool _isDisposed = false;
};

} // namespace ovelin::cellviews
