#pragma once

#include <optional>

#include "rules/residents/socket_resident.h"
#include "rules/views/resident_views.h"

namespace ovelin::rules {

/// A neutral resident that spreads by itself: on one turn it chooses a free neighbouring socket,
/// on the next it divides into it, and on the third it recovers. The chosen socket stays free, and
/// whoever gets there first cancels the division. Its choices depend only on its seed and the
/// board.
class JellyCell final : public IBombExplodable, public IIndependentCell {
public:
    static constexpr ResidentKind ClassKind = ResidentKind::JellyCell;

    JellyCell(int socketId, const Handle<IJellyView>& view, int randomSeed);

    int RandomSeed() const { return _state.RandomSeed; }
    bool IsRecovering() const { return _state.IsRecovering; }
    std::optional<int> ChosenSocketId() const { return _state.ChosenSocketId; }

    IIndependentCell* AsIndependentCell() override { return this; }
    Routine Act(GameField& field) override;

    Routine ExplodeByBomb(TimeBomb& bomb, GameField& field) override;
    SceneObject* View() const override;
    Ref<ISocketResident> Clone() const override;
    void CloneIn(GameField& field, ICellViewFactory& factory) const override;
    bool Equals(const ISocketResident& other) const override;

private:
    struct State {
        int RandomSeed = 0;
        bool IsRecovering = false;
        std::optional<int> ChosenSocketId;

        bool operator==(const State&) const = default;
    };

    Ref<JellyCell> CopyWith(const Handle<IJellyView>& view) const;
    int TakeSeed();
    void DivideInto(GameField& field, int socketId);
    void ChooseSocket(const GameField& field);
    void ShowDivision(const GameField& field) const;
    void Show(Routine animation) const;

    Handle<IJellyView> _view;
    State _state;
};

} // namespace ovelin::rules
