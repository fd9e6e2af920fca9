#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"

namespace ovelin::multiplayer {

/// The button of one level, with a marker for each player who votes for it.
class SelectLevelPanelView final : public Component {
public:
    std::string LevelName;
    Handle<SceneObject> PlayerVotesPlaceholder;
    Handle<Text> PlayersLabel;

    engine::Button& Button() const { return Object().RequireComponent<engine::Button>(); }

    /// Shows exactly these votes. A marker that stays keeps its place.
    void Invalidate(const std::vector<std::string>& votedPlayerIds);
    /// Gives the own vote, whose marker goes first, or takes it back.
    void SelfVote(const std::string& selftPlayerId);
    /// Throws `std::invalid_argument` for a player who has a marker.
    SceneObject& AddVote(const std::string& playerId);
    void RemoveVote(const std::string& playerId);

    void Fields(FieldList& fields) override;
    void Validate() const override;

private:
    std::map<std::string, Handle<SceneObject>> _votesByPlayerId;
};

} // namespace ovelin::multiplayer
