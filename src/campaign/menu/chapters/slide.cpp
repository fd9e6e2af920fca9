/*
 * Runs one level's tile: its selection, its lock and reward marks, and its animator. Selecting a
 * tile hands it to the MainScreen and deselects its siblings, so one at a time stays selected. The
 * animator is switched off a while after deselection, and PetriParent is hidden while BoundsCheck
 * has no corner on the screen. Level and NumberInLab must be set before OnStart.
 */
#include "campaign/menu/chapters/slide.h"

#include "campaign/menu/chapters/renderer_extensions.h"
#include "campaign/menu/main_screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace ovelin::campaign {
namespace {

constexpr double FirstVisibilityCheck = 2;
constexpr double VisibilityCheckInterval = 0.07;
constexpr float TimeToSettle = 1;

} // namespace

void Slide::Select() {
    if (_isSelected) return;
    _isSelected = true;
    // A rest still pending from the last Deselect would switch the animator off in the middle of
    // this selection.
    _resting.Stop();
    _animator->SetEnabled(true);
    _animator->SetFlag("Selected", true);
    Handle<MainScreen>(GetWorld().GetScenes().FindComponent<MainScreen>())->InsertSlide(*this);

    // Inactive tiles are included because those of the other chapters share this parent.
    for (Slide* other : Object().Parent()->GetComponentsInChildren<Slide>(Inactive::Include)) {
        if (other != this) other->Deselect();
    }
}

void Slide::Deselect() {
    if (!_isSelected) return;
    _isSelected = false;
    _animator->SetFlag("Selected", false);
    // Leaves the animator TimeToSettle seconds to play its way out of the selected state. An
    // inactive tile has nothing to play.
    if (Object().IsActive()) _resting = StartCoroutine(RestAnimator());
}

void Slide::Invalidate() {
    const bool isLocked = Level->State() == LevelState::Locked;
    Lock->SetActive(isLocked);
    Preview->Object().SetActive(!isLocked);
    Reward->SetActive(Level->IsCompleted());
}

void Slide::Fields(FieldList& fields) {
    fields.Add("Button", Button).Add("Lock", Lock).Add("Reward", Reward);
    fields.Add("Preview", Preview).Add("Text", Text);
    fields.Add("PetriParent", PetriParent).Add("BoundsCheck", BoundsCheck);
}

void Slide::CheckParts() const {
    const auto& animator = NeedComponent<Animator>();
    animator.NeedFlags({"FromTop", "Selected"});
    animator.NeedStates({"SlideFromTop"});
    NeedFields({{Button, "Button"},
                {Lock, "Lock"},
                {Reward, "Reward"},
                {Preview, "Preview"},
                {Text, "Text"},
                {PetriParent, "PetriParent"},
                {BoundsCheck, "BoundsCheck"}});
}

void Slide::OnCreate() {
    _animator = Object().RequireComponent<Animator>();
}

void Slide::OnEnable() {
    // Drops the pose left from before the tile was hidden, so the entrance starts afresh.
    _animator->Rebind();
    _animator->Play("SlideFromTop");
    // It may come back in the middle of the screen.
    PetriParent->SetActive(true);
}

void Slide::OnStart() {
    if (!Level) throw InvalidOperationError("a tile was made without its level");
    _mainCamera = Object().RequireComponentInParent<Canvas>().GetCamera();
    Button->Clicked.AddListener([this] { Select(); });
    Text->SetText(std::to_string(NumberInLab));
    _animator->SetFlag("FromTop", true);
    Invalidate();
    _animator->SetEnabled(false);
    // The first check waits 2 seconds, so the contents aren't hidden while the tile is still
    // sliding in.
    _nextVisibilityCheck = GetWorld().GetClock().Time + FirstVisibilityCheck;
}

void Slide::OnFrame() {
    const Clock& clock = GetWorld().GetClock();
    if (!clock.HasReached(_nextVisibilityCheck)) return;
    // Checks about 14 times a second instead of in each frame.
    _nextVisibilityCheck = clock.Time + VisibilityCheckInterval;
    PetriParent->SetActive(RendererExtensions::IsVisibleFrom(*BoundsCheck, *_mainCamera));
}

void Slide::OnDisable() {
    if (!_animator) return;
    // Sets the flags for the next entrance. _isSelected stays as it is, so a hidden tile still has
    // to be deselected by a call.
    _animator->SetFlag("FromTop", true);
    _animator->SetFlag("Selected", false);
}

Routine Slide::RestAnimator() {
    WAIT(Seconds(TimeToSettle));
    _animator->SetEnabled(false);
}

} // namespace ovelin::campaign
