/*
 * Creates a view some time after its view model and ties their lifetimes together. Loading waits,
 * creates the object, then lets the subclass bind its widgets. Hiding or disposal may come before
 * that, so each leaves a flag that the load consults.
 */
#include "foundation/screens/view_model.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace ovelin::foundation {
namespace {

/// Keeps a view model in memory for as long as the widgets that call it.
class ViewModelPin final : public Component {
public:
    explicit ViewModelPin(std::shared_ptr<IViewModel> model) : _model(std::move(model)) {}

private:
    std::shared_ptr<IViewModel> _model;
};

} // namespace

Routine ViewModelBase::LoadViewAsync() {
    WAIT(EndOfFrame());
    WAIT(World::Current().GetScenes().LoadTemplateAsync(_templateName));
    // Covers both waits: a disposal during either had no view object to destroy, so one created
    // now would be left behind.
    if (_isDisposed) co_return;
    CreateView();
    AttachToView();
}

void ViewModelBase::Dispose() {
    _isDisposed = true;
    if (_viewObject) _viewObject->Destroy();
    _lifetime.Dispose();
}

void ViewModelBase::BindClick(Button& button, std::function<void()> action,
                              ButtonOnClickAdder::Condition needDisable,
                              ButtonOnClickAdder::Condition needSwallow) {
    if (_isDisposed) return;
    _lifetime.Add(ButtonOnClickAdder::AddClickListener(
        button, std::move(action), std::move(needDisable), std::move(needSwallow)));
}

void ViewModelBase::CreateView() {
    SceneObject& object =
        World::Current().GetScenes().Instantiate(_templateName, _viewData.Parent.Get());
    try {
        // `_viewObject` is set only after this succeeds, so a view without its component never
        // counts as loaded.
        TakeView(object);
    } catch (...) {
        object.DestroyNow();
        throw;
    }
    _viewObject = object;
    object.AddComponent<ViewModelPin>(Share(*this));
    if (auto* canvas = object.GetComponent<Canvas>()) canvas->SetCamera(_viewData.Camera.Get());
    // A `Hide` that came before the view only set the flag; here it reaches the canvas.
    if (_isHidden) SetHidden(true);
}

void ViewModelBase::SetHidden(bool isHidden) {
    _isHidden = isHidden;
    if (!_viewObject) return;
    if (auto* canvas = _viewObject->GetComponent<Canvas>()) canvas->SetEnabled(!isHidden);
}

} // namespace ovelin::foundation
