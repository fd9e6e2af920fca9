/*
 * Searches for levels by placing a sketch's editors at random and keeping the boards that pass
 * every test. Each Step restores the fixed editors, plans spots either afresh or from an earlier
 * solvable board, places them and has Judge name the outcome, which is tallied. Judge also feeds
 * the search, since boards with a win become leads for later plans. The draft's scene is shared by
 * all of this, so the placed editors stay on it until the next Step.
 */
#include "levels/authoring/variants/variant_generator.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/editors/socket_with_teleport.h"
#include "levels/authoring/design/marks.h"
#include "levels/authoring/variants/variant_loader.h"

namespace ovelin::levels {
namespace {

using namespace board;
using namespace rules;

/// A narrow search turns most boards down at a small part of the cost.
constexpr int GlanceWidth = 250;
constexpr int LeastTries = 200;
constexpr float FreshShare = 0.3f;
constexpr int LeadsCompared = 4;

GeneratorOptions OptionsOf(const Sketch& sketch, int variantsLimit) {
    GeneratorOptions options = sketch.Options;
    options.InfinityRounds = sketch.Level.GameGoal == GameGoal::GetScore;
    options.TargetPlayerName = sketch.Level.GameMode == GameMode::Puzzle ? "Blue" : "Player";
    options.VariantsLimit = variantsLimit;

    AdditionalCellsSettings& additions = options.AdditionalCellsSettings.emplace();
    for (const Sketch::Placement& placement : sketch.Placements) {
        // Only the first builder that the mark yields is used.
        const PrototypeBuilder mark = ReadMarks(placement.Mark).front();
        PrototypeBuilder& builder = additions.AddPrototypeBuilder(mark.Name(), mark.Type());
        builder = mark;
        // Set after the assignment above, which would overwrite it.
        builder.Count = placement.Count;
    }
    return options;
}

bool HasRoom(const SceneObject& socket, const PrototypeBuilder& builder) {
    if (*builder.Type().Type != typeid(SocketToOccupy))
        return !socket.GetComponent<ICellSocketEditor>();

    // A target that its owner already holds, or that nobody can ever hold, asks for nothing.
    const auto* cell = socket.GetComponent<BelongsToPlayer>();
    if (cell && cell->PlayerName == builder.GetFieldValue<std::string>("PlayerName")) return false;
    return !socket.GetComponent<SocketToOccupy>() && !socket.GetComponent<SocketHole>() &&
           !socket.GetComponent<SocketWithTeleport>() &&
           !socket.GetComponent<SocketWithBombResistantBlock>();
}

bool HasWantedCells(const GeneratorOptions& options, const LevelVariant& level,
                    const GameField& start) {
    std::map<std::string, int> counts;
    int total = 0;
    for (const PlayerData& player : level.PlayerDatas)
        total += counts[player.Name] =
            static_cast<int>(start.GetPlayerBasicCells(player.Id).size());

    if (options.Mode == SeekMode::FixedCellsCount) {
        return std::ranges::all_of(options.PlayersCellsCount, [&](const auto& wanted) {
            // A name that no player has is inserted with 0, so it passes only if 0 cells are
            // wanted.
            return counts[wanted.first] == wanted.second;
        });
    }
    // The target's cells minus those of all others together: 3 of 5 gives 2 * 3 - 5 = 1. A tie
    // gives 0 and fails both kinds of advantage.
    const int lead = 2 * counts[options.TargetPlayerName] - total;
    if (options.Direction == ScanDirection::TargetPlayerAdvantage && lead <= 0) return false;
    if (options.Direction == ScanDirection::EnemyAdvantage && lead >= 0) return false;
    return std::ranges::count(options.NumberOfCellsRange.Enumerate(), total) > 0;
}

/// Why the win is not of the kind that is asked for; empty when it is.
std::string FindFault(const GeneratorOptions& options, const Trial& trial, const Playthrough& win) {
    if (win.ReplyPositions > Trial::MostReplyPositions) return "slow computer";
    // The record holds the person's actions alone, so equal sizes mean that nobody else acted.
    if (options.NeedEnemyMove && win.Actions.size() == win.Record.size()) return "no enemy move";

    const Ref<IGame> end = trial.Replay(win.Actions);
    const auto slots = end->Field().PlayerChain().GetPlayer(Player::LeadingId).Inventory().Slots();
    const auto isLeft = [](const InventorySlot& slot) { return slot.Count() > 0; };
    return options.InventoryShouldBeEmpty && std::ranges::any_of(slots, isLeft) ? "abilities left"
                                                                                : "";
}

} // namespace

VariantGenerator::VariantGenerator(Draft& draft, int variantsLimit, int seed, int width)
    : _draft(draft),
      _options(OptionsOf(draft.GetSketch(), variantsLimit)),
      _width(width),
      _fixedEditors(VariantLoader(draft.GetScenes()).CreateVariantData()) {
    _random.Seed(seed);
}

void VariantGenerator::Step() {
    VariantLoader(_draft.GetScenes()).LoadVariant(_fixedEditors);
    // Without leads there is nothing to vary, so the plan is fresh; later that happens in about
    // three steps out of ten.
    const bool isFresh = _leads.empty() || _random.Value() < FreshShare;
    std::vector<Spot> spots = isFresh ? PlanAfresh() : PlanNearLead();

    // Runs in order and stops at the first spot that cannot be placed. Place also writes the
    // chosen socket and editor into the spot, so that a lead can repeat them.
    if (!std::ranges::all_of(spots, [this](Spot& spot) { return Place(spot); })) return;
    // A board seen before is neither judged nor tallied again.
    if (_seen.insert(_draft.Marks()).second) ++_tally[Judge(spots)];
}

std::vector<LevelVariant> VariantGenerator::Variants() const {
    std::vector<LevelVariant> variants;
    for (const Candidate& candidate : _candidates) variants.push_back(candidate.Variant);
    return variants;
}

std::vector<VariantGenerator::Spot> VariantGenerator::PlanAfresh() {
    std::vector<Spot> spots;
    const auto builders = _options.AdditionalCellsSettings.value().PrototypeBuilders();
    for (std::size_t kind = 0; kind < builders.size(); ++kind) {
        const std::vector<int> counts = builders[kind]->Count.Enumerate();
        // One spot for each editor of the kind, still without a socket, which leaves the choice to
        // Place.
        spots.insert(spots.end(), AnyOf(counts), Spot{kind});
    }
    return spots;
}

std::vector<VariantGenerator::Spot> VariantGenerator::PlanNearLead() {
    // The longest win among four random draws is taken, which favours hard boards without always
    // returning to the same one.
    const Lead* best = &AnyOf(_leads);
    for (int draw = 1; draw < LeadsCompared; ++draw) {
        const Lead& lead = AnyOf(_leads);
        if (lead.Moves > best->Moves) best = &lead;
    }

    std::vector<Spot> spots = best->Spots;
    if (spots.empty()) return spots;
    // Draws may hit the same spot twice, and a cleared spot may land on its old socket, so the
    // plan can change less than the number of draws suggests.
    for (int changes = _random.Range(1, 3); changes > 0; --changes) AnyOf(spots).Socket.reset();
    return spots;
}

bool VariantGenerator::Place(Spot& spot) {
    const Sketch& sketch = _draft.GetSketch();
    const auto builder = _options.AdditionalCellsSettings.value().PrototypeBuilders()[spot.Kind];
    const std::string& zones = sketch.Placements[spot.Kind].Zones;

    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < sketch.Sockets.size(); ++i) {
        const bool isInZone =
            zones.empty() || zones.find(sketch.Sockets[i].Zone) != std::string::npos;
        // An open spot accepts every index, because value_or then gives i itself. A spot fixed to
        // socket 7 accepts only 7, and fails if an earlier spot has taken the room there.
        if (isInZone && spot.Socket.value_or(i) == i &&
            HasRoom(_draft.Sockets()[i]->Object(), *builder))
            places.push_back(i);
    }
    if (places.empty()) return false;

