/*
 * Binds an action to a button's clicks, with optional conditions that disable the button or
 * swallow the click. A disabling condition is used twice: a coordinator, one for each world,
 * applies it to the button every frame, and the click handler asks it again. The returned binding
 * holds both subscriptions, so disposing it ends both.
 */
#include "foundation/screens/button_on_click_adder.h"

#include <memory>
#include <utility>

#include "engine/scene/world.h"
#include "foundation/async/composite_disposable.h"
#include "foundation/helpers/scene_object_creation.h"
#include "foundation/screens/application_root.h"

namespace ovelin::foundation::ButtonOnClickAdder {
namespace {

struct ButtonDisableDescriptor {
    void operator()() const {
        // The button may be destroyed while its binding is still held, hence the check.
        if (Button) Button->SetInteractable(!NeedDisable());
    }

    Handle<engine::Button> Button;
    Condition NeedDisable;
};

/// Keeps every button with a condition in step with it.
class ButtonInteractableCoordinator final : public Component {
public:
    static ButtonInteractableCoordinator& Of(World& world) {
        struct Slot final : ISystem {
            Handle<ButtonInteractableCoordinator> Coordinator;
        };
        auto& coordinator = world.GetOrAdd<Slot>().Coordinator;
        // Made on first use, and made again if the handle has become empty. Below the
        // application's root it outlasts the screens whose buttons it serves.
        if (!coordinator) {
            const auto* root = world.GetScenes().FindComponent<ApplicationRoot>();
            coordinator =
                SceneObjectCreation::CreateEmptyObjectWithComponent<ButtonInteractableCoordinator>(
                    root ? &root->Object() : nullptr, "ButtonInteractableCoordinator");
        }
        return *coordinator;
    }

    DisposablePtr Add(ButtonDisableDescriptor descriptor) {
        // The event serves as the list of descriptors: each is a callable subscriber, and raising
        // the event once a frame updates every button.
        return _descriptors.Subscribe(std::move(descriptor));
    }

private:
    void OnFrame() override { _descriptors.Raise(); }

    Event<> _descriptors;
};

// An empty condition counts as false, so leaving one out never blocks a click.
bool Holds(const Condition& condition) {
    return condition && condition();
}

} // namespace

DisposablePtr AddClickListener(Button& button, std::function<void()> action, Condition needDisable,
                               Condition needSwallow) {
    auto binding = std::make_shared<CompositeDisposable>();
    if (needDisable) {
        auto& coordinator = ButtonInteractableCoordinator::Of(button.GetWorld());
        // Copies the condition, since the click handler below still needs it and moves it away.
        binding->Add(coordinator.Add({button, needDisable}));
    }
    binding->Add(
        button.Clicked.Subscribe([action = std::move(action), disable = std::move(needDisable),
                                  swallow = std::move(needSwallow)] {
            // The button's state is only renewed once a frame, so the condition may have changed
            // since; asking here settles it at the click. A swallowed click does nothing, though
            // the button still looks enabled. `action` itself is called unchecked and must not be
            // empty.
            if (!Holds(disable) && !Holds(swallow)) action();
        }));
    return binding;
}

} // namespace ovelin::foundation::ButtonOnClickAdder
