#pragma once

#include <memory>
#include <optional>

#include "engine/render/sprites/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "rules/level/level_enums.h"

namespace ovelin::multiplayer {

/// A seat for another player.
class PlayerPlaceView final : public Component {
public:
    std::shared_ptr<Sprite> DisabledSpite;
    Handle<Button> LockUnlockButton;
    Handle<Text> NameLabel;
    /// The seat's cell goes below it.
    Handle<Image> SocketImage;
    /// Shown in place of a name, while the seat is empty.
    Handle<SceneObject> FreeLabel;
    Handle<SceneObject> LockedLabel;

    bool IsLocked = false;
    std::shared_ptr<Sprite> NormalSprite;
    Handle<SceneObject> CellView;
    std::optional<rules::CellType> CellType;

    void Fields(FieldList& fields) override {
        fields.Add("DisabledSpite", DisabledSpite).Add("LockUnlockButton", LockUnlockButton);
        fields.Add("NameLabel", NameLabel).Add("SocketImage", SocketImage);
        fields.Add("FreeLabel", FreeLabel).Add("LockedLabel", LockedLabel);
    }
};

/// The place of the player at this device.
class SelfPlayerPlaceView final : public Component {
public:
    Handle<SceneObject> CellPlaceHolder;
    Handle<Button> ChangeCellButton;
    Handle<Text> NameLabel;

    Handle<SceneObject> CellView;

    void Fields(FieldList& fields) override {
        fields.Add("CellPlaceHolder", CellPlaceHolder).Add("ChangeCellButton", ChangeCellButton);
        fields.Add("NameLabel", NameLabel);
    }
};

} // namespace ovelin::multiplayer
