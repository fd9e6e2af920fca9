/*
 * Searches breadth first for the person's shortest wins, one `Layer` for each turn. A node stores
 * only the actions that lead to it, and its position is rebuilt by replaying them. `Expand` tries
 * the actions of one node and sorts the results into wins and positions to follow, where `Keep`
 * merges equal positions and lets the computer reply. `FindShortestWins` feeds each layer's nodes
 * to the next and stops after the first layer with a win.
 */
#include "levels/authoring/proof/shortest_wins.h"

#include <algorithm>
#include <unordered_map>

#include "rules/residents/basic_cell.h"
#include "rules/residents/green_socket_block.h"
#include "rules/residents/jelly_cell.h"
#include "rules/residents/time_bomb.h"

namespace ovelin::levels {
namespace {

using namespace rules;

struct Node {
    Line Actions;
    /// How many of the person's actions a record could not tell from another.
    int Doubts = 0;
    // Higher is more promising. It is taken after the computer's reply, if there is one.
    float Rank = 0;
    bool IsOver = false;
};

// Condenses a position into one number. `Keep` takes equal numbers for the same position, so
// whatever affects further play has to be added here.
class Fingerprint {
public:
    explicit Fingerprint(const GameField& field) {
        for (const int socketId : field.Sockets().SocketIds()) {
            // Marks where a socket begins, so that empty sockets count too and a resident's values
            // cannot pass for those of its neighbour.
            Add(-1);
            if (const auto* resident = field.TryGetResidentBySocket(socketId)) Add(*resident);
        }
        for (const Player& player : field.Players()) {
            Add(player.Id());
            for (const InventorySlot& slot : player.Inventory().Slots()) Add(slot.Count());
        }
    }

    std::uint64_t Value() const { return _value; }

private:
    void Add(int number) {
        constexpr std::uint64_t multiplier = 0x9E3779B97F4A7C15;
        // The cast keeps a negative number out of the upper half. Multiplying by an odd number and
        // folding the upper half down can both be undone, so differing values stay different when
        // the same number is added.
        _value = (_value ^ static_cast<std::uint32_t>(number)) * multiplier;
        _value ^= _value >> 32;
    }

    void Add(const ISocketResident& resident) {
        Add(static_cast<int>(resident.Kind()));
        if (const auto* cell = resident.As<BasicCell>()) {
            Add(cell->OwnerId());
            Add(cell->IsSleeping());
        } else if (const auto* bomb = resident.As<TimeBomb>()) {
            Add(bomb->MovesBeforeExplosion());
        } else if (const auto* frost = resident.As<GreenSocketBlock>()) {
            Add(frost->Lifetime());
        } else if (const auto* jelly = resident.As<JellyCell>()) {
            Add(jelly->RandomSeed());
            Add(jelly->IsRecovering());
            Add(jelly->ChosenSocketId().value_or(-1));
        }
    }

    std::uint64_t _value = 1;
};

/// The positions after one more move, each once.
class Layer {
public:
    Layer(Trial& trial, bool isLast)
        : _trial(trial), _hasComputer(trial.HasAwakeComputer()), _isLast(isLast) {}

    std::vector<Node> Nodes;
    std::vector<Node> Wins;

