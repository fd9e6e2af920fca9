/*
 * Adds a skin, a painted mark and its own transformation to the living cell. The base class drives
 * the motions and calls the overrides here, while the mark plays on a track of its own and so
 * leaves the body's animation alone.
 */
#include "cellviews/living/puzzle_cell_view.h"

#include <utility>

#include "engine/core/context.h"
#include "engine/core/error.h"

namespace ovelin::cellviews {
namespace {

using SkeletalAnimationExtensions::PlayAndWait;

constexpr float DefaultMix = 0.2f;
constexpr float LowestPitch = 1;
constexpr float HighestPitch = 1.2f;
constexpr int MarkTrack = 1;

} // namespace

std::string_view PuzzleCellView::Skin::GetSkinName(rules::CellType cellType) {
    switch (cellType) {
        case rules::CellType::PuzzleBlue: return "blue";
        case rules::CellType::PuzzleYellow: return "yellow";
        case rules::CellType::PuzzleGreen: return "green";
        default: throw ArgumentOutOfRangeError("cellType");
    }
}

PuzzleCellView::PuzzleCellView() : LivingCellView(DefaultMix, /*sleepsWhileHidden=*/true) {}

void PuzzleCellView::OnStart() {
    if (!CellSkin) throw InvalidOperationError("CellSkin is null");
    // The skin is set before the base class starts, so the first pose already wears it.
    Skeleton().GetRig().SetSkin(CellSkin->Name());
    LivingCellView::OnStart();
}

void PuzzleCellView::PaintOn() {
    // Only a change of state plays; painting twice in a row does nothing.
    if (!std::exchange(_isPainted, true)) StartCoroutine(Paint("core paint on"));
}

void PuzzleCellView::PaintOff() {
    if (std::exchange(_isPainted, false)) StartCoroutine(Paint("core paint off"));
}

Routine PuzzleCellView::Paint(std::string animationName) {
    // A mark asked for before the start is played once the view is ready.
    WAIT(WaitUntilCreated());
    WAIT(PlayAndWait(Skeleton(), animationName, MarkTrack));
}

float PuzzleCellView::Pitch(float /*soundFactor*/) const {
    // The sound's own factor is ignored: every call draws a new pitch from 1 to 1.2.
    return SharedRandom().Range(LowestPitch, HighestPitch);
}

std::string PuzzleCellView::OffspringAnimation(const Heading& /*heading*/) const {
    return "divide duplicate";
}

Routine PuzzleCellView::GiveWayTo(Handle<RigRenderer> successor) {
    WAIT(PlayAndWait(Skeleton(), "transform beginning"));
    // The two halves play one after the other, so the cells swap between them and are never seen
    // together.
    Skeleton().IsVisible = false;
    successor->IsVisible = true;
    WAIT(PlayAndWait(*successor, "transform end"));
}

} // namespace ovelin::cellviews
