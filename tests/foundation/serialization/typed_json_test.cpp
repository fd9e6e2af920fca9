/*
 * Checks that objects of registered classes turn into JSON and come back as their own run-time
 * classes, and that unusable text or objects end in a readable error. Every object is an envelope
 * of a type name, its own fields and a list of nested envelopes, the last two held as JSON text
 * inside strings, so each level is escaped once more. The fixture registers its classes with the
 * factory before each test, and SerializeToJson and DeserializeFromJson then do the work.
 */
#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "foundation/serialization/typed_json.h"
#include "support/test_world.h"

namespace ovelin::test {
namespace {

using namespace foundation;
using testing::HasSubstr;

struct IAction {
    virtual ~IAction() = default;
};

/// Comes first among a class's bases, so that its `IAction` lies at another address.
struct Padding {
    virtual ~Padding() = default;
};

/// Knows nothing of JSON.
struct Move final : Padding, IAction {
    Move(int source, int target) : Source(source), Target(target) {}
    const int Source;
    const int Target;
};

// Move's members are const, so they cannot be filled in after construction. Of copies them into
// this form for writing, Fields names them, and Build constructs the Move from whatever the form
// then holds.
struct MoveForm {
    static MoveForm Of(const Move& move) { return {move.Source, move.Target}; }
    std::shared_ptr<Move> Build() const { return std::make_shared<Move>(Source, Target); }
    void Fields(FieldList& fields) {
        fields.Add("_sourceSocketId", Source).Add("_targetSocketId", Target);
    }

    int Source = 0;
    int Target = 0;
};

struct Use final : IAction {
    void Fields(FieldList& fields) { fields.Add("_slotId", Slot); }
    // One nested text is expected here even when Action is null, which is written as "". An empty
    // list is therefore an error for this class.
    void NestedFields(NestedFieldList& fields) { fields.Add(Action); }

    int Slot = 0;
    std::shared_ptr<const IAction> Action;
};

struct Actions {
    void Fields(FieldList&) {}
    void NestedFields(NestedFieldList& fields) { fields.AddElements(Items); }

    std::vector<std::shared_ptr<IAction>> Items;
};

enum class Kind { Action, Greeting = 5 };

EnumNames NamesOf(Kind) {
    return {{Kind::Action, "Action"}, {Kind::Greeting, "Greeting"}};
}

struct Message {
    void Fields(FieldList& fields) { fields.Add("Type", Type); }
    void NestedFields(NestedFieldList& fields) { fields.Add(Data); }

    Kind Type = Kind::Action;
    TypedObject Data;
};

// Builds an envelope by hand, so that a test can put wrong content into a well-formed shell.
// ToJson quotes and escapes both parts, and the doubled braces are fmt's way of writing single
// ones.
std::string Envelope(std::string_view name, std::string_view data,
                     const std::vector<std::string>& nested = {}) {
    return fmt::format(R"({{"TypeName":"{}","Data":{},"NonPrimitiveFieldsData":{}}})", name,
                       ToJson(std::string(data)), ToJson(nested));
}

struct TypedJson : testing::Test {
    // Naming IAction lets Move and Use be read where an IAction is asked for. Message is
    // registered without it, and the "is not a IAction" cases depend on that.
    TypedJson() {
        auto& factory = StaticSerializersFactory::Current();
        factory.RegisterThrough<Move, MoveForm, IAction>("Game.Move");
        factory.Register<Use, IAction>("Game.Use");
        factory.Register<Actions>("Game.IAction[]");
        factory.Register<Message>("Game.Message");
    }

    // Gives a chain four objects deep, Message to Actions to Use to Move, with a null second item
    // so that empty places in a list are covered too.
    static Message WrappedMove() {
        const auto use = std::make_shared<Use>();
        use->Slot = 2;
        use->Action = std::make_shared<Move>(3, 7);
        return {Kind::Greeting, std::make_shared<Actions>(Actions{{use, nullptr}})};
    }

