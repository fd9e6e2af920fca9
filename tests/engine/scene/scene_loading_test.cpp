/*
 * Loads scenes and templates from files held in memory and checks the objects made from them, the
 * messages for mistakes and the unloading. Lamp and Plug are registered by the fixture, which lets
 * the files name them. A Lamp records its field when it is created; a Plug throws at creation, so
 * a test can tell whether a component was refused before that point or after it.
 */
#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

using testing::HasSubstr;

struct Lamp final : Component {
    void Fields(FieldList& fields) override {
        fields.Add("Watts", Watts).Add("Shade", Shade).Add("Twin", Twin);
    }
    void Validate() const override {
        if (Watts < 0) throw DataError("Watts cannot be negative");
    }
    // Keeps the value seen at creation, which shows that the file's fields were filled in first.
    // The initial -1 means not created and cannot come from a file, as Validate refuses it.
    void OnCreate() override { WattsAtCreation = Watts; }

    int Watts = 0;
    int WattsAtCreation = -1;
    Handle<SceneObject> Shade;
    Handle<Lamp> Twin;
};

/// Needs a lamp beside it, and a switch.
struct Plug final : Component {
    void Fields(FieldList& fields) override { fields.Add("Switch", Switch); }
    void CheckParts() const override {
        NeedComponent<Lamp>();
        NeedFields({{Switch, "Switch"}});
    }
    // Must not be reached: if CheckParts failed to stop an incomplete plug, this error would
    // appear in place of the expected one.
    void OnCreate() override { throw InvalidOperationError("a plug was created"); }

    Handle<SceneObject> Switch;
};

class SceneFiles : public testing::Test {
protected:
    SceneFiles() { world->GetComponentRegistry().Register<Lamp, Plug>(); }

    TestWorld world{{
        {"DeskLamp.template", R"({
            "position": [1, 1, -3], "components": {"Lamp": {"Watts": 40, "Shade": "Shade"}},
            "children": [{"name": "Arm", "children": [{"name": "Shade", "position": [1, 0]}]}]})"},
        {"Loop.template", R"({"children": [{"template": "Loop"}, {"template": "Loop"}]})"},
        {"Scenes/Hall.scene", R"({"objects": [{"name": "Hall"}]})"},
        {"Scenes/Study.scene", R"({"objects": [
            {"name": "Left", "template": "DeskLamp", "position": [5, 0], "rotation": 90, "scale": 2,
             "components": {"Lamp": {"Watts": 60, "Twin": "/DeskLamp"}},
             "children": [{"name": "Arm", "tag": "Bent"}, {"name": "Cord", "active": false}]},
            {"template": "DeskLamp", "components": {"Lamp": {"Enabled": false}}}]})"},
    }};
    Scenes& scenes = world->GetScenes();
};

TEST_F(SceneFiles, AnInstanceChangesOnlyWhatItNames) {
    SceneObject& left = *scenes.Load("Assets/Scenes/Study").Root->Find("Left");
    Lamp& lamp = left.RequireComponent<Lamp>();

    // The instance's 60 replaces the template's 40 before OnCreate runs. The twin keeps 40 and is
    // created although it is disabled.
    EXPECT_EQ(lamp.WattsAtCreation, 60);
    EXPECT_EQ(lamp.Twin->WattsAtCreation, 40);
    EXPECT_FALSE(lamp.Twin->IsRunning());
    // "Arm" changes the template's child of that name and "Cord" is added, so there are two
    // children and not three.
    EXPECT_EQ(left.Children().size(), 2u);
    EXPECT_EQ(scenes.FindWithTag("Bent"), lamp.Shade->Parent());
    EXPECT_FALSE(left.Find("Cord")->IsActive());
    // The shade's (1, 0), doubled and turned by 90 degrees, becomes (0, 2) from the lamp at (5,
    // 0). The depth of -3 comes from the template, because the instance gives only two numbers.
    EXPECT_LT(glm::distance(lamp.Shade->GetTransform().Position(), Vec3(5, 2, -3)), 1e-5f);
    // References are written as paths from the owner: down to its own part, and up through the
    // parent to a neighbour.
    EXPECT_EQ(ToJson(lamp, {.Owner = &left}),
              R"({"Watts":60,"Shade":"Arm/Shade","Twin":"../DeskLamp"})");
}

