/*
 * Checks that each listener hears only its own widget event, in the order of adding, until its
 * handle is disposed, and that a handle may outlive the widget.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/ui/ui_components.h"
#include "foundation/widgets/listeners.h"
#include "support/test_world.h"

namespace ovelin::foundation {
namespace {

TEST(Listeners, HearTheirOwnEventUntilTheyAreDisposed) {
    test::TestWorld world;
    RegisterUiComponents(world->GetComponentRegistry());
    SceneObject& object =
        world.Make(R"({"components": {"Text": {}, "InputField": {"Label": "."}, "Toggle": {}}})");
    auto& field = object.RequireComponent<InputField>();
    auto& toggle = object.RequireComponent<Toggle>();

    std::string heard;
    const auto recordAs = [&heard](const std::string& name) {
        // Keeps its own copy of the name, because the returned lambda is called after recordAs has
        // ended. The generic parameter serves both texts and the toggle's bool.
        return [&heard, name](const auto& value) { heard += fmt::format("{}:{} ", name, value); };
    };
    const DisposablePtr first = AddTextChangedListener(field, recordAs("first"));
    const DisposablePtr second = AddTextChangedListener(field, recordAs("second"));
    const DisposablePtr ending = AddEndEditListener(field, recordAs("end"));
    const DisposablePtr toggling = AddValueChangedListener(toggle, recordAs("toggle"));

    field.SetText("a");
    toggle.SetIsOn(true);
    first->Dispose();
    toggling->Dispose();
    field.SetText("b");
    toggle.SetIsOn(false);
    // Raised by hand, since SetText alone does not end an edit.
    field.EditingEnded.Raise("b");
    EXPECT_EQ(heard, "first:a second:a toggle:true second:b end:b ");

    object.DestroyNow();
    world.Step();
    // The field is already destroyed, so disposing must not depend on it.
    second->Dispose();
}

} // namespace
} // namespace ovelin::foundation
