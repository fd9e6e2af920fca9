/*
 * Keeps the markers under a level's button in step with its voters, with `_votesByPlayerId` as the
 * record of who has one. Invalidate compares that record with a full list of voters, while
 * SelfVote toggles a single player. Both work through AddVote and RemoveVote, which change the map
 * and the scene together.
 */
#include "multiplayer/lobby_screen/select_level_panel_view.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/error.h"
#include "engine/scene/world.h"
#include "multiplayer/lobby/multiplayer_levels.h"

namespace ovelin::multiplayer {

namespace {

constexpr float MarkerScale = 1.5f;
constexpr float MarkerDepth = 1;

} // namespace

void SelectLevelPanelView::Invalidate(const std::vector<std::string>& votedPlayerIds) {
    // Walks a copy, because RemoveVote erases from the map itself. With markers for A and B and
    // votes from B and C, A is removed, C is added and B is left untouched.
    for (const auto& [playerId, marker] : std::map(_votesByPlayerId)) {
        if (std::ranges::count(votedPlayerIds, playerId) == 0) RemoveVote(playerId);
    }
    for (const std::string& playerId : votedPlayerIds) {
        if (!_votesByPlayerId.contains(playerId)) AddVote(playerId);
    }
}

void SelectLevelPanelView::SelfVote(const std::string& selftPlayerId) {
    if (_votesByPlayerId.contains(selftPlayerId)) RemoveVote(selftPlayerId);
    else AddVote(selftPlayerId).SetSiblingIndex(0);
}

SceneObject& SelectLevelPanelView::AddVote(const std::string& playerId) {
    // Checked before anything is instantiated, so a refused vote leaves no stray marker in the
    // scene.
    if (_votesByPlayerId.contains(playerId))
        throw std::invalid_argument("The player has voted already");
    SceneObject& marker =
        GetWorld().GetScenes().Instantiate("VoteLevelToggle", &*PlayerVotesPlaceholder);
    Transform& place = marker.GetTransform();
    place.SetLocalScale(Vec3(MarkerScale));
    // Keeps x and y as they are and replaces only the depth.
    place.SetLocalPosition(Vec3(Vec2(place.LocalPosition()), MarkerDepth));
    _votesByPlayerId.emplace(playerId, marker);
    return marker;
}

void SelectLevelPanelView::RemoveVote(const std::string& playerId) {
    // An unknown player yields an empty node, and nothing happens. Otherwise the entry leaves the
    // map before its marker is destroyed.
    if (const auto vote = _votesByPlayerId.extract(playerId)) vote.mapped()->Destroy();
}

void SelectLevelPanelView::Fields(FieldList& fields) {
    fields.Add("LevelName", LevelName).Add("PlayerVotesPlaceholder", PlayerVotesPlaceholder);
    fields.Add("PlayersLabel", PlayersLabel);
}

void SelectLevelPanelView::Validate() const {
    if (!FindMultiplayerLevel(LevelName))
        throw DataError("\"" + LevelName + "\" is no multiplayer level");
}

} // namespace ovelin::multiplayer
