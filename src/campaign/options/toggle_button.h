#pragma once

#include <functional>

#include "engine/ui/image.h"

namespace ovelin::campaign {

/// Makes its object's button a switch with a picture for each state.
class ToggleButton final : public Component {
public:
    void CheckParts() const override;
    Handle<Image> Icon;
    std::shared_ptr<Sprite> OnSprite;
    std::shared_ptr<Sprite> OffSprite;

    /// True is on. A change from outside shows in the next frame.
    bool State = true;
    /// Called with the new state.
    std::function<void(bool)> OnClick;

    void InvalidateSprite() { Icon->Picture = State ? OnSprite : OffSprite; }

    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;
    void OnFrame() override { InvalidateSprite(); }
    void Toggle();
};

} // namespace ovelin::campaign
