/*
 * Lists the fields of a level, its players and their inventory slots under fixed text keys. The
 * lists nest as the data does: a level adds its players, and a player adds its slots. A key is a
 * separate string, so renaming a member leaves the key as it was.
 */
#include "rules/level/level_variant.h"

#include <fmt/core.h>

#include "engine/core/guid.h"

namespace ovelin::rules {

void InventorySlotData::Fields(FieldList& fields) {
    fields.Add("AbilityType", AbilityType)
        .Add("ItemsCount", ItemsCount)
        .Add("NumberOfMovesAfterWhichAbilityCanBeUsed", NumberOfMovesAfterWhichAbilityCanBeUsed)
        .Add("DisableInventoryAfterUse", DisableInventoryAfterUse)
        .Add("SwitchPlayerAfterUse", SwitchPlayerAfterUse)
        .Add("IsExpanded", IsExpanded)
        .Add("Lifetime", Lifetime);
}

void PlayerData::Fields(FieldList& fields) {
    fields.Add("CellType", CellType)
        .Add("Skin", Skin)
        .Add("InventorySlots", InventorySlots)
        .Add("Name", Name)
        .Add("Id", Id)
        .Add("PlayerType", PlayerType)
        .Add("IsSleeping", IsSleeping)
        .Add("SocketsToOccupy", SocketsToOccupy)
        .Add("DecisionTreeDepth", DecisionTreeDepth);
}

// A default record gives "Bad Human 0". `NameOf` throws for a value that is no enumerator, and
// then so does this.
std::string PlayerData::ToString() const {
    return fmt::format("{} {} {}", NameOf(CellType), NameOf(PlayerType), Id);
}

// Not const, as a call on an empty id writes `_id`; two threads must not make that first call at
// once.
const std::string& LevelVariant::Id() {
    if (_id.empty()) _id = NewGuid();
    return _id;
}

// Adds `_id` itself and not `Id()`, so listing the fields creates no GUID.
void LevelVariant::Fields(FieldList& fields) {
    fields.Add("ActionsLimit", ActionsLimit)
        .Add("BadSocketId", BadSocketId)
        .Add("CellsCountToGet", CellsCountToGet)
        .Add("Data", Data)
        .Add("GameGoal", GameGoal)
        .Add("GameMode", GameMode)
        .Add("id", _id)
        .Add("Info", Info)
        .Add("IsBad", IsBad)
        .Add("IsExpanded", IsExpanded)
        .Add("IsSelected", IsSelected)
        .Add("NeedLimitActions", NeedLimitActions)
        .Add("NeedLimitRounds", NeedLimitRounds)
        .Add("PlayerDatas", PlayerDatas)
        .Add("RoundsLimit", RoundsLimit);
}

} // namespace ovelin::rules
