#pragma once

#include <functional>
#include <map>
#include <memory>

#include "foundation/async/composite_disposable.h"
#include "match/screens/score/score_item_view.h"
#include "rules/field/game_field.h"
#include "rules/game/game_events.h"

namespace ovelin::match {

struct InventoryViewFactory;

/// How many cells each player has, with the abilities of those who are not at this device.
/// The first two players take the upper corners of the parent; for more, give it a `LayoutGroup`.
class ScoreMenu final : public IDisposable {
public:
    /// Throws `ArgumentOutOfRangeError` for more than four players.
    ScoreMenu(SceneObject& parent, const rules::PlayerChain& playerChain,
              const InventoryViewFactory& inventoryViewFactory,
              cellviews::CellViewFactory& cellViewFactory, rules::GameField& gameField,
              rules::GameEvents& gameEvents);
    ~ScoreMenu() override { _subscription->Dispose(); }

    void OnActionCompleted() const;
    void InvalidateLabel(int playerId, int cellCount) const;

    void Dispose() override { _lifetime.Dispose(); }

private:
    Ref<rules::GameField> _gameField;
    std::map<int, Handle<ScoreItemView>> _playerScores;
    DisposablePtr _subscription;
    foundation::CompositeDisposable _lifetime;
};

/// Makes the score menu below an object. The caller disposes it.
struct ScoreMenuFactory : std::function<std::shared_ptr<ScoreMenu>(SceneObject& parent)> {
    using function::function;
};

} // namespace ovelin::match
