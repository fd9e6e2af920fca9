#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"

namespace ovelin::rules {
class IAbility;
}

namespace ovelin::match {

/// The button of one ability: its icon, and a badge with the uses that are left.
class AbilityButton final : public Component {
public:
    Handle<engine::Button> Button;
    Handle<engine::Text> Text;
    Handle<engine::Image> Image;
    std::shared_ptr<Sprite> BombIcon;
    std::shared_ptr<Sprite> BlockIcon;

    /// Without an ability the icon is invisible.
    void SetIcon(const rules::IAbility* ability) const;
    void Enable() const { Button->SetInteractable(true); }
    void Disable() const { Button->SetInteractable(false); }
    /// The first quantity is shown at once; for each later one the label flips over.
    void ChangeQuantity(int quantity);

    void Fields(FieldList& fields) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    Routine Flip();
    Routine FoldLabel(float to);

    /// What the label shows, or will show when it has flipped.
    std::string _quantity;
    RoutineHandle _flip;
};

} // namespace ovelin::match
