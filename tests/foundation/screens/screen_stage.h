/*
 * Provides the fixture and the sample screen on which the screen and popup tests are built. The
 * constructor sets up the game, the camera, the parent object and the curtain; a derived fixture
 * then calls OpenScope with its view models, and until then the navigator and the presenter are
 * null. Note is both a screen to open and a probe, since it counts the clicks on its button.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/container/container_builder.h"
#include "engine/ui/canvas.h"
#include "foundation/cameras/camera_curtain.h"
#include "foundation/foundation_components.h"
#include "foundation/popups/popup_presenter.h"
#include "foundation/screens/screen_navigator.h"
#include "support/game/test_game.h"

namespace ovelin::foundation {

struct NoteView final : Component {};

/// A game with a scope that shows screens and popups.
class ScreenStage : public testing::Test {
protected:
    static constexpr int LoadFrames = 2;

    ScreenStage() {
        // Components must be registered before JSON that names them is read, which includes the
        // template of the note.
        RegisterFoundationComponents(_game->GetComponentRegistry());
        _game->GetComponentRegistry().Register<NoteView>();
        _camera = _game
                      .Make(R"({"position": [0, 0, -10], "components": {
            "Camera": {}, "MainScreenImageEffect": {"Enabled": false}}})")
                      .RequireComponent<Camera>();
        _parent = _game->GetScenes().CreateObject("Screens");
        _curtain = std::make_shared<CameraCurtain>(_camera);
    }

    ~ScreenStage() override {
        // This runs before the members are destroyed, so the screens end while the game still
        // exists. A test may have disposed the scope already, so a second call must be harmless.
        if (_scope) _scope->Dispose();
    }

    template <class... ViewModels>
    void OpenScope() {
        // The single instances matter: the navigator resolved below is the one that each Note
        // receives. View models are registered without that limit, because tests open several of
        // one type at once.
        ContainerBuilder builder;
        (builder.Register<ViewModels>(), ...);
        builder.RegisterInstance(std::make_shared<ViewData>(_parent, _camera));
        builder.RegisterInstance(_curtain);
        builder.Register<ViewModelFactory>().SingleInstance();
        builder.Register<ScreenNavigator>().SingleInstance();
        builder.Register<PopupPresenter>().SingleInstance();
        builder.Register<OneButtonPopupFactory>();
        builder.Register<TwoButtonsPopupFactory>();
        _scope = builder.Build();
        _navigator = _scope->Resolve<ScreenNavigator>();
        _popups = _scope->Resolve<PopupPresenter>();
    }

    template <class T>
    std::vector<T*> All() const {
        return _game->GetScenes().FindComponents<T>();
    }

    void TapOn(const Component& widget) {
        // The widget must lie below a canvas, as the result is dereferenced. The tap goes to a
        // point on the screen, so whatever covers the widget there receives it instead.
        const Canvas& canvas = *widget.Object().GetComponentInParent<Canvas>();
        _game.Tap(canvas.WorldToScreenPoint(widget.GetTransform().Position()));
    }

    // The template carries the name of the view's class. Its button sits off the centre, at (-500,
    // 300).
    test::TestGame _game{{.ExtraAssets = {{"NoteView.template", R"({
        "components": {"NoteView": {}, "Canvas": {}, "CanvasScaler": {}},
        "children": [{"name": "Corner", "template": "RoundButton", "position": [-500, 300]}]})"}}}};
    Handle<Camera> _camera;
    Handle<SceneObject> _parent;
    std::shared_ptr<CameraCurtain> _curtain;
    std::shared_ptr<Scope> _scope;
    std::shared_ptr<ScreenNavigator> _navigator;
    std::shared_ptr<PopupPresenter> _popups;
};

/// A screen with one button, which goes back.
class Note : public ViewModel<NoteView> {
public:
    Note(const std::shared_ptr<ViewData>& viewData, std::shared_ptr<ScreenNavigator> navigator)
        : ViewModel(viewData), _navigator(std::move(navigator)) {}

    // Usable only once the view has loaded; IsShown, in contrast, returns false without one.
    Button& BackButton() const { return *ViewObject().GetComponentInChildren<Button>(); }
    bool IsShown() const { return View && ViewObject().RequireComponent<Canvas>().IsShown(); }

    int Clicks = 0;

private:
    void AttachToView() override {
        BindClick(BackButton(), [this] {
            _navigator->NavigateBack();
            // Counting after the navigation makes each click also check that the screen outlives
            // its own closing.
            ++Clicks;
        });
    }

    std::shared_ptr<ScreenNavigator> _navigator;
};

} // namespace ovelin::foundation
