#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/screens/view_model_factory.h"

namespace ovelin::foundation {

class CameraCurtain;

/// The stack of a scope's screens. The curtain is set exactly while the top one needs it.
class ScreenNavigator final : public IDisposable {
public:
    /// What becomes of the current screen when another is opened over it.
    enum class Mode {
        /// It is disposed, and made anew on the way back.
        DestroyPrevious = 0,
        HidePrevious = 1,
        Overlay = 2,
    };

    ScreenNavigator(std::shared_ptr<ViewModelFactory> viewModelFactory,
                    std::shared_ptr<CameraCurtain> cameraCurtain)
        : _viewModelFactory(std::move(viewModelFactory)),
          _cameraCurtain(std::move(cameraCurtain)) {}

    /// The result has no view yet: wait for its `IsViewLoaded`.
    template <std::derived_from<IViewModel> T>
    std::shared_ptr<T> NavigateTo(Mode mode) {
        const auto create = [factory = _viewModelFactory](Screen& screen) {
            const auto made = factory->Create<T>();
            screen.ViewModel = made->Value;
            screen.Lifetime = made;
        };
        return std::static_pointer_cast<T>(
            Open({.TypeName = TypeName<T>(), .DispayMode = mode, .CreateScreen = create}));
    }

    /// Closes the current screen, if there is one, and restores the one below it.
    void NavigateBack();

    /// Disposes every screen, and leaves the curtain as it is.
    void Dispose() override;

    /// The stack from the bottom, such as "Screen<PauseMenu>(HidePrevious)", a line for each.
    std::string ToString() const;

private:
    struct Screen {
        std::string TypeName;
        Mode DispayMode;
        std::function<void(Screen&)> CreateScreen;
        std::shared_ptr<IViewModel> ViewModel{};
        DisposablePtr Lifetime{};
    };

    std::shared_ptr<IViewModel> Open(Screen screen);
    static void Cover(Screen& screen, Mode mode);
    static void Uncover(Screen& screen, Mode mode);
    void UpdateCurtain();

    std::shared_ptr<ViewModelFactory> _viewModelFactory;
    std::shared_ptr<CameraCurtain> _cameraCurtain;
    /// Shared, since a view model may navigate while it is being made or disposed.
    std::vector<std::shared_ptr<Screen>> _screens;
};

} // namespace ovelin::foundation
