/*
 * Sets the visibility and width of the progress line from Progress, which others write and OnFrame
 * picks up.
 */
#include "campaign/menu/chapters/progress_bar.h"

#include "engine/scene/world.h"

namespace ovelin::campaign {
namespace {

constexpr float WidestAspect = 1.51f;
constexpr float LeastShownProgress = 0.001f;

} // namespace

void ProgressBar::Fields(FieldList& fields) {
    fields.Add("Track", Track).Add("Line", Line).Add("LineMiddle", LineMiddle);
    fields.Add("LogoOnTheRight", LogoOnTheRight).Add("FullMiddleWidth", FullMiddleWidth);
}

void ProgressBar::OnFrame() {
    // In every frame, since a window can change its shape.
    const bool isWide = GetWorld().GetScreen().Aspect() > WidestAspect;
    Track->SetActive(!isWide);
    LogoOnTheRight->SetActive(isWide);

    const bool hasLine = Progress >= LeastShownProgress;
    Line->Object().SetActive(hasLine);
    // Half done gives 427 of the full 854.
    if (hasLine) LineMiddle->SetSize(0, FullMiddleWidth * Clamp01(Progress));
}

} // namespace ovelin::campaign
