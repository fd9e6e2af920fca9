#include "match/screens/in_game/in_game_menu_dialog.h"

#include "engine/core/error.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "foundation/bubble/dialog_bubble_extensions.h"
#include "foundation/sounds/ovelin_sounds.h"

namespace ovelin::match {
namespace {

constexpr float MinVoicePitch = 1.5f;
constexpr float MaxVoicePitch = 1.8f;
constexpr float SecondsBetweenLooks = 0.5f;
constexpr float SecondsAfterClosing = 0.1f;

template <class T>
T Single(const std::vector<T>& items) {
    if (items.size() != 1)
        throw InvalidOperationError("A menu dialog points at exactly one member");
    return items.front();
}

} // namespace

InGameMenuDialog::InGameMenuDialog(Settings settings,
                                   std::shared_ptr<foundation::OvelinSounds> sounds,
                                   std::shared_ptr<foundation::LocalizationBehaviour> localization)
    : _settings(std::move(settings)),
      _sounds(std::move(sounds)),
      _localization(std::move(localization)) {}

Routine InGameMenuDialog::Execute() {
    const auto* view = World::Current().GetScenes().FindComponent<InGameMenuView>();
    if (!view) throw InvalidOperationError("A menu dialog needs the in-game menu");
    const Handle canvas(view->Object().RequireComponent<Canvas>());
    Handle<Button> button;
    if (_settings.WaitForClick) button = Single(view->GetButtons(_settings.Member));
    Show(*view, *canvas);

    if (!button) {
        while (_dialogRef && !_dialogRef->IsClosed()) WAIT(NextFrame());
        WAIT(Seconds(SecondsAfterClosing));
        co_return;
    }

    WAIT(WaitForClick(button));
    Close();
    WAIT(Seconds(SecondsAfterClosing));
    // The click may have opened a screen over the menu.
    while (canvas && !canvas->IsEnabled()) WAIT(EndOfFrame());
}

void InGameMenuDialog::Close() {
    if (_dialogRef) _dialogRef->Close();
    _dialogRef.reset();
}

void InGameMenuDialog::Show(const InGameMenuView& view, Canvas& canvas) {
    const auto toScreen = [&canvas](Vec2 point) { return canvas.WorldToScreenPoint({point, 0}); };
    const Vec2 member = Single(view.GetAnchoredPositions(_settings.Member));
    const Vec2 target = _settings.Position.value_or(member);

    _dialogRef = foundation::DialogBubbleExtensions::ShowLocalizedDialog(
        canvas, *_localization, _settings.Text,
        {.CanvasPosition = ScreenToLocal(canvas.Object(), toScreen(target)),
         .Alignment = _settings.AnchorPoint,
         .Margin = _settings.Margin,
         .TipMargin = _settings.TipMargin,
         .SoundName = _sounds->GetRandomItemName("Voices"),
         .Pitch = SharedRandom().Range(MinVoicePitch, MaxVoicePitch),
         .CanBeClosed = !_settings.WaitForClick,
         .TipScreenPositions = {toScreen(member)}});
}

Routine InGameMenuDialog::WaitForClick(Handle<Button> button) {
    // Shared, since the listener stays with the button if this routine is stopped.
    const auto wasClicked = std::make_shared<bool>(false);
    const DisposablePtr listener = button->Clicked.Subscribe([wasClicked] { *wasClicked = true; });
    while (button && !*wasClicked) WAIT(Seconds(SecondsBetweenLooks));
    listener->Dispose();
}

} // namespace ovelin::match
