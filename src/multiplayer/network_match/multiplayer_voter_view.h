#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/widgets/toggle.h"

namespace ovelin::multiplayer {

/// A button with a toggle for each player's vote. The first toggle is that of this device.
class MultiplayerVoterView final : public Component {
public:
    void CheckParts() const override;
    [[nodiscard]] DisposablePtr AddClickListener(std::function<void()> action,
                                                 std::function<bool()> needDisable = {}) const;

    /// Shows as many toggles as there are players, and forgets the votes of everyone else.
    void SetVoters(const std::string& selfPlayerId, const std::vector<std::string>& playerIds);
    /// Gives the player's vote or takes it back, and tells whether all have voted now.
    /// Throws `InvalidOperationError` when no toggle is left for the player.
    bool Select(const std::string& selfPlayerId, const std::string& playerId);
    bool IsComplete() const { return _selection.size() == _selectors.size(); }

private:
    void OnCreate() override;

    std::map<std::string, Handle<Toggle>> _selection;
    std::vector<Handle<Toggle>> _selectors;
};

} // namespace ovelin::multiplayer
