/*
 * Swaps the lamp's sprite and switches a second image, BlinkImage, on and off with the selection.
 * OnFrame takes that image's enabled flag as its cue to pulse, so no separate state is kept.
 */
#include "campaign/menu/chapters/chapter_led.h"

#include <cmath>

#include "engine/render/sprites/sprite.h"
#include "engine/scene/world.h"

namespace ovelin::campaign {

void ChapterLed::SetSelectionState(bool isSelected) {
    Show(isSelected ? SelectedSprite : EnabledSprite);
    BlinkImage->SetEnabled(isSelected);
}

void ChapterLed::Fields(FieldList& fields) {
    fields.Add("EnabledSprite", EnabledSprite).Add("DisabledSprite", DisabledSprite);
    fields.Add("SelectedSprite", SelectedSprite).Add("BlinkImage", BlinkImage);
}

void ChapterLed::OnFrame() {
    if (!BlinkImage->IsEnabled()) return;
    // The absolute sine runs from 0 to 1 and back in about 3.14 seconds: time 1.57 gives nearly 1,
    // time 3.14 nearly 0.
    const auto alpha = static_cast<float>(std::abs(std::sin(GetWorld().GetClock().Time)));
    BlinkImage->SetColor(BlinkImage->GetColor().WithAlpha(alpha));
}

void ChapterLed::Show(const std::shared_ptr<Sprite>& sprite) {
    Object().RequireComponent<Image>().Picture = sprite;
}

void ChapterLed::CheckParts() const {
    NeedComponent<Image>();
}

} // namespace ovelin::campaign