    TestWorld Game;
};

TEST_F(TypedJson, WritesCompactEnvelopesByRunTimeClass) {
    const std::shared_ptr<IAction> move = std::make_shared<Move>(3, 7);
    // The pointer's static type is IAction, yet the name written is "Game.Move", and the fields
    // are right although IAction is not Move's first base.
    EXPECT_EQ(SerializeToJson(Message{Kind::Action, move}),
              R"({"TypeName":"Game.Message","Data":"{\"Type\":0}","NonPrimitiveFieldsData":[)"
              R"("{\"TypeName\":\"Game.Move\",)"
              R"(\"Data\":\"{\\\"_sourceSocketId\\\":3,\\\"_targetSocketId\\\":7}\",)"
              R"(\"NonPrimitiveFieldsData\":[]}"]})");
    EXPECT_EQ(SerializeToJson(Message{Kind::Greeting}),
              R"({"TypeName":"Game.Message","Data":"{\"Type\":5}","NonPrimitiveFieldsData":[""]})");
    EXPECT_EQ(SerializeToJson(*move), SerializeToJson(move));
}

TEST_F(TypedJson, ReadsNestedObjectsBackAsTheirOwnClasses) {
    const auto message = DeserializeFromJson<Message>(SerializeToJson(WrappedMove()));
    EXPECT_EQ(message->Type, Kind::Greeting);

    const auto& actions = message->Data.To<Actions>()->Items;
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[1], nullptr);
    // A cast to a reference throws std::bad_cast when the class is wrong, so the cast is itself a
    // check.
    const auto& use = dynamic_cast<const Use&>(*actions[0]);
    EXPECT_EQ(use.Slot, 2);
    EXPECT_EQ(dynamic_cast<const Move&>(*use.Action).Target, 7);
}

TEST_F(TypedJson, PassesOverWhatAClassDoesNotDeclare) {
    // Three things are off here and none is an error: "Old" is undeclared, Move declares no nested
    // objects for "junk", and "_sourceSocketId" is missing.
    const std::string text = Envelope("Game.Move", R"({"_targetSocketId":7,"Old":[]})", {"junk"});
    EXPECT_EQ(DeserializeFromJson<Move>(text)->Target, 7);
    EXPECT_EQ(DeserializeFromJson<Move>(""), nullptr);
}

TEST_F(TypedJson, SaysWhatIsWrongWithAText) {
    std::string deep;
    // The bound is inclusive, so the text ends up with MaxDepth + 1 envelopes around an empty
    // innermost text.
    for (int i = 0; i <= TypedJsonSerializer::MaxDepth; ++i) {
        deep = Envelope("Game.Use", "{}", {deep});
    }
    const struct {
        std::string Text;
        const char* Error;
    } cases[] = {
        {"[]", "object"},
        {R"({"TypeName":"Game.Use"})", "typed JSON"},
        {Envelope("System.Process", "{}"), "unknown type \"System.Process\""},
        {Envelope("Game.Use", "{}"), "expected 1 nested texts"},
        {Envelope("Game.Use", R"({"_slotId":"x"})", {""}), "Game.Use: _slotId"},
        {Envelope("Game.Use", R"({"_slotId":1e99})", {""}), "Game.Use: _slotId"},
        {Envelope("Game.Message", "{}", {""}), "Message is not a IAction"},
        {Envelope("Game.Use", "{}", {Envelope("Game.Message", "{}", {""})}), "is not a IAction"},
        {deep, "nested too deeply"},
    };
    for (const auto& damaged : cases) {
        EXPECT_THAT(ErrorOf([&] { DeserializeFromJson<IAction>(damaged.Text); }),
                    HasSubstr(damaged.Error));
    }
}

TEST_F(TypedJson, SurvivesAnyDamage) {
    const std::string whole = SerializeToJson(WrappedMove());
    // Starts at 1 because empty text is valid and reads as null. Every shorter piece of the whole
    // lacks at least its closing brace.
    for (std::size_t length = 1; length < whole.size(); ++length) {
        EXPECT_THROW(DeserializeFromJson<Message>(whole.substr(0, length)), DataError);
    }

    constexpr std::string_view Bytes = "\"\\{}[],:-e09\xFF";
    Random random(1);
    for (int i = 0; i < 3000; ++i) {
        std::string text = whole;
        const int at = random.Next(static_cast<int>(text.size()));
        // Swaps up to a few characters for one byte. A count of 0 inserts the byte, and replace
        // stops at the end of the text if fewer characters are left.
        text.replace(at, random.Next(4), 1, Bytes[random.Next(Bytes.size())]);
        try {
            // Damage may leave the text readable, so both outcomes pass: an object, or a DataError
            // with a message. Null would be wrong, since the text is never empty.
            EXPECT_NE(DeserializeFromJson<Message>(text), nullptr);
        } catch (const DataError& error) {
            EXPECT_STRNE(error.what(), "");
        }
    }
}

TEST_F(TypedJson, RefusesToWriteWhatItCouldNotRead) {
    EXPECT_THROW(SerializeToJson(TypedObject()), InvalidOperationError);
    EXPECT_THAT(ErrorOf([] { SerializeToJson(Padding()); }), HasSubstr("not registered"));

    // An object that holds itself has no end, so only the depth limit stops the writing.
    const auto endless = std::make_shared<Use>();
    endless->Action = endless;
    EXPECT_THAT(ErrorOf([&] { SerializeToJson(endless); }), HasSubstr("nested too deeply"));
    // Breaks the cycle, as the object would otherwise keep itself alive for good.
    endless->Action = nullptr;
}

TEST_F(TypedJson, GivesEachNameToOneClass) {
    auto& factory = StaticSerializersFactory::Current();
    const TypedJsonSerializer* first = &factory.Get(typeid(Message));
    factory.Register<Message>("Game.Message");
    EXPECT_EQ(&factory.Get(typeid(Message)), first);
    // Registering the same pair again keeps the existing serializer, but a second class may not
    // take a name in use.
    EXPECT_THROW(factory.Register<MoveForm>("Game.Message"), InvalidOperationError);
}

} // namespace
} // namespace ovelin::test
