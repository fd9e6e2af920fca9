/*
 * Switches a match between paused and running. SetOnPause and Resume mirror each other: flag,
 * pictures, music, then navigation, with a click listener that lives only for the length of the
 * pause. Navigation can call back into Dispose, so both methods hold a flag that makes it return
 * early.
 */
#include "match/screens/pause/pause_button.h"

#include "engine/render/sprites/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/button.h"
#include "foundation/async/flag_scope.h"
#include "foundation/screens/screen_navigator.h"
#include "foundation/sounds/ovelin_sounds.h"
#include "match/screens/pause/sp_pause_menu.h"

namespace ovelin::match {

void PauseButtonView::SwapButtonSprites(std::shared_ptr<Sprite> normal,
                                        std::shared_ptr<Sprite> pressed) {
    _normal = std::move(normal);
    _pressed = std::move(pressed);
    // Shows the new picture at once instead of leaving the old one until the next late frame.
    Button->Object().RequireComponent<Image>().Picture = _normal;
}

void PauseButtonView::Fields(FieldList& fields) {
    fields.Add("Button", Button)
        .Add("PauseImageNormal", PauseImageNormal)
        .Add("PauseImagePressed", PauseImagePressed)
        .Add("ResumeImageNormal", ResumeImageNormal)
        .Add("ResumeImagePressed", ResumeImagePressed);
}

void PauseButtonView::OnLateFrame() {
    // The picture is written again every late frame, so a sprite set directly on the image does
    // not last. Change it through SwapButtonSprites.
    Button->Object().RequireComponent<Image>().Picture = Button->IsPressed() ? _pressed : _normal;
}

PauseButton::PauseButton(const std::shared_ptr<const foundation::ViewData>& viewData,
                         const std::shared_ptr<foundation::OvelinSounds>& sounds,
                         std::shared_ptr<foundation::ScreenNavigator> screenNavigator)
    : ViewModel(viewData), _sounds(*sounds), _screenNavigator(std::move(screenNavigator)) {}

void PauseButton::SetOnPause() {
    if (_isPaused || IsDisposed()) return;
    // Set before navigating, so a call that comes back in from the navigation stops at the guard
    // above.
    _isPaused = true;
    BecomeResume();
    _sounds->SlowDownMusic();

    // A Dispose that arrives within this scope is dropped and not carried out later, despite the
    // flag's name.
    const foundation::FlagScope navigating(_deferDispose);
    _screenNavigator->NavigateTo<SpPauseMenu>(foundation::ScreenNavigator::Mode::HidePrevious);
    _resumeListener = AddClickListener([this] { Resume(); });
}

void PauseButton::Resume() {
    if (!_isPaused || IsDisposed()) return;
    _isPaused = false;
    BecomePause();
    _sounds->RestoreMusicTempo();

    const foundation::FlagScope navigating(_deferDispose);
    _screenNavigator->NavigateBack();
    // Each pause adds a listener of its own, so without this they would pile up on the button.
    _resumeListener->Dispose();
}

void PauseButton::BecomePause() {
    if (!View) return;
    Show();
    View->SwapButtonSprites(View->PauseImageNormal, View->PauseImagePressed);
}

void PauseButton::BecomeResume() {
    if (!View) return;
    Show();
    View->SwapButtonSprites(View->ResumeImageNormal, View->ResumeImagePressed);
}

DisposablePtr PauseButton::AddClickListener(std::function<void()> action) {
    return foundation::ButtonOnClickAdder::AddClickListener(*View->Button, std::move(action));
}

void PauseButton::Hide() {
    if (View) View->Object().SetActive(false);
}

void PauseButton::Show() {
    if (View && !IsDisposed()) View->Object().SetActive(true);
}

void PauseButton::Dispose() {
    if (_deferDispose || IsDisposed()) return;
    // Empty if the match was never paused. After a Resume it has been disposed already, so a
    // listener must bear being disposed twice.
    if (_resumeListener) _resumeListener->Dispose();
    // The button can go away in the middle of a pause, when Resume has not run to bring the tempo
    // back.
    if (_sounds) _sounds->RestoreMusicTempo();
    Hide();
    ViewModel::Dispose();
}

} // namespace ovelin::match
