#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "foundation/async/composite_disposable.h"
#include "match/screens/score/score_item_view.h"
#include "rules/field/game_field.h"
#include "rules/game/game_events.h"

namespace ovelin::match {

class MatchRoot;

/// Labels such as "2/5" that say how near the goal is, and follow the game from action to action.
/// One that shows a single player throws `InvalidOperationError` unless exactly one fits.
class ProgressIndicator : public IDisposable {
public:
    /// What every indicator needs of its match.
    struct Services {
        std::shared_ptr<foundation::CompositeDisposable> Lifetime;
        rules::GameEvents& Events;
        rules::GameField& Field;
        cellviews::CellViewFactory& CellViews;
    };

    ~ProgressIndicator() override { _subscription->Dispose(); }

    void OnActionCompleted() const;
    /// The labels count from 0, in the order of their players.
    std::string GetProgressText(std::size_t label = 0) const;

    /// Disposes the lifetime that it was given.
    void Dispose() override { _lifetime->Dispose(); }

protected:
    /// One player's cells, all of them or those on its target sockets, out of a number.
    struct Measure {
        const rules::Player& Counted;
        int Goal = 0;
        bool CountsTargetsOnly = false;
    };

    explicit ProgressIndicator(const Services& services);

    static Measure TargetsOf(const rules::Player& player);
    void AddLabel(const std::string& templateName, SceneObject& parent,
                  cellviews::CellViewFactory& cellViews, int iconPlayerId, Measure measure);

private:
    struct Label {
        Handle<ScoreItemView> Item;
        Measure Progress;
    };

    Ref<rules::GameField> _field;
    std::shared_ptr<foundation::CompositeDisposable> _lifetime;
    DisposablePtr _subscription;
    std::vector<Label> _labels;
};

/// The enemy's cells, out of none.
class ElliminateAllEnemiesProgressIndicator final : public ProgressIndicator {
public:
    ElliminateAllEnemiesProgressIndicator(SceneObject& parent, const Services& services);
};

/// The first player's cells, out of those that the level asks for.
class ExactScoreProgressIndicator final : public ProgressIndicator {
public:
    ExactScoreProgressIndicator(SceneObject& parent, const Services& services,
                                const MatchRoot& matchRoot);
};

/// The target sockets that the leading player holds.
class PaintBattleProgressIndicator final : public ProgressIndicator {
public:
    PaintBattleProgressIndicator(SceneObject& parent, const Services& services);
};

/// The same for every player, each below an anchor of its own.
class PaintPuzzleProgressIndicator final : public ProgressIndicator {
public:
    /// Throws `ArgumentOutOfRangeError` for too few anchors or an unknown type of cell.
    PaintPuzzleProgressIndicator(std::span<SceneObject* const> anchors, const Services& services);
};

/// Makes the indicator of the level's goal, if it has one. The caller disposes it.
struct ProgressIndicatorFactory
    : std::function<DisposablePtr(const std::vector<SceneObject*>& parents)> {
    using function::function;
};

} // namespace ovelin::match
