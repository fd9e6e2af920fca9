#pragma once

#include "engine/scene/world.h"
#include "foundation/popups/popup_container.h"
#include "foundation/screens/view_model.h"

namespace ovelin::foundation {

/// What a popup has beyond a view model.
class IPopupViewModel {
public:
    virtual ~IPopupViewModel() = default;

    /// Whoever opened the popup disposes it on this.
    Event<> Closed;
};

/// The base of every popup: a screen in a frame above all else. Its view needs no canvas.
template <class TView>
class PopupViewModel : public ViewModel<TView>, public IPopupViewModel {
public:
    using ViewModel<TView>::ViewModel;

    void Close() { Closed.Raise(); }

    Routine LoadViewAsync() override {
        // Loaded meanwhile, so that the view is never drawn without its frame.
        const Operation frameLoad =
            World::Current().GetScenes().LoadTemplateAsync(PopupContainer::TemplateName);
        WAIT(ViewModelBase::LoadViewAsync());
        if (!frameLoad.IsDone()) WAIT(frameLoad);
        if (this->IsDisposed()) co_return;
        _popupContainer = PopupContainer::Around(this->ViewObject(), this->GetViewData());
    }

    void Dispose() override {
        if (_popupContainer) _popupContainer->Object().Destroy();
        ViewModelBase::Dispose();
    }

protected:
    /// A click runs `action`, if there is one, and then closes the popup.
    void BindAnswer(Button& button, std::function<void()> action) {
        this->BindClick(button, [this, action = std::move(action)] {
            if (action) action();
            Close();
        });
    }

private:
    Handle<PopupContainer> _popupContainer;
};

} // namespace ovelin::foundation
