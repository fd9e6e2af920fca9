/*
 * Tests the steps from ranges of values to generated boards. Ranges and products list the values,
 * a PrototypeBuilder turns them into editors on a socket, and a VariantLoader turns the editors of
 * a whole board into bytes and back. The VariantGenerator keeps its finds as such bytes, so its
 * result is loaded before it is compared. Boards are mostly compared as marks, the notation in
 * which sketches are written.
 */
#include <gmock/gmock.h>

#include "levels/authoring/design/marks.h"
#include "levels/authoring/variants/variant_generator.h"
#include "levels/authoring/variants/variant_loader.h"
#include "sketched_level.h"
#include "support/test_world.h"

namespace ovelin::levels {
namespace {

using namespace board;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Bytes = std::vector<std::uint8_t>;

// Calls the sequence until it gives an empty item, so it must not be used on one without an end.
template <class T>
std::vector<T> AllOf(const LazySequence<T>& next) {
    std::vector<T> items;
    while (auto item = next()) items.push_back(*item);
    return items;
}

// Builds the expected bytes by hand: the socket id in four bytes, lowest first, then type and
// state, each after its length. One byte holds a length only below 128, which the texts used here
// keep to.
Bytes Record(char id, const std::string& type, const std::string& state) {
    const std::string text = std::string{id, 0, 0, 0} + static_cast<char>(type.size()) + type +
                             static_cast<char>(state.size()) + state;
    return {text.begin(), text.end()};
}

TEST(IntRange, RunsEitherWayWithBothEnds) {
    EXPECT_THAT(IntRange(2, 5).Enumerate(), ElementsAre(2, 3, 4, 5));
    EXPECT_THAT(IntRange(5, 2).Enumerate(), ElementsAre(5, 4, 3, 2));
    EXPECT_THAT(IntRange(3).Enumerate(), ElementsAre(3));
    // Power counts the steps and not the values: 2 to 5 holds four values but gives 3.
    EXPECT_EQ(IntRange(2, 5).Power(), 3);
}

TEST(CartesianProduct, VariesTheFirstInputSlowest) {
    using Rows = std::vector<std::vector<int>>;
    const auto product = [](Rows inputs) {
        return AllOf(CartesianProductContainer::CartesianProduct(std::move(inputs)));
    };
    EXPECT_EQ(product({{1, 2, 3}, {0, 1}}), (Rows{{1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {3, 1}}));
    // No inputs give one empty row, whereas a single empty input, as in the next case, leaves no
    // rows at all.
    EXPECT_EQ(product({}), Rows(1));
    EXPECT_THAT(product({{1, 2}, {}}), IsEmpty());
}

TEST(PrototypeBuilder, AddsAnEditorForEachValueAsItIsAskedFor) {
    SketchedLevel sketch("board:\n .");
    SceneObject& socket = sketch.Level.Sockets()[0]->Object();
    PrototypeBuilder bombs("Бомба", EditorClass::Of(typeid(SocketWithBomb)));
    EXPECT_EQ(bombs.GetFieldValue<int>("MovesBeforeExplosion"), 0);
    bombs.UpdateFieldValue("MovesBeforeExplosion", 5);
    // The range replaces the 5, and the field can then no longer be read as a single int.
    bombs.UpdateFieldValue("MovesBeforeExplosion", IntRange(3, 1));
    EXPECT_THROW(bombs.GetFieldValue<int>("MovesBeforeExplosion"), InvalidCastError);

    // Nothing is added to the socket yet. Each call of next adds one editor, so after the first
    // call there is just the bomb with 3, and draining the rest adds 2 and 1.
    const auto next = bombs.MakePrototypes(socket);
    next();
    EXPECT_EQ(WriteMarks(socket), "*3");
    AllOf(next);
    EXPECT_EQ(WriteMarks(socket), "*3*2*1");

    EXPECT_THROW(ReadMarks("p").front().MakePrototypes(socket)(), InvalidCastError);
}

TEST(GeneratorOptions, DescribeThemselvesByMode) {
    GeneratorOptions options{.MaxMoves = 5,
                             .MinMoves = 3,
                             .PlayersCellsCount = {{"Foe", 2}, {"Me", 1}},
                             .TargetPlayerName = "Me",
                             .VariantsLimit = 9};
    // The counts for Foe and Me are already set but do not show in this mode.
    EXPECT_EQ(options.ToString(), "Me | FullScan All (V 9;m 3; M5)  | EE: False");

    options.Mode = SeekMode::FixedCellsCount;
    auto& extras = options.AdditionalCellsSettings.emplace();
    const EditorClass& type = EditorClass::All().front();
    extras.AddPrototypeBuilder("a", type);
    // Removed at once, so the names listed below are a and c.
    extras.Remove(extras.AddPrototypeBuilder("b", type));
    extras.AddPrototypeBuilder("c", type);
    EXPECT_EQ(options.ToString(),
              "Me | FixedCellsCount (V 9;m 3; M5)  | EE:False (Foe=2,Me=1)\na,c");
}

TEST(VariantLoader, RestoresEveryKindOfEditor) {
    // Between them the marks cover the different editors, and the last socket has none.
    SketchedLevel sketch("board:\n Pe  Zp  *4  ~7  J12 #   X   @2  O   .");
    const VariantLoader loader(sketch.Bench.GetScenes());
    // So long a text has a length of two bytes.
    auto& target = *sketch.Bench.GetScenes().FindComponent<SocketToOccupy>();
    // A copy, as the component does not outlive the clearing of the board below. No mark stands
    // for this name, which is why Pe comes back as a plain P.
    const std::string name = target.PlayerName = std::string(200, 'x');
    const Bytes data = loader.CreateVariantData();

    // Empty data clears the board, so whatever is found after the next load must come from the
    // data.
    loader.LoadVariant({});
    EXPECT_THAT(loader.CreateVariantData(), IsEmpty());

    loader.LoadVariant(data);
    // Looked up anew, because loading makes new components.
    EXPECT_EQ(sketch.Bench.GetScenes().FindComponent<SocketToOccupy>()->PlayerName, name);
    EXPECT_THAT(sketch.Level.Marks(),
                ElementsAre("P", "Zp", "*4", "~7", "J12", "#", "X", "@2", "O", ""));
}

TEST(VariantLoader, WritesBareRecordsOfSocketsWithDistinctIds) {
    SketchedLevel sketch("board:\n .   ~3");
    const VariantLoader loader(sketch.Bench.GetScenes());
    // Socket 0 has no editor and so gets no record; the data starts directly with socket 1,
    // without a header or count.
    EXPECT_EQ(loader.CreateVariantData(),
              Record(1, "ovelin::board::SocketWithFreezing", R"({"Lifetime":3})"));

    // Both sockets now have the id 1, so a record could not tell which one it belongs to. The
    // expected message says in Russian that the ids are not unique.
    sketch.Level.Sockets()[0]->ViewSocketId = 1;
    EXPECT_THAT(test::ErrorOf([&] { loader.CreateVariantData(); }),
                HasSubstr("ViewId сокетов не уникальны"));
}

TEST(VariantLoader, DamagedDataLeavesTheLevelAsItWas) {
    const std::string bomb = "ovelin::board::SocketWithBomb";
    const Bytes sound = Record(0, bomb, "{}");
    // In turn: a socket that does not exist, an unknown type, a text where a number belongs, a
    // record cut short by one byte, and a length made of nothing but 255s.
    const Bytes damages[] = {
        Record(9, bomb, "{}"),
        Record(1, "Nothing", "{}"),
        Record(1, bomb, R"({"MovesBeforeExplosion": "soon"})"),
        {sound.begin(), sound.end() - 1},
        {1, 0, 0, 0, 255, 255, 255, 255, 255, 255},
    };

    SketchedLevel sketch("board:\n P   Z");
    for (const Bytes& damage : damages) {
        // The sound record comes first, so a loader that applied records while still reading would
        // already have changed socket 0 when it met the damage.
        Bytes data = sound;
        std::ranges::copy(damage, std::back_inserter(data));
        EXPECT_THROW(VariantLoader(sketch.Bench.GetScenes()).LoadVariant(data), DataError);
        EXPECT_THAT(sketch.Level.Marks(), ElementsAre("P", "Z"));
    }
}

// Z may go to 2, 3, 4, 6 or 7, and the player must get next to it in exactly two moves of at most
// two sockets. For 2 and 3 one move is enough, 6 and 7 take three, and 4 takes two: 0>2, then 2+3.
TEST(VariantGenerator, KeepsOnlyBoardsOfTheLengthThatIsAskedFor) {
    SketchedLevel sketch(
        "moves: 2\nluck: 1\nplace: 1 Z in 1\nboard:\n"
        " P   .   1   1   1   .   1   1");
    VariantGenerator generator(sketch.Level, /*variantsLimit=*/5, /*seed=*/1, /*width=*/100);
    for (int i = 0; i < 100; ++i) generator.Step();

    // The limit of 5 leaves room for more boards, so it is the required length that holds the
    // count to one.
    ASSERT_EQ(generator.Variants().size(), 1);
    VariantLoader(sketch.Bench.GetScenes()).LoadVariant(generator.Variants()[0].Data);
    EXPECT_THAT(sketch.Level.Marks(), ElementsAre("P", "", "", "", "Z", "", "", ""));
}

// The single place for Z makes the board the same in each case: one cell for each side, won in two
// moves. Two cells therefore pass, while three, or a lead for either side, do not. The freeze
// ability is turned down as idle because the win does not need it.
TEST(VariantGenerator, TurnsDownWhatLacksARequirement) {
    const std::pair<std::string, const char*> cases[] = {
        {"require: cells=2", "good"},
        {"require: cells=3-4", "other cells"},
        {"require: player-ahead", "other cells"},
        {"require: enemy-ahead", "other cells"},
        {"require: Player=1 Enemy=1", "good"},
        {"require: Enemy=2", "other cells"},
        {"require: enemy-move", "no enemy move"},
        {"require: empty-inventory\nability: bomb count=2 lifetime=1", "abilities left"},
        {"ability: freeze", "idle parts"},
    };
    for (const auto& [lines, outcome] : cases) {
        SketchedLevel sketch(lines + "\nluck: 1\nplace: 1 Z in 1\nboard:\n P   .   .   .   .   1");
        VariantGenerator generator(sketch.Level, /*variantsLimit=*/1, /*seed=*/1, /*width=*/100);
        generator.Step();
        // One step tries one board, so the tally must hold this outcome and no other.
        EXPECT_THAT(generator.Tally(), ElementsAre(testing::Key(outcome))) << lines;
    }
}

} // namespace
} // namespace ovelin::levels
