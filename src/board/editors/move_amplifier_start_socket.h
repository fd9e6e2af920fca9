#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace ovelin::board {

/// Marks where a player's move amplifier would begin, and owns the object that shows it.
/// The rules have no such bonus, so no match reads it.
class MoveAmplifierStartSocket final : public Component {
public:
    std::string PlayerName;
    Handle<SceneObject> StartCell;

    const std::string& GetPlayerName() const { return PlayerName; }

    /// Replaces the start cell by `cell`, which becomes a child at the local `position`.
    void AddStartCell(SceneObject& cell, Vec3 position) {
        if (StartCell.Get() != &cell) DestroyStartCell();
        StartCell = cell;
        cell.GetTransform().SetLocalPosition(position);
        cell.SetParent(&Object(), Keep::LocalPlacement);
    }

    void DestroyStartCell() {
        if (StartCell) StartCell->DestroyNow();
    }

    void Fields(FieldList& fields) override {
        fields.Add("PlayerName", PlayerName).Add("StartCell", StartCell);
    }

protected:
    void OnDestroy() override { DestroyStartCell(); }
};

} // namespace ovelin::board
