/*
 * Shows a plate for each player and keeps its number equal to the count of that player's basic
 * cells. The constructor builds the plates in chain order, fills the labels once and then
 * subscribes to completed actions, after which all labels are counted anew.
 */
#include "match/screens/score/score_menu.h"

#include <array>
#include <string>

#include "engine/core/error.h"
#include "engine/scene/scene_object.h"
#include "match/screens/abilities/inventory_view.h"

namespace ovelin::match {
namespace {

struct ScoreItemData {
    const char* ResourceName;
    Vec2 Pivot;
};

// Indexed by a player's place in the chain, so the order of the rows matters.
constexpr std::array<ScoreItemData, 4> ScoreItems{{
    {"ScoreItem", {0, 1}},
    {"ScoreItemRightCorner", {1, 1}},
    {"ScoreItem", {0.5f, 1}},
    {"ScoreItem", {0.5f, 1}},
}};

} // namespace

ScoreMenu::ScoreMenu(SceneObject& parent, const rules::PlayerChain& playerChain,
                     const InventoryViewFactory& inventoryViewFactory,
                     cellviews::CellViewFactory& cellViewFactory, rules::GameField& gameField,
                     rules::GameEvents& gameEvents)
    : _gameField(gameField) {
    if (playerChain.Count() > ScoreItems.size()) throw ArgumentOutOfRangeError("playerChain");
    for (rules::Player& player : playerChain.EnumerateFromFirst()) {
        // The map's size is the next free row: 0 for the first player, and one more after each
        // emplace, as long as the ids differ.
        const ScoreItemData& data = ScoreItems.at(_playerScores.size());
        ScoreItemView& item = ScoreItemView::Load(data.ResourceName, parent, data.Pivot, _lifetime);
        item.AddIcon(cellViewFactory, player.Id());
        if (!player.IsLocal())
            _lifetime.Add(inventoryViewFactory(player, *item.InventoryPlaceHolder));
        _playerScores.emplace(player.Id(), item);
    }
    // Without this call the labels would keep the template's text until the first action is
    // completed.
    OnActionCompleted();
    // The handler captures this, so the subscription must not outlive the menu; the destructor
    // ends it even if Dispose was not called.
    _subscription = gameEvents.ActionCompleted.Subscribe([this](auto) { OnActionCompleted(); });
    _lifetime.Add(_subscription);
}

void ScoreMenu::OnActionCompleted() const {
    for (const auto& [playerId, item] : _playerScores) {
        InvalidateLabel(playerId,
                        static_cast<int>(_gameField->GetPlayerBasicCells(playerId).size()));
    }
}

void ScoreMenu::InvalidateLabel(int playerId, int cellCount) const {
    if (const auto& item = _playerScores.at(playerId))
        item->ScoreLabel->SetText(std::to_string(cellCount));
}

} // namespace ovelin::match
