/*
 * Moves an image's alpha between MinAlpha and MaxAlpha in step with the world clock. OnStart gives
 * the object a canvas with its own sorting order, which lifts it above its neighbours.
 */
#include "campaign/menu/chapters/image_blink.h"

#include "campaign/menu/chapters/swing.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace ovelin::campaign {

void ImageBlink::Fields(FieldList& fields) {
    fields.Add("Blink", Blink).Add("Frequency", Frequency);
    fields.Add("MinAlpha", MinAlpha).Add("MaxAlpha", MaxAlpha);
}

void ImageBlink::OnStart() {
    _blinkImage = Object().GetComponent<Image>();
    auto& canvas = Object().GetOrAddComponent<Canvas>();
    canvas.SetOverridesSorting(true);
    canvas.SortingOrder = SortingOrder;
}

void ImageBlink::OnFrame() {
    // An object without an Image is left alone.
    if (!Blink || !_blinkImage) return;
    const float alpha = Lerp(MinAlpha, MaxAlpha, Swing(GetWorld().GetClock().Time, Frequency));
    _blinkImage->SetColor(_blinkImage->GetColor().WithAlpha(alpha));
}

} // namespace ovelin::campaign
