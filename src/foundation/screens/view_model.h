#pragma once

#include <memory>
#include <string>

#include "engine/core/type_name.h"
#include "foundation/async/composite_disposable.h"
#include "foundation/screens/button_on_click_adder.h"
#include "foundation/screens/view_data.h"

namespace ovelin::foundation {

/// The logic of a screen, as the navigator sees it.
class IViewModel : public Shared, public IDisposable {
public:
    virtual Routine LoadViewAsync() = 0;
    /// Whether the picture behind it is dimmed. It is asked before there is a view.
    virtual bool NeedCurtain() const = 0;
    virtual void Hide() = 0;
    virtual void Show() = 0;
};

/// All of `ViewModel` that does not depend on the class of the view.
///
/// A view keeps its view model in memory until the end of the frame in which it is disposed, so a
/// button's action may close its own screen and go on.
class ViewModelBase : public IViewModel {
public:
    /// A view model that is disposed meanwhile gets no view.
    Routine LoadViewAsync() override;
    bool NeedCurtain() const override { return false; }
    /// These switch the view's canvas, now or when the view arrives.
    void Hide() override { SetHidden(true); }
    void Show() override { SetHidden(false); }
    /// Destroys the view and ends all in `_lifetime`. Whoever overrides this calls it too.
    void Dispose() override;

    bool IsViewLoaded() const { return static_cast<bool>(_viewObject); }
    bool IsDisposed() const { return _isDisposed; }

protected:
    ViewModelBase(const ViewData& viewData, std::string templateName)
        : _viewData(viewData), _templateName(std::move(templateName)) {}

    /// Binds the view's widgets. Called once, when the view exists.
    virtual void AttachToView() = 0;

    /// `ButtonOnClickAdder::AddClickListener`, for as long as this lives.
    void BindClick(Button& button, std::function<void()> action,
                   ButtonOnClickAdder::Condition needDisable = {},
                   ButtonOnClickAdder::Condition needSwallow = {});

    const ViewData& GetViewData() const { return _viewData; }
    SceneObject& ViewObject() const { return *_viewObject; }

    CompositeDisposable _lifetime;

private:
    /// Throws when the object lacks the view's component.
    virtual void TakeView(SceneObject& object) = 0;
    void CreateView();
    void SetHidden(bool isHidden);

    ViewData _viewData;
    std::string _templateName;
    Handle<SceneObject> _viewObject;
    bool _isHidden = false;
    bool _isDisposed = false;
};

/// The base of every screen. `TView` is a component on the top object of the template of the same
/// name, beside a canvas if the screen is ever hidden.
template <class TView>
class ViewModel : public ViewModelBase {
public:
    explicit ViewModel(const std::shared_ptr<const ViewData>& viewData)
        : ViewModelBase(*viewData, TypeName<TView>()) {}
    ViewModel(const Handle<SceneObject>& parent, const Handle<Camera>& renderCamera)
        : ViewModelBase({parent, renderCamera}, TypeName<TView>()) {}

    /// Empty until it has loaded.
    Handle<TView> View;

private:
    void TakeView(SceneObject& object) final { View = object.RequireComponent<TView>(); }
};

} // namespace ovelin::foundation
