/*
 * Turns a chapter's state in the campaign into what its button shows: the icon, the lamp, the
 * progress panel and the mascot's mood. A click goes through Select, which marks this button and
 * then hands over to the ChapterSelectionScreen above it to deselect the others and load the
 * tiles. Changes of selection pass through SetSelected, which ends in Invalidate, so the parts are
 * redrawn together. The campaign must be injected before OnStart, whose Deselect already reads it.
 */
#include "campaign/menu/chapters/chapter_on_screen_element.h"

#include "campaign/menu/chapters/chapter_led.h"
#include "campaign/menu/chapters/chapter_progress.h"
#include "campaign/menu/chapters/chapter_selection_screen.h"
#include "campaign/menu/chapters/swing.h"
#include "engine/container/scope.h"
#include "engine/core/error.h"
#include "engine/render/sprites/sprite.h"
#include "engine/scene/world.h"
#include "engine/skeleton/rig_host.h"
#include "engine/ui/widgets/button.h"

namespace ovelin::campaign {
namespace {

constexpr float Squash = 0.85f;
constexpr float SquashesPerSecond = 1;

/// Turns from one scale to its mirror image at a constant length, so that the icon keeps its bulk.
Vec3 SquashedScale(float swing) {
    // Both ends have the length of (0.85, 1, 1), which is 1.65. Halfway the mix is (0.925, 0.925,
    // 1), slightly shorter at about 1.647, so normalizing and multiplying by 1.65 lifts it to
    // about (0.927, 0.927, 1.002).
    const Vec3 tall(Squash, 1, 1);
    const Vec3 wide(1, Squash, 1);
    return glm::normalize(glm::mix(tall, wide, swing)) * glm::length(tall);
}

} // namespace

const std::shared_ptr<Sprite>& ChapterOnScreenElement::SpriteOf(rules::GameGoal goal) const {
    switch (goal) {
        case rules::GameGoal::ElliminateAllEnemies: return BattleElimination;
        case rules::GameGoal::PaintSockets: return Puzzle;
        case rules::GameGoal::GetScore: return BattleScore;
    }
    throw ArgumentOutOfRangeError("goal");
}

void ChapterOnScreenElement::Select(bool fromStart, std::optional<int> levelToSelect) {
    // _isOpen dates from the last Invalidate, so a chapter unlocked since then can't be selected
    // until the button is refreshed.
    if (!_isOpen || _isSelected) return;
    // Marked before the screen is told, so a second click during the load stops at the check
    // above.
    SetSelected(true);
    Object().RequireComponentInParent<ChapterSelectionScreen>().OnChapterSelected(*this, fromStart,
                                                                                  levelToSelect);
}

void ChapterOnScreenElement::Invalidate() {
    const ChapterPtr chapter = _campaign->TryGetChapter(ChapterNumber);
    // A number the campaign doesn't know is treated as a locked chapter.
    const ChapterState state = chapter ? chapter->State() : ChapterState::Locked;
    _isOpen = state != ChapterState::Locked;

    // Has to precede Progress->Invalidate, which copies this picture into the panel.
    Image->Picture = IconOf(state);
    Led->SetSelectionState(_isSelected);
    // Comes after SetSelectionState, which would otherwise put the enabled sprite back on a locked
    // chapter's lamp.
    if (!_isOpen) Led->ShowDisabled();
    Progress->Invalidate(chapter.get(), *Image, _isSelected, _isOpen);
    AnimateMascot();
}

void ChapterOnScreenElement::Inject(Scope& scope) {
    _campaign = scope.Resolve<ICampaign>();
}

void ChapterOnScreenElement::Fields(FieldList& fields) {
    fields.Add("ChapterNumber", ChapterNumber).Add("Selection", Selection).Add("Led", Led);
    fields.Add("Progress", Progress).Add("Image", Image).Add("Mascot", Mascot);
    fields.Add("Open", Open).Add("OpenSelected", OpenSelected).Add("Locked", Locked);
    fields.Add("Gold", Gold).Add("GoldSelected", GoldSelected);
    fields.Add("BattleElimination", BattleElimination).Add("BattleScore", BattleScore);
    fields.Add("Puzzle", Puzzle);
}

void ChapterOnScreenElement::OnStart() {
    RequireInjected();
    // Also the first Invalidate: until it has run, _isOpen is false and Select does nothing.
    Deselect();
    Object().RequireComponent<Button>().Clicked.AddListener([this] { Select(false, {}); });
}

void ChapterOnScreenElement::OnFrame() {
    const float swing = Swing(GetWorld().GetClock().Time, SquashesPerSecond);
    // The plain scale is written back when unselected, or the icon would stay in whatever squash
    // it had last.
    Image->GetTransform().SetLocalScale(_isSelected ? SquashedScale(swing) : Vec3(1));
}

void ChapterOnScreenElement::SetSelected(bool isSelected) {
    _isSelected = isSelected;
    Selection->SetActive(isSelected);
    Invalidate();
}

const std::shared_ptr<Sprite>& ChapterOnScreenElement::IconOf(ChapterState state) const {
    switch (state) {
        case ChapterState::Locked: return Locked;
        case ChapterState::Open:
        case ChapterState::BaseLevelCompleted: return _isSelected ? OpenSelected : Open;
        case ChapterState::Gold: return _isSelected ? GoldSelected : Gold;
    }
    throw ArgumentOutOfRangeError("state");
}

void ChapterOnScreenElement::AnimateMascot() {
    std::string_view mood = "sleep";
    if (_isOpen) mood = _isSelected ? "happy" : "idle look around";

    Rig& rig = Mascot->GetRig();
    const PlaybackPtr playing = rig.Current(0);
    // Invalidate also runs when the mood hasn't changed, and playing the same animation again
    // would start it over.
    if (!playing || playing->Animation().Name != mood) rig.Play(0, mood, Loop::Yes);
}

void ChapterOnScreenElement::CheckParts() const {
    NeedComponent<Button>();
}

} // namespace ovelin::campaign
