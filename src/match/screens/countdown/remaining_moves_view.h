#pragma once

#include <memory>

#include "campaign/menu/moves_strip.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "rules/level/level_enums.h"

namespace ovelin::engine {
class ObjectTemplate;
}

namespace ovelin::match {

class UiBullet;

/// The strip that holds the countdown's bullets. It shrinks when they are too many for `MaxWidth`.
class RemainingMovesView final : public Component, public campaign::IMovesStrip {
public:
    /// Behind the strip; inactive but for the moment when the rounds have run out.
    Handle<Image> LooseHighlightImage;
    /// Inactive until the first bullet is made, so that a level without a limit shows no strip.
    Handle<SceneObject> StackPanelTransform;
    float MaxWidth = 720;

    /// Adds a bullet at the end. Throws `ArgumentOutOfRangeError` for what is no cell type.
    UiBullet& CreateBullet(rules::CellType cellType) const;
    void AddBullet(rules::CellType cellType, bool isHint) override;

    void Fields(FieldList& fields) override;
    void CheckParts() const override;

protected:
    void OnLateFrame() override;

private:
    const ObjectTemplate& BulletTemplate(rules::CellType cellType) const;

    std::shared_ptr<ObjectTemplate> _good;
    std::shared_ptr<ObjectTemplate> _bad;
    std::shared_ptr<ObjectTemplate> _puzzleBlue;
    std::shared_ptr<ObjectTemplate> _puzzleYellow;
    std::shared_ptr<ObjectTemplate> _puzzleGreen;
};

/// A screen that shows how far a match has come.
class IMatchProcessView {
public:
    virtual ~IMatchProcessView() = default;
    virtual match::RemainingMovesView& RemainingMovesView() const = 0;
};

} // namespace ovelin::match