    const std::size_t place = AnyOf(places);
    std::vector<Component*> editors;
    // Attaches an editor for every combination of field values; all but one are destroyed below.
    const LazySequence<Component*> next = builder->MakeEditors(_draft.Sockets()[place]->Object());
    while (const auto editor = next()) editors.push_back(*editor);

    // A kept spot reuses its Choice, which still means the same editor because the builder yields
    // its combinations in a fixed order.
    if (!spot.Socket) spot = {spot.Kind, place, _random.Next(static_cast<int>(editors.size()))};
    editors.erase(editors.begin() + spot.Choice);
    // Destroyed at once, since the next spot's HasRoom and the draft's marks look at what is on
    // the sockets.
    for (Component* unchosen : editors) unchosen->DestroyNow();
    return true;
}

// The tests run roughly from cheap to costly, and the first that fails gives the tally its name.
std::string VariantGenerator::Judge(const std::vector<Spot>& spots) {
    _draft.CastPlayers();
    match::MatchRoot& level = _draft.Level();
    if (level.PlayerDatas().empty()) return "no first move";
    const Ref<IGame> start = Trial(level).NewGame();
    if (start->Field().CurrentPlayer().PossibleActions().empty()) return "no first move";
    if (!HasWantedCells(_options, level.SelectedVariant, start->Field())) return "other cells";

    const Sketch& sketch = _draft.GetSketch();
    SolverSettings settings{_options.MinMoves, _options.MaxMoves, sketch.Spare, GlanceWidth};
    Solution solution = Solve(level, settings);
    // Recorded before the problem is looked at, so a board whose win will not do, for instance for
    // its length, still serves as a lead.
    if (solution.Moves > 0) _leads.push_back({spots, solution.Moves});
    if (!solution.Problem.empty()) return solution.Problem;

    const int tries = std::max(LeastTries, 4 * sketch.Luck);
    const int luckyWins = Trial(level).CountRandomWins(tries);
    // Turns down a board won at least once in Luck random games. With Luck 100 there are 400 tries
    // and 4 wins are too many; with Luck 10 there are 200 and the bound is 20.
    if (luckyWins * sketch.Luck >= tries) return "won by luck";
    if (!FindIdleParts(level, solution, settings).empty()) return "idle parts";

    settings.Width = _width;
    // Only a win that the glance could not prove shortest is worth the wide search. The new
    // solution may use other moves, so its idle parts are looked for again.
    if (!_options.InfinityRounds && !solution.IsProvenShortest) {
        solution = Solve(level, settings);
        if (!solution.Problem.empty()) return solution.Problem;
        if (!FindIdleParts(level, solution, settings).empty()) return "idle parts";
    }
    std::string fault = FindFault(_options, Trial(level), solution.Hints);
    if (!fault.empty()) return fault;

    // Copied after Solve, which has set the limit, record and hint depth on the level.
    LevelVariant variant = level.SelectedVariant;
    variant.Data = VariantLoader(_draft.GetScenes()).CreateVariantData();
    const std::string endings =
        _options.InfinityRounds
            ? ""
            : fmt::format("{}, {} endings",
                          solution.IsProvenShortest ? "" : " (not proven shortest)",
                          solution.Endings);
    variant.Info = fmt::format("{} moves{}, luck {}/{}: {}", solution.Hints.Moves, endings,
                               luckyWins, tries, Describe(solution.Hints.Record));
    _candidates.push_back({std::move(variant), solution.Hints.Moves, solution.Endings});
    std::ranges::stable_sort(_candidates, {}, [this](const Candidate& candidate) {
        // Longer wins come first in a level with a limit and shorter ones without; on equal moves,
        // fewer endings win. So 6 moves sort as -6, ahead of -5.
        return std::pair(_options.InfinityRounds ? candidate.Moves : -candidate.Moves,
                         candidate.Endings);
    });
    // One candidate is added per call, so dropping the last is enough. On a full tie the stable
    // sort leaves the newcomer behind, and it is the one to go.
    if (std::ssize(_candidates) > _options.VariantsLimit) _candidates.pop_back();
    return "good";
}

} // namespace ovelin::levels