    // Tries every action from one node. An action that leaves the turn with the person is followed
    // at once by recursion, so a turn of several actions still counts as one move.
    void Expand(const Node& node) {
        const Ref<IGame> game = _trial.Replay(node.Actions);
        const GameField& field = game->Field();
        Player& person = field.CurrentPlayer();
        const Line actions(person.PossibleActions().begin(), person.PossibleActions().end());
        // The actions to try are copied before this, as the call renews the player's list.
        // `IsDoubtful` then counts in the list that keeps its duplicates.
        person.InvalidatePossibleActions(field, /*withoutDuplicates=*/false);

        for (const GameAction& action : actions) {
            const Ref<IGame> next = PositionAfter(*game, action);
            const bool keepsTurn = next->Field().CurrentAction() == field.CurrentAction();
            if (!keepsTurn && !IsWorthKeeping(*next)) continue;

            Node child{node.Actions, node.Doubts + (IsDoubtful(*game, action) ? 1 : 0)};
            child.Actions.push_back(action);
            if (keepsTurn) Expand(child);
            else if (_trial.IsWon(*next)) Wins.push_back(std::move(child));
            else Keep(std::move(child), next);
        }
    }

private:
    bool IsWorthKeeping(const IGame& game) const {
        if (game.IsOver()) return _trial.IsWon(game);
        // Only a bomb can still win for the person during the computer's turn.
        const bool mayWinInReply = _hasComputer && game.Field().IndependentCellsCount() > 0;
        // On the last move, or once this layer has a win, no further layer follows, so only
        // positions that may still be won in the reply matter.
        return mayWinInReply || (!_isLast && Wins.empty());
    }

    static bool IsDoubtful(const IGame& game, const GameAction& action) {
        if (!action.Reproduct().has_value()) return false;
        const SerializedMove move = SerializedMove::Of(action, 0, 0, 0);
        const auto fits = [&](const GameAction& other) {
            return other.TargetSocketId() == move.TargetSocketId &&
                   BestActionsCalculator::MoveIsEqualToAction(game, other, move);
        };
        // The action itself fits its own record, so only a second match makes it doubtful.
        return std::ranges::count_if(game.Field().CurrentPlayer().PossibleActions(), fits) > 1;
    }

    // Of equal positions the one with fewer doubts stays: after a node with 2, another with 2 is
    // dropped and one with 1 takes its place. They are compared before the computer's reply, which
    // spares replying to most repeats.
    void Keep(Node node, Ref<IGame> game) {
        const auto [place, isNew] =
            _places.try_emplace(Fingerprint(game->Field()).Value(), Nodes.size());
        // The index was reserved as the size of `Nodes`, so the slot must be added now; it is
        // filled at the end.
        if (isNew) Nodes.emplace_back();
        else if (node.Doubts >= Nodes[place->second].Doubts) return;

        if (_hasComputer) {
            game = _trial.Replay(node.Actions);
            _trial.Reply(*game, node.Actions);
            if (_trial.IsWon(*game)) Wins.push_back(node);
        }
        node.IsOver = game->IsOver();
        node.Rank = _trial.Rank(*game);
        Nodes[place->second] = std::move(node);
    }

    Trial& _trial;
    bool _hasComputer;
    bool _isLast;
    std::unordered_map<std::uint64_t, std::size_t> _places;
};

} // namespace

ShortestWins FindShortestWins(Trial& trial, int mostMoves, int width) {
    ShortestWins wins;
    std::vector<Node> nodes(1);
    while (wins.Lines.empty() && wins.Moves < mostMoves) {
        // Finished games go first, so that they take no places within `width`.
        std::erase_if(nodes, [](const Node& node) { return node.IsOver; });
        if (std::ssize(nodes) > width) {
            std::ranges::stable_sort(nodes, std::greater(), &Node::Rank);
            nodes.resize(width);
            wins.IsProven = false;
        }

        // Counted before the comparison: with `mostMoves` 3, the third layer is the last. Without
        // any nodes left the loop still counts on, so a failed search reports `mostMoves`.
        Layer layer(trial, /*isLast=*/++wins.Moves == mostMoves);
        for (const Node& node : nodes) layer.Expand(node);
        nodes = std::move(layer.Nodes);

        // Stable, so equal doubts keep the order of discovery and the result is repeatable.
        std::ranges::stable_sort(layer.Wins, {}, &Node::Doubts);
        for (Node& win : layer.Wins) wins.Lines.push_back(std::move(win.Actions));
    }
    return wins;
}

} // namespace ovelin::levels
