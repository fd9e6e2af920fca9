/*
 * Keeps a vote as a map from players to the toggles they have switched on, out of a list that
 * holds one toggle per voter. Setting the voters rebuilds that list and replays the remaining
 * votes through `Select`, and the vote is complete when both have the same size.
 */
#include "multiplayer/network_match/multiplayer_voter_view.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/ui/widgets/button.h"
#include "foundation/screens/button_on_click_adder.h"

namespace ovelin::multiplayer {

DisposablePtr MultiplayerVoterView::AddClickListener(std::function<void()> action,
                                                     std::function<bool()> needDisable) const {
    return foundation::ButtonOnClickAdder::AddClickListener(
        Object().RequireComponent<Button>(), std::move(action), std::move(needDisable));
}

void MultiplayerVoterView::SetVoters(const std::string& selfPlayerId,
                                     const std::vector<std::string>& playerIds) {
    _selectors.clear();
    for (Toggle* toggle : Object().GetComponentsInChildren<Toggle>(Inactive::Include)) {
        const bool isNeeded = _selectors.size() < playerIds.size();
        toggle->SetIsOn(false);
        toggle->Object().SetActive(isNeeded);
        if (isNeeded) _selectors.emplace_back(toggle);
    }
    // The old votes are taken out first; otherwise `Select` would find them and take them back.
    for (const auto& [playerId, toggle] : std::exchange(_selection, {})) {
        if (std::ranges::count(playerIds, playerId) > 0) Select(selfPlayerId, playerId);
    }
}

bool MultiplayerVoterView::Select(const std::string& selfPlayerId, const std::string& playerId) {
    if (const auto vote = _selection.extract(playerId)) {
        vote.mapped()->SetIsOn(false);
        return false;
    }

    auto toggle = _selectors.begin();
    if (playerId != selfPlayerId && !_selectors.empty()) {
        // Others search from the second toggle even before the own vote is given: the first of
        // them gets toggle 1, the next one toggle 2.
        toggle = std::find_if(toggle + 1, _selectors.end(),
                              [](const Handle<Toggle>& other) { return !other->IsOn(); });
    }
    if (toggle == _selectors.end()) throw InvalidOperationError("No toggle is left for the vote");
    _selection.emplace(playerId, *toggle);
    (*toggle)->SetIsOn(true);
    return IsComplete();
}

void MultiplayerVoterView::OnCreate() {
    // Until `SetVoters` is called, these active toggles set the number of votes needed.
    for (Toggle* toggle : Object().GetComponentsInChildren<Toggle>())
        _selectors.emplace_back(toggle);
}

void MultiplayerVoterView::CheckParts() const {
    NeedComponent<Button>();
}

} // namespace ovelin::multiplayer
