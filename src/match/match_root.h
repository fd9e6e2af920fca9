#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "rules/level/level_variant.h"
#include "rules/level/rounds_limit.h"
#include "rules/level/serialized_move.h"

namespace ovelin::match {

/// What a level scene says beside its sockets: the players, the goal, the limits and the solution.
/// Every level has one. The match camera, the living cells and the match's screens go below it.
///
/// The game only reads it; the setters are for the authoring tools.
class MatchRoot final : public Component, public rules::IRoundsLimit {
public:
    /// The variant that is played.
    rules::LevelVariant SelectedVariant;
    /// The solution that hints replay in a level that limits rounds; it may be empty.
    std::vector<rules::SerializedMove> SerializedMoves;

    // For the authoring tools.
    std::vector<rules::LevelVariant> LevelVariants;
    bool ShowSocketIds = false;

    const std::vector<rules::PlayerData>& PlayerDatas() const {
        return SelectedVariant.PlayerDatas;
    }
    rules::GameMode GameMode() const { return SelectedVariant.GameMode; }
    rules::GameGoal GameGoal() const { return SelectedVariant.GameGoal; }
    int CellsCountToGet() const { return SelectedVariant.CellsCountToGet; }
    int RoundsLimit() const override { return SelectedVariant.RoundsLimit; }
    bool NeedLimitRounds() const override { return SelectedVariant.NeedLimitRounds; }
    bool NeedLimitActions() const override { return SelectedVariant.NeedLimitActions; }
    int ActionsLimit() const override { return SelectedVariant.ActionsLimit; }

    void SetGameMode(rules::GameMode mode) { SelectedVariant.GameMode = mode; }
    void SetGameGoal(rules::GameGoal goal) { SelectedVariant.GameGoal = goal; }
    void SetCellsCountToGet(int count) { SelectedVariant.CellsCountToGet = count; }
    void SetRoundsLimit(int limit) { SelectedVariant.RoundsLimit = limit; }
    void SetNeedLimitRounds(bool isLimited) { SelectedVariant.NeedLimitRounds = isLimited; }
    void SetNeedLimitActions(bool isLimited) { SelectedVariant.NeedLimitActions = isLimited; }
    void SetActionsLimit(int limit) { SelectedVariant.ActionsLimit = limit; }

    void Fields(FieldList& fields) override;
};

} // namespace ovelin::match