TEST_F(SceneFiles, AMistakeIsNamedWithItsPlaceAndLeavesNothingBehind) {
    const struct {
        std::string object;
        std::string error;
    } cases[] = {
        {R"({"nmae": "A"})", "Bad.scene: objects[1].nmae: unknown key"},
        {R"({"layer": 32})", "objects[1].layer: expected a number from 0 to 31"},
        {R"({"components": {"Lump": {}}})", "objects[1].components.Lump: unknown component"},
        {R"({"components": {"Lamp": {"Watts": "9"}}})", "Lamp.Watts: expected a whole number"},
        {R"({"components": {"Lamp": {"Watts": -1}}})", "Lamp: Watts cannot be negative"},
        {R"({"components": {"Lamp": {"Shade": "Hat"}}})", R"(there is no object "Hat")"},
        {R"({"components": {"Lamp": {"Twin": ".."}}})", R"(Lamp.Twin: ".." has no Lamp)"},
        {R"({"template": "Gone"})", R"(objects[1].template: There is no asset "Gone.template")"},
        {R"({"template": "Loop"})", "Loop.template: children[0].template: the template contains"},
        {R"({"components": {"Plug": {"Switch": "."}}})", "Plug: needs a Lamp on its object"},
        {R"({"components": {"Lamp": {}, "Plug": {}}})",
         R"(Plug: the field "Switch" names nothing)"},
    };
    for (const auto& each : cases) {
        // A good object comes first, so the mistake is at objects[1], and an empty list of scenes
        // shows that the good one was not kept either.
        const auto text = R"({"objects": [{"template": "DeskLamp"}, )" + each.object + "]}";
        EXPECT_THAT(ErrorOf([&] { scenes.Load("Bad", JsonView::Parse(text, "Bad.scene")); }),
                    HasSubstr(each.error));
        EXPECT_TRUE(scenes.Loaded().empty());
    }
}

TEST_F(SceneFiles, AComponentAddedInCodeIsRefusedWhenItsObjectLacksAPart) {
    SceneObject& object = scenes.CreateObject("Socket");
    EXPECT_EQ(ErrorOf([&] { object.AddComponent<Plug>(); }),
              "\"Socket\": Plug needs a Lamp on its object");
    // The refused component has to be taken off again, leaving the object as it was.
    EXPECT_TRUE(object.Components().empty());
}

TEST_F(SceneFiles, ScenesLoadSideBySideAndTakeTheirObjectsWithThem) {
    scenes.Load("Assets/Scenes/Hall.scene");
    const Operation study = scenes.LoadAsync("Assets/Scenes/Study");
    // Paths are not simplified: this one would lead to the same file, yet it counts as a scene
    // that does not exist.
    const Operation missing = scenes.LoadAsync("Assets/../Assets/Scenes/Study");
    EXPECT_FALSE(study.IsDone());
    world.Step();
    EXPECT_THAT(Describe(missing.Error()), HasSubstr("There is no scene"));

    // Loading Study did not make it active, so the coat goes to Hall. After SetActive the new lamp
    // goes to Study, which then holds all three lamps.
    const Handle<SceneObject> inHall = scenes.CreateObject("Coat");
    scenes.SetActive("Assets/Scenes/Study");
    const Handle<SceneObject> inStudy = scenes.Instantiate("DeskLamp");
    EXPECT_EQ(scenes.FindComponents<Lamp>().size(), 3u);

    scenes.UnloadAsync("Assets/Scenes/Study");
    world.Step();
    EXPECT_TRUE(inHall);
    EXPECT_FALSE(inStudy);
    // With the active scene unloaded, the one that remains takes its place.
    EXPECT_EQ(scenes.Active().Name(), "Hall");
}

} // namespace
} // namespace ovelin::test
