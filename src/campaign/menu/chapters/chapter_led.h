#pragma once

#include "engine/ui/image.h"

namespace ovelin::campaign {

/// The little lamp of a chapter's button, which is its own object's image. It glows on and off
/// while the chapter is selected.
class ChapterLed final : public Component {
public:
    void CheckParts() const override;
    std::shared_ptr<Sprite> EnabledSprite;
    std::shared_ptr<Sprite> DisabledSprite;
    std::shared_ptr<Sprite> SelectedSprite;
    Handle<Image> BlinkImage;

    void SetSelectionState(bool isSelected);
    void ShowEnabled() { Show(EnabledSprite); }
    void ShowDisabled() { Show(DisabledSprite); }

    void Fields(FieldList& fields) override;

private:
    void OnFrame() override;
    void Show(const std::shared_ptr<Sprite>& sprite);
};

} // namespace ovelin::campaign
