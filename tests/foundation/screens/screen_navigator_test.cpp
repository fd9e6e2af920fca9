/*
 * Checks the stack of screens: how each mode treats the screen below, when views load and go, and
 * when the curtain is set. Open navigates and then steps enough frames for the view to appear,
 * whereas tests about loading call the navigator directly and look before that. The view models
 * Plain and CurtainNote cover failed templates and the need for a curtain, and the last test
 * checks the click listeners by themselves.
 */
#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "screen_stage.h"

namespace ovelin::foundation {
namespace {

using enum ScreenNavigator::Mode;
using testing::ElementsAre;
using testing::HasSubstr;

struct CurtainNote final : Note {
    using Note::Note;
    bool NeedCurtain() const override { return true; }
};

template <class TView>
struct Plain final : ViewModel<TView> {
    explicit Plain(const std::shared_ptr<ViewData>& viewData) : ViewModel<TView>(viewData) {}
    // Reached only if a view was found, which the templates used here must prevent.
    void AttachToView() override { ADD_FAILURE() << "there is no view to attach to"; }
};

struct NoSuchView final : Component {};
// The template of this name has no such component.
struct Panel final : Component {};

class Screens : public ScreenStage {
protected:
    Screens() { OpenScope<Note, CurtainNote, Plain<NoSuchView>, Plain<Panel>>(); }

