#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/level/level_enums.h"

namespace ovelin::rules {

/// One ability slot of a player.
struct InventorySlotData {
    /// A slot that is left at `SelectAbility` is skipped.
    rules::AbilityType AbilityType = rules::AbilityType::SelectAbility;
    int ItemsCount = 1;
    /// How many turns, of any player, must pass before the first use.
    int NumberOfMovesAfterWhichAbilityCanBeUsed = 0;
    bool DisableInventoryAfterUse = false;
    bool SwitchPlayerAfterUse = false;
    /// For the authoring tools.
    bool IsExpanded = false;
    /// The fuse of the bomb, or the turns until the socket thaws.
    int Lifetime = 2;

    void Fields(FieldList& fields);
};

/// One player of a level.
struct PlayerData {
    rules::CellType CellType = rules::CellType::Bad;
    /// A skin of the cell's rig, for when there are more sides than types of battle cell.
    std::string Skin;
    std::vector<InventorySlotData> InventorySlots;
    /// What the level's sockets call this player.
    std::string Name;
    /// For the author only. The player's id in the game is its place in the level's list.
    int Id = 0;
    rules::PlayerType PlayerType = rules::PlayerType::Human;
    bool IsSleeping = false;
    /// The ids of the player's target sockets.
    std::vector<int> SocketsToOccupy;
    /// How many turns this player's moves and hints look ahead.
    int DecisionTreeDepth = 2;

    void Fields(FieldList& fields);
    std::string ToString() const;
};

/// The players, mode, goal and limits of a level.
class LevelVariant {
public:
    rules::GameMode GameMode = rules::GameMode::Battle;
    rules::GameGoal GameGoal = rules::GameGoal::ElliminateAllEnemies;
    /// In turn order.
    std::vector<PlayerData> PlayerDatas;
    /// For the goal `GetScore`: how many cells player 0 must hold.
    int CellsCountToGet = 0;
    bool NeedLimitRounds = false;
    int RoundsLimit = 0;
    bool NeedLimitActions = false;
    int ActionsLimit = 0;

    // For the authoring tools.
    int BadSocketId = 0;
    std::vector<std::uint8_t> Data;
    std::string Info;
    bool IsBad = false;
    bool IsExpanded = false;
    bool IsSelected = false;

    /// A variant that has no id yet gets a random GUID, and keeps it.
    const std::string& Id();

    void Fields(FieldList& fields);

private:
    std::string _id;
};

} // namespace ovelin::rules
