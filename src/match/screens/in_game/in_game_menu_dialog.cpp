/*
 * Shows a speech bubble at one member of the in-game menu and waits until it is done with.
 * `Execute` finds the menu, opens the bubble through `Show`, and then either watches for the
 * bubble to close or waits for a click on the member's button and closes it itself. `_dialogRef`
 * ties these steps together: `Show` sets it, `Close` empties it, and the watching loop ends on
 * either a closed or an empty one.
 */
#include "match/screens/in_game/in_game_menu_dialog.h"

#include "engine/core/error.h"
#include "engine/ui/canvas.h"
#include "foundation/bubble/bubble_voice.h"
#include "foundation/bubble/dialog_bubble_extensions.h"

namespace ovelin::match {
namespace {

constexpr float SecondsBetweenLooks = 0.5f;
constexpr float SecondsAfterClosing = 0.1f;

// Both none and several are refused. `UndoMoveButton | ModeButton` throws, and so does a wait for
// a click on a member that has no button.
template <class T>
T Single(const std::vector<T>& items) {
    if (items.size() != 1)
        throw InvalidOperationError("A menu dialog points at exactly one member");
    return items.front();
}

foundation::DialogBubble::Aim AimAt(const InGameMenuView& view,
                                    const InGameMenuDialog::Settings& settings) {
    const Canvas& canvas = view.GetCanvas();
    const auto toScreen = [&canvas](Vec2 point) { return canvas.WorldToScreenPoint({point, 0}); };
    const Vec2 member = Single(view.GetAnchoredPositions(settings.Member));
    // `Position` moves only the bubble; its tip still points at the member.
    const Vec2 target = settings.Position.value_or(member);
    return {ScreenToLocal(canvas.Object(), toScreen(target)), {toScreen(member)}};
}

} // namespace

InGameMenuDialog::InGameMenuDialog(Settings settings,
                                   std::shared_ptr<foundation::OvelinSounds> sounds,
                                   std::shared_ptr<foundation::LocalizationBehaviour> localization)
    : _settings(std::move(settings)),
      _sounds(std::move(sounds)),
      _localization(std::move(localization)) {}

Routine InGameMenuDialog::Execute() {
    const InGameMenuView& view = InGameMenuView::Require();
    // The waits below may outlast the menu, so the canvas is held by a handle that can be tested,
    // not by the plain reference.
    const Handle canvas(view.GetCanvas());
    Handle<Button> button;
    // Looked up before `Show`, so that a missing button throws before any bubble is open.
    if (_settings.WaitForClick) button = Single(view.GetButtons(_settings.Member));
    Show(view);

    if (!button) {
        while (_dialogRef && !_dialogRef->IsClosed()) WAIT(NextFrame());
        WAIT(Seconds(SecondsAfterClosing));
        co_return;
    }

    WAIT(WaitForClick(button));
    // The bubble was opened with `CanBeClosed` false, so it has to be closed here.
    Close();
    WAIT(Seconds(SecondsAfterClosing));
    // The click may have opened a screen over the menu.
    while (canvas && !canvas->IsEnabled()) WAIT(EndOfFrame());
}

void InGameMenuDialog::Close() {
    if (_dialogRef) _dialogRef->Close();
    _dialogRef.reset();
}

void InGameMenuDialog::Show(const InGameMenuView& view) {
    // Copies the settings, since `Follow` receives this function too and may call it after `Show`
    // has returned.
    const auto findAim = [&view, settings = _settings] { return AimAt(view, settings); };
    const foundation::DialogBubble::Aim aim = findAim();
    const foundation::BubbleVoice voice = foundation::RandomVoice(*_sounds);

    _dialogRef = foundation::DialogBubbleExtensions::ShowLocalizedDialog(
        view.GetCanvas(), *_localization, _settings.Text,
        {.CanvasPosition = aim.CanvasPosition,
         .Alignment = _settings.AnchorPoint,
         .Margin = _settings.Margin,
         .TipMargin = _settings.TipMargin,
         .SoundName = voice.SoundName,
         .Pitch = voice.Pitch,
         .CanBeClosed = !_settings.WaitForClick,
         .TipScreenPositions = aim.TipScreenPositions});
    _dialogRef->Follow(findAim);
}

Routine InGameMenuDialog::WaitForClick(Handle<Button> button) {
    // Shared, since the listener stays with the button if this routine is stopped.
    const auto wasClicked = std::make_shared<bool>(false);
    // The flag is looked at every half second, so the bubble can stay that long after the click.
    // The loop also ends if the button goes away.
    const DisposablePtr listener = button->Clicked.Subscribe([wasClicked] { *wasClicked = true; });
    while (button && !*wasClicked) WAIT(Seconds(SecondsBetweenLooks));
    listener->Dispose();
}

} // namespace ovelin::match
