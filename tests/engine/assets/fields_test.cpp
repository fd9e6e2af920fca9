/*
 * Reads JSON text into plain structs and writes them back. One Fields method per struct lists
 * names and members and serves both directions, and nested structs, lists and optionals are
 * reached through it. A context chooses between authored text, which is strict, and stored data.
 */
#include <gmock/gmock.h>

#include "engine/assets/math_codecs.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

enum class Side { Left = 1, Right = 4 };

// The parameter has no name because its type alone picks this overload.
EnumNames NamesOf(Side) {
    return {{Side::Left, "Left"}, {Side::Right, "Right"}};
}

struct Door {
    void Fields(FieldList& fields) { fields.Add("Hinge", Hinge).Add("Width", Width); }

    Side Hinge = Side::Left;
    float Width = 0.9f;
};

struct Room {
    void Fields(FieldList& fields) {
        fields.Add("Name", Name).Add("Floor", Floor).Add("Doors", Doors).Add("Paint", Paint);
    }

    std::string Name;
    std::optional<int> Floor;
    std::vector<Door> Doors;
    Color Paint;
};

Room ReadRoom(const std::string& text, const JsonContext& context = {}) {
    return FromJson<Room>(JsonView::Parse(text, "room"), context);
}

TEST(Fields, AuthoredAndStoredFormsDifferInEnumeratorsAndUnknownKeys) {
    // Absent keys keep their defaults, so Floor comes back as null and Width as 0.9. The colour's
    // digit pairs are red, green, blue and alpha: FF gives 1 and the last 00 an alpha of 0.
    const Room room =
        ReadRoom(R"({"Name": "Зал \"A\"", "Doors": [{"Hinge": "Right"}], "Paint": "#FF000000"})");
    EXPECT_EQ(ToJson(room), R"({"Name":"Зал \"A\"","Floor":null,)"
                            R"("Doors":[{"Hinge":"Right","Width":0.9}],"Paint":[1,0,0,0]})");

    // Stored data skips the unknown key Old and keeps Right as its number, 4.
    const JsonContext stored{.IsStoredData = true};
    EXPECT_EQ(ToJson(ReadRoom(R"({"Old": 1, "Doors": [{"Hinge": 4}]})", stored).Doors, stored),
              R"([{"Hinge":4,"Width":0.9}])");
}

TEST(Fields, DamagedTextIsAnErrorThatNamesThePlace) {
    // Each error leads with the path to the bad value. 18446744073709551615 fits 64 unsigned bits
    // but no int, and 1e300 is a fine double but no float.
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"", "room: parse error"},
        {R"({"Name": )", "room: parse error at line 1"},
        {"{\"Name\": \"\xFF\"}", "room: parse error"},
        {std::string(100'000, '['), "room: nested too deeply"},
        {"[]", "room: expected an object, found array"},
        {R"({"Nmae": ""})", "room: Nmae: unknown field"},
        {R"({"Floor": 1.5})", "room: Floor: expected a whole number"},
        {R"({"Floor": 18446744073709551615})", "room: Floor: expected a number from"},
        {R"({"Doors": [{}, {"Width": 1e300}]})", "room: Doors[1].Width: the number is too large"},
        {R"({"Doors": [{"Hinge": 2}]})", "room: Doors[0].Hinge: expected one of Left, Right"},
        {R"({"Paint": "#12345G"})", "room: Paint: expected a colour"},
        {R"({"Paint": [1, 1]})", "room: Paint: expected 3 to 4 numbers"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT(ErrorOf([&] { ReadRoom(each.text); }), testing::StartsWith(each.error));
    }
}

} // namespace
} // namespace ovelin::test
