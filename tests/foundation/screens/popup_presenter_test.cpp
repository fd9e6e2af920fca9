/*
 * Checks popups from the request to the answer, and how they sit above screens, other popups and
 * foreign canvases. Showing one returns a source that stays locked until a button is tapped; the
 * taps go to screen positions, so a popup that is covered or hidden cannot be answered. The
 * fixture opens a scope with the presenter and the navigator, and Settle gives popups time to load
 * and to finish moving.
 */
#include <gmock/gmock.h>

#include "screen_stage.h"

namespace ovelin::foundation {
namespace {

using testing::ElementsAre;

// A popup with its own result: tapping its button writes the answer into the view model, where the
// caller reads it through the source.
struct Riddle final : PopupViewModel<OneButtonPopupView> {
    explicit Riddle(const std::shared_ptr<ViewData>& viewData) : PopupViewModel(viewData) {}
    void AttachToView() override {
        BindAnswer(*View->Button, [this] { Answer = 42; });
    }

    int Answer = 0;
};

class Popups : public ScreenStage {
protected:
    Popups() { OpenScope<Note, Riddle>(); }

    // Returns an action that appends its answer, so the vector shows both which buttons ran and in
    // what order.
    PopupPresenter::Action Record(const std::string& answer) {
        return [this, answer] { _answers.push_back(answer); };
    }
    void Settle() { _game.StepSeconds(0.4f); }

    std::vector<std::string> _answers;
};

TEST_F(Popups, RunsTheChosenActionAndThenReleasesItsToken) {
    for (const auto button :
         {&TwoButtonsPopupView::LeftButton, &TwoButtonsPopupView::RightButton}) {
        const auto source = _popups->Show("Leave?", "Yes", Record("yes"), "No", Record("no"));
        Settle();
        const TwoButtonsPopupView& view = *All<TwoButtonsPopupView>().at(0);
        EXPECT_EQ(view.Title->GetText(), "Leave?");
        EXPECT_EQ(view.LeftButtonTitle->GetText(), "Yes");
        EXPECT_EQ(view.RightButtonTitle->GetText(), "No");
        EXPECT_TRUE(source->IsLocked());

        // The view is gone after this tap, so the reference to it must not be used again.
        TapOn(*(view.*button));
        EXPECT_FALSE(source->IsLocked());
        EXPECT_TRUE(All<PopupContainer>().empty());
    }
    EXPECT_THAT(_answers, ElementsAre("yes", "no"));
}

TEST_F(Popups, StacksAboveEachOtherAndShieldsTheScreen) {
    const auto note = _navigator->NavigateTo<Note>(ScreenNavigator::Mode::Overlay);
    _popups->Show("First", "OK", Record("first"));
    // Opening a popup from another popup's action checks that the presenter can take a new request
    // while it is closing one.
    _popups->Show("Second", "OK", [this] { _popups->Show("Third", "OK", Record("third")); });
    Settle();
    TapOn(note->BackButton());
    EXPECT_EQ(note->Clicks, 0);

    // The topmost popup takes each tap: first Second, which opens Third, then Third, then First.
    // Second records nothing itself, hence the two answers below.
    for (int popup = 0; popup < 3; ++popup) {
        TapOn(*All<OneButtonPopupView>().at(0)->Button);
        Settle();
    }
    EXPECT_THAT(_answers, ElementsAre("third", "first"));
    TapOn(note->BackButton());
    EXPECT_EQ(note->Clicks, 1);
}

TEST_F(Popups, CanStillBeAnsweredWhenTheScreenUnderItLeaves) {
    using enum ScreenNavigator::Mode;
    _navigator->NavigateTo<Note>(Overlay);
    for (const auto mode : {HidePrevious, DestroyPrevious}) {
        Settle();
        const auto source = _popups->Show("Hello", "OK", {});
        Settle();
        // The popup was opened above the screen that now gets hidden or destroyed, and must not go
        // with it.
        _navigator->NavigateTo<Note>(mode);
        Settle();
        TapOn(*All<OneButtonPopupView>().at(0)->Button);
        EXPECT_FALSE(source->IsLocked());
    }
}

TEST_F(Popups, PassesOverCanvasesWhereItWouldNotBeSeen) {
    // Neither a canvas in the world nor a disabled one may become the place for the popup. With no
    // screen open, it belongs below the scope's parent.
    _game.Make(R"({"components": {"Canvas": {"Mode": "World"}}})");
    _game.Make(R"({"components": {"Canvas": {"Enabled": false}}})");
    const auto source = _popups->Show("Hello", "OK", {});
    Settle();
    EXPECT_EQ(All<PopupContainer>().at(0)->Object().Parent(), _parent.Get());
    TapOn(*All<OneButtonPopupView>().at(0)->Button);
    EXPECT_FALSE(source->IsLocked());
}

TEST_F(Popups, CoversAScreenThatIsDrawnOverTheCameras) {
    _navigator->NavigateTo<Note>(ScreenNavigator::Mode::Overlay);
    // The note must be loaded before the overlay canvas is added, so that the popup meets both of
    // them.
    _game.Step(LoadFrames);
    _game.Make(R"({"components": {"Canvas": {"Mode": "Overlay"}, "Image": {}}})", _parent.Get());
    const auto source = _popups->Show("Hello", "OK", {});
    Settle();
    TapOn(*All<OneButtonPopupView>().at(0)->Button);
    EXPECT_FALSE(source->IsLocked());
}

TEST_F(Popups, GivesAPopupOfItsOwnKindAsTheResult) {
    const auto source = _popups->Show<Riddle>();
    Settle();
    EXPECT_TRUE(source->IsLocked());
    TapOn(*All<OneButtonPopupView>().at(0)->Button);
    EXPECT_EQ(source->GetResult()->Answer, 42);
    // The view model has been disposed by now, yet the source still holds it and its answer can be
    // read.
    EXPECT_TRUE(source->GetResult()->IsDisposed());
}

TEST_F(Popups, GoesWithItsScopeWhetherOpenOrLoading) {
    _popups->Show("Open", "OK", Record("open"));
    _popups->Show<Riddle>();
    Settle();
    // There is no Settle after this request, so the scope ends while this view is still loading.
    // Neither it nor the two open popups may leave objects behind or run their actions.
    _popups->Show("Loading", "OK", Record("loading"));
    _scope->Dispose();
    Settle();
    EXPECT_TRUE(_parent->Children().empty());
    EXPECT_TRUE(_answers.empty());
}

} // namespace
} // namespace ovelin::foundation