    template <class T = Note>
    std::shared_ptr<T> Open(ScreenNavigator::Mode mode) {
        auto screen = _navigator->NavigateTo<T>(mode);
        _game.Step(LoadFrames);
        return screen;
    }
};

TEST_F(Screens, LoadsTheViewLaterBelowTheScopesParentAndForItsCamera) {
    const auto note = _navigator->NavigateTo<Note>(Overlay);
    // The view model is returned at once, but its view is not there until frames have passed.
    EXPECT_FALSE(note->IsViewLoaded());
    _game.Step(LoadFrames);
    ASSERT_TRUE(note->IsViewLoaded());
    EXPECT_EQ(note->View->Object().Parent(), _parent.Get());
    EXPECT_EQ(note->View->Object().RequireComponent<Canvas>().GetCamera(), _camera.Get());
}

TEST_F(Screens, CoversAndRestoresThePreviousScreenByTheMode) {
    const struct {
        ScreenNavigator::Mode Mode;
        bool StaysShown;
        bool Survives;
    } cases[] = {
        {Overlay, true, true}, {HidePrevious, false, true}, {DestroyPrevious, false, false}};
    // Each round must end with an empty stack, since the next one counts canvases again.
    for (const auto& [mode, staysShown, survives] : cases) {
        SCOPED_TRACE(static_cast<int>(mode));
        const auto first = Open(Overlay);
        const auto second = Open(mode);
        EXPECT_EQ(first->IsShown(), staysShown);

        _navigator->NavigateBack();
        _game.Step(LoadFrames);
        EXPECT_FALSE(second->IsViewLoaded());
        // Under DestroyPrevious the old view model stays without a view, yet the checks below
        // still find one shown canvas: going back builds that screen anew.
        EXPECT_EQ(first->IsShown(), survives);
        ASSERT_EQ(All<Canvas>().size(), 1U);
        EXPECT_TRUE(All<Canvas>()[0]->IsShown());

        _navigator->NavigateBack();
        _game.Step();
        EXPECT_TRUE(All<NoteView>().empty());
    }
}

TEST_F(Screens, SetsTheCurtainExactlyWhileTheTopScreenNeedsIt) {
    std::vector<bool> states;
    // C opens a screen with a curtain that destroys the one below, n opens a plain one that hides
    // it, and < goes back. After CnCC, going back uncovers C, n, C and then nothing, which gives
    // true, false, true, false; the fifth step back meets an empty stack and changes nothing.
    for (const char step : std::string("CnCC<<<<<")) {
        if (step == 'C') Open<CurtainNote>(DestroyPrevious);
        else if (step == 'n') Open(HidePrevious);
        else _navigator->NavigateBack();
        states.push_back(_curtain->IsSet());
    }
    EXPECT_THAT(states, ElementsAre(true, false, true, true, true, false, true, false, false));
}

TEST_F(Screens, AppliesToALoadingViewWhatHappenedMeanwhile) {
    const auto hidden = _navigator->NavigateTo<Note>(Overlay);
    // Both lower screens are still loading when the next one arrives. The first must come up
    // hidden and the second, destroyed by the third, must not appear, which leaves two views.
    const auto closed = _navigator->NavigateTo<Note>(HidePrevious);
    const auto top = Open(DestroyPrevious);
    EXPECT_TRUE(hidden->IsViewLoaded());
    EXPECT_FALSE(hidden->IsShown());
    EXPECT_TRUE(top->IsShown());
    EXPECT_EQ(All<NoteView>().size(), 2U);
}

TEST_F(Screens, LetsAButtonCloseItsOwnScreenAndFreesItAfterwards) {
    // The returned pointer is dropped at once, so from here the screen lives only by what the
    // navigator side holds.
    const std::weak_ptr<Note> note = Open(Overlay);
    Button& back = note.lock()->BackButton();
    // The click handler closes the screen and then writes to its counter. Were the screen freed
    // within NavigateBack, that write would hit dead memory.
    back.OnPointerClick();
    ASSERT_FALSE(note.expired());
    EXPECT_EQ(note.lock()->Clicks, 1);
    _game.Step(2);
    EXPECT_TRUE(note.expired());
}

TEST_F(Screens, EndsEveryScreenWithItsScope) {
    Open(Overlay);
    Open(DestroyPrevious);
    const std::weak_ptr<Note> top = Open(HidePrevious);
    _scope->Dispose();
    _game.Step(2);
    EXPECT_TRUE(All<NoteView>().empty());
    EXPECT_TRUE(top.expired());
}

TEST_F(Screens, RefusesAnUnknownModeBeforeAnythingChanges) {
    const auto note = Open(HidePrevious);
    // The value 7 is no member of the enum. The throw has to come before the screen below is
    // hidden or the stack grows, as the next two checks show.
    EXPECT_THROW(Open(static_cast<ScreenNavigator::Mode>(7)), ArgumentOutOfRangeError);
    EXPECT_TRUE(note->IsShown());
    EXPECT_EQ(_navigator->ToString(), "Screen<Note>(HidePrevious)\n");
}

TEST_F(Screens, LogsATemplateThatIsMissingOrLacksItsView) {
    EXPECT_FALSE(Open<Plain<NoSuchView>>(Overlay)->IsViewLoaded());
    EXPECT_FALSE(Open<Plain<Panel>>(Overlay)->IsViewLoaded());
    EXPECT_THAT(_game.TakeErrors(), ElementsAre(HasSubstr("NoSuchView"), HasSubstr("Panel")));
    // Panel's template was instantiated before its view was missed, so the object must be removed
    // again.
    EXPECT_TRUE(_parent->Children().empty());
}

TEST_F(Screens, DropsAClickWhileEitherConditionHolds) {
    auto& button = _game->GetScenes().Instantiate("PillButton").RequireComponent<Button>();
    int clicks = 0;
    bool isDisabled = true;
    bool isSwallowed = false;
    const auto binding = ButtonOnClickAdder::AddClickListener(
        button, [&] { ++clicks; }, [&] { return isDisabled; }, [&] { return isSwallowed; });

    // No frame has passed, so the button does not look disabled yet; the condition is asked again
    // at the click itself.
    button.OnPointerClick();
    _game.Step();
    EXPECT_FALSE(button.IsInteractable());

    isDisabled = false;
    isSwallowed = true;
    _game.Step();
    // Swallowing leaves the button interactable and merely drops the click, unlike the disabling
    // condition, which also changes its state.
    EXPECT_TRUE(button.IsInteractable());
    button.OnPointerClick();
    EXPECT_EQ(clicks, 0);

    isSwallowed = false;
    button.OnPointerClick();
    binding->Dispose();
    button.OnPointerClick();
    EXPECT_EQ(clicks, 1);
    // After disposal the binding neither counts clicks nor updates the button, so this condition
    // has no effect any more.
    isDisabled = true;
    _game.Step();
    EXPECT_TRUE(button.IsInteractable());
}

} // namespace
} // namespace ovelin::foundation
