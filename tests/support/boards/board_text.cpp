/*
 * Translates between boards or actions and their short text form. Populate reads one word per
 * socket and ReadResident turns it into a resident without a view, which is then cloned into the
 * field; BoardText goes the other way through WordFor. Both walk the sockets in the same order, so
 * a board's text can be compared with the text it was made from.
 */
#include "support/boards/board_text.h"

#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "rules/residents/basic_cell.h"
#include "rules/residents/green_socket_block.h"
#include "rules/residents/jelly_cell.h"
#include "rules/residents/socket_blocks.h"
#include "rules/residents/teleport_socket_effect.h"
#include "rules/residents/time_bomb.h"
#include "rules/views/cell_view_factory.h"

namespace ovelin::test {
namespace {

using namespace rules;

Ref<ISocketResident> ReadResident(const std::string& word, int socketId) {
    if (word == "#") return MakeRef<SocketBlock>(socketId, nullptr);
    if (word == "##") return MakeRef<BombResistantSocketBlock>(socketId, nullptr);
    // One character is a player's id, so ids above 9 cannot be written: "10" goes on to the switch
    // and throws there. This must come before substr(1), which would leave std::stoi nothing to
    // read.
    if (word.size() == 1) return MakeRef<BasicCell>(std::stoi(word), socketId, nullptr, false);

    const int number = std::stoi(word.substr(1));
    switch (word.front()) {
        case 'z': return MakeRef<BasicCell>(number, socketId, nullptr, true);
        case 'b': return MakeRef<TimeBomb>(std::nullopt, socketId, nullptr, number);
        case 'j': return MakeRef<JellyCell>(socketId, nullptr, number);
        case '*': return MakeRef<GreenSocketBlock>(socketId, std::nullopt, number, nullptr);
        case 'T':
            return MakeRef<TeleportSocketEffect>(std::nullopt, socketId, nullptr,
                                                 static_cast<TeleportGroup>(number));
        default: throw std::invalid_argument("No resident is written " + word);
    }
}

std::string WordFor(const ISocketResident* resident) {
    if (!resident) return ".";
    if (const auto* cell = resident->As<BasicCell>()) {
        return fmt::format("{}{}", cell->IsSleeping() ? "z" : "", cell->OwnerId());
    }
    if (const auto* bomb = resident->As<TimeBomb>()) {
        return fmt::format("b{}", bomb->MovesBeforeExplosion());
    }
    if (const auto* jelly = resident->As<JellyCell>()) {
        return fmt::format("j{}", jelly->RandomSeed());
    }
    if (const auto* frost = resident->As<GreenSocketBlock>()) {
        return fmt::format("*{}", frost->Lifetime());
    }
    if (const auto* teleport = resident->As<TeleportSocketEffect>()) {
        return fmt::format("T{}", static_cast<int>(teleport->Group()));
    }
    // Whatever matched none of the checks above and is no SocketBlock is written as "##", so a new
    // kind of resident needs a check of its own before this line.
    return resident->As<SocketBlock>() ? "#" : "##";
}

} // namespace

void Populate(GameField& field, std::string_view board) {
    std::istringstream words{std::string(board)};
    std::string word;
    for (const int socketId : field.Sockets().SocketIds()) {
        if (!(words >> word)) break;
        // The resident just read serves as a pattern: it has no view, and its clone in the field
        // is the one that stays.
        if (word != ".") ReadResident(word, socketId)->CloneIn(field, field.CellViewFactory());
    }
    // Words are left over only when every socket has had one. By then the residents are already in
    // the field.
    if (words >> word) throw std::invalid_argument("The board has more words than sockets");

    // Links and actions both depend on the other residents, so they wait until the whole board is
    // filled.
    LinkTeleportsByGroup(field);
    field.CurrentPlayer().InvalidatePossibleActions(field, /*withoutDuplicates=*/true);
}

std::string BoardText(const GameField& field) {
    std::vector<std::string> words;
    for (const int socketId : field.Sockets().SocketIds()) {
        words.push_back(WordFor(field.TryGetResidentBySocket(socketId)));
    }
    return fmt::to_string(fmt::join(words, " "));
}

std::string ActionText(const GameAction& action) {
    if (const auto* use = action.As<UseAbilityFromInventoryAction>()) {
        return fmt::format("{}@{}", use->SlotId(), use->TargetSocketId());
    }
    // A jump from 3 to 5 gives "3", "", ">" and 5. An action that does not say whether it
    // reproduces is written as a jump.
    return fmt::format("{}{}{}{}", action.SourceSocketId().value(),
                       action.Is<MoveThroughTeleportAction>() ? "~" : "",
                       action.Reproduct().value_or(false) ? '+' : '>', action.TargetSocketId());
}

std::string ActionsText(std::span<const GameAction> actions) {
    std::vector<std::string> words;
    for (const GameAction& action : actions) words.push_back(ActionText(action));
    return fmt::to_string(fmt::join(words, " "));
}

} // namespace ovelin::test
