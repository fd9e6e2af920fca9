#pragma once

#include "engine/core/memory/counted.h"
#include "rules/views/ovelin_view.h"

namespace ovelin::rules {

class BasicCell;
class GameField;

/// Makes the views of a field's residents. Whoever asks for a view adds the resident itself.
class ICellViewFactory {
public:
    using Socket = const Handle<ISocketView>&;

    virtual ~ICellViewFactory() = default;

    /// Makes a living cell with its view, paints its socket and adds it to the field.
    /// A cell that is prepared for its appear animation stays hidden until its view's `Appear`.
    BasicCell& CreateCellWithViewInGameField(GameField& field, int socketId, int playerId,
                                             bool isSleeping, bool prepareForAppearAnimation);

    virtual Handle<IOvelinView> CreateBasicCellView(Socket socket, int playerId) = 0;
    virtual Handle<IBombCellView> CreateBombCellView(Socket socket, int lifetime) = 0;
    virtual Handle<ISocketFreezingView> CreateSocketFreezingView(Socket socket, int lifetime) = 0;
    virtual Handle<ISocketBlockView> CreateSocketBlockView(Socket socket) = 0;
    virtual Handle<IBombResistantSocketBlockView> CreateBombResistantSocketBlockView(
        Socket socket) = 0;
    virtual Handle<IJellyView> CreateJelly(Socket socket) = 0;
    virtual Handle<ITeleportSocketView> CreateTeleportView(Socket socket, TeleportGroup group) = 0;
};

/// The factory of every clone: it makes no views.
class NullCellViewFactory : public ICellViewFactory {
public:
    /// It has no state, so one serves every thread.
    static NullCellViewFactory& Instance();

    Handle<IOvelinView> CreateBasicCellView(Socket, int) override { return {}; }
    Handle<IBombCellView> CreateBombCellView(Socket, int) override { return {}; }
    Handle<ISocketFreezingView> CreateSocketFreezingView(Socket, int) override { return {}; }
    Handle<ISocketBlockView> CreateSocketBlockView(Socket) override { return {}; }
    Handle<IBombResistantSocketBlockView> CreateBombResistantSocketBlockView(Socket) override {
        return {};
    }
    Handle<IJellyView> CreateJelly(Socket) override { return {}; }
    Handle<ITeleportSocketView> CreateTeleportView(Socket, TeleportGroup) override { return {}; }
};

} // namespace ovelin::rules
