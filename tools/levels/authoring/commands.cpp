/*
 * Carries out the commands that turn level sketches into scene files and check them. A build opens
 * a sketch as a live draft, solves it, writes it out as text, loads that text again and proves it
 * by playing, and only then stores the scene with its goal record and preview. A check repeats the
 * proof on the stored scene and compares the files beside it. Levels are handled in parallel by
 * `Report`, so each job loads its scenes into a `Workbench` of its own. Varying stores candidates
 * in a work file, from which picking puts one back into the sketch and builds it.
 */
#include "levels/authoring/commands.h"

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include <fmt/format.h>

#include "engine/assets/json_codecs.h"
#include "engine/core/guid.h"
#include "engine/render/sprites/picture_file.h"
#include "levels/authoring/design/draft.h"
#include "levels/authoring/pictures/board_pictures.h"
#include "levels/authoring/variants/variant_generator.h"
#include "levels/authoring/variants/variant_loader.h"
#include "match/setup/level_check.h"

namespace ovelin::levels {
namespace {

namespace fs = std::filesystem;
using namespace rules;
using match::MatchRoot;

// Random games played per level when `Tries` is not set. If one game in 1000 were won by luck, 400
// games would show 0.4 wins on average and 2000 would show two.
constexpr int UsualTries = 400;
constexpr int HardTries = 2000;

/// Runs `job` for the levels side by side, and prints what each returns or throws, in order.
bool Report(const Commands::Levels& levels, std::ostream& out,
            const std::function<std::string(const LevelName&)>& job) {
    // A packaged task keeps either the result or the exception of its job for the matching future.
    // All tasks are added before the first worker starts, so the vector does not move while
    // threads read it. They refer to `job` and `levels`, which outlive them because the workers
    // are joined before this function returns.
    std::vector<std::packaged_task<std::string()>> tasks;
    std::vector<std::future<std::string>> results;
    for (const LevelName& level : levels)
        results.push_back(tasks.emplace_back([&job, &level] { return job(level); }).get_future());

    // Hands each index to exactly one worker. It is declared before the workers so that it still
    // exists while they are joined.
    std::atomic<std::size_t> next = 0;
    // `hardware_concurrency` may return 0 when the number is unknown; without the 1 no task would
    // ever run and the first `get` would wait forever.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t i = next++; i < tasks.size(); i = next++) tasks[i]();
        });
    }

    bool isWell = true;
    // Waits for the levels in the order given, so a slow first one holds back the lines of others
    // that are already done. `get` throws again here what the job threw on its worker, and the
    // loop goes on to the next level.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        std::string line;
        try {
            line = results[i].get();
        } catch (const std::exception& error) {
            line = fmt::format("FAILED: {}", error.what());
            isWell = false;
        }
        // An empty result prints nothing, which is how `Refresh` stays silent about levels that
        // went well.
        if (!line.empty()) out << fmt::format("{:<7} {}\n", levels[i].Short(), line) << std::flush;
    }
    return isWell;
}

// The draft keeps a reference to the scenes of `bench`, so the workbench has to outlive it.
Draft OpenSketch(Workbench& bench, const Project& project, const LevelName& name) {
    const fs::path file = project.SketchFile(name);
    return {bench, Sketch::Parse(ReadFile(file), file), name.Chapter()};
}

MatchRoot& OpenScene(Workbench& bench, const LevelName& name, const std::string& text) {
    bench.Load(name.ScenePath(), text);
    return match::CheckLevel(bench.GetScenes(), name.ScenePath());
}

/// The goal record and the preview of the open level, as they should be.
std::vector<std::pair<fs::path, std::string>> Companions(const Project& project,
                                                         const LevelName& name,
                                                         const MatchRoot& level) {
    // The rounds limit also stands in when neither limit applies; the last field of the record is
    // false then.
    const int limit = level.NeedLimitActions() ? level.ActionsLimit() : level.RoundsLimit();
    // Doubled braces come out as single ones. Either kind of limit goes into the same two fields:
    // a level limited to 12 rounds gets `"ActionsLimit": 12, "IsActionsLimited": true`. The enums
    // are written as numbers, so renumbering them would make stored records stale.
    const std::string goal = fmt::format(
        R"({{"GameGoal": {}, "GameMode": {}, "ActionsLimit": {}, "IsActionsLimited": {}}})",
        static_cast<int>(level.GameGoal()), static_cast<int>(level.GameMode()), limit,
        level.NeedLimitActions() || level.NeedLimitRounds());
    const BoardPictures pictures(level.GetWorld().GetScenes(), name.Chapter(),
                                 project.IconFolder());
    // `Build` and `Refresh` write this list and `Check` compares it, so a further file added here
    // is covered by all three.
    return {{project.GoalFile(name), goal + '\n'}, {project.PreviewFile(name), pictures.Preview()}};
}

// The texts have to be equal to the last character, and a missing file counts as stale.
void RequireFresh(const fs::path& file, const std::string& text) {
    if (!fs::exists(file) || ReadFile(file) != text)
        throw DataError(file.string() + " is stale: run `ovelin-levels refresh`");
}

/// The level's line of figures. Throws unless its hints win it without a long wait.
std::string Prove(const MatchRoot& level, int tries) {
    // Indexed by the enum values, so the order must follow the enums, and a new value needs its
    // word here.
    constexpr const char* modes[] = {"battle", "puzzle", "train"};
    constexpr const char* goals[] = {"eliminate", "paint", "score"};
    Trial trial(level);
    const std::string kind = fmt::format(
        "{:<6} {:<9} {:>2} sockets", modes[static_cast<int>(level.GameMode())],
        goals[static_cast<int>(level.GameGoal())], trial.NewGame()->Field().Sockets().Count());
    // A training level is not played, so its line ends with the number of sockets.
    if (level.GameMode() == GameMode::Train) return kind;

    const Playthrough hints = trial.PlayByHints();
    if (!hints.IsWon) throw DataError("the hints lose: " + Describe(hints.Record));
    // Searched positions stand for waiting time, and unlike seconds they do not depend on the
    // machine. A count equal to the limit still passes.
    if (hints.ReplyPositions > Trial::MostReplyPositions)
        throw DataError(fmt::format("the computer searches {} positions", hints.ReplyPositions));
    if (hints.HintPositions > Trial::MostHintPositions)
        throw DataError(fmt::format("a hint searches {} positions", hints.HintPositions));

    const int limit = level.NeedLimitActions() ? level.ActionsLimit() : level.RoundsLimit();
    // The random games run only here, after the checks above, so a level that fails costs none of
    // them. A luck of `3/400` means that 3 of 400 random games were won; a limit of 0 is shown as
    // `-`.
    return fmt::format("{}  limit {:>2}  won in {:>2}  luck {:>3}/{:<4}  positions {:>6}", kind,
                       limit > 0 ? std::to_string(limit) : "-", hints.Moves,
                       trial.CountRandomWins(tries), tries,
                       std::max(hints.ReplyPositions, hints.HintPositions));
}

int TriesFor(const LevelName& name) {
    return name.IsHard() ? HardTries : UsualTries;
}

// These are notes under the level's line and fail nothing, not even an idle part. The eight spaces
// match the column that `Report` leaves for the level's name.
std::string Remarks(MatchRoot& level, const Solution& solution, const SolverSettings& settings) {
    std::string text = "\n        " + Describe(solution.Hints.Record);
    if (level.NeedLimitRounds()) {
        text += fmt::format("  ({} endings, {}proven shortest)", solution.Endings,
                            solution.IsProvenShortest ? "" : "NOT ");
    }
    for (const std::string& part : FindIdleParts(level, solution, settings))
        text += "\n        IDLE: " + part;
    return text;
}

fs::path VariantsFile(const Project& project, const LevelName& name) {
    return project.WorkFile(name.ToString() + ".variants.json");
}

} // namespace

bool Commands::Build(const Levels& levels) const {
    const bool isWell = Report(levels, _out, [this](const auto& name) { return BuildOne(name); });
    // Runs once, after all workers are done, and also when some levels failed.
    WriteSceneList();
    return isWell;
}

std::string Commands::BuildOne(const LevelName& name) const {
    Workbench bench(_project.Root());
    const Draft draft = OpenSketch(bench, _project, name);
    const Sketch& sketch = draft.GetSketch();
    // Outside puzzles `CastPlayers` adds an enemy even without marks, so a single entry there
    // means that nobody else was cast. A puzzle may do with one player.
    if (draft.Level().PlayerDatas().size() < 2 && sketch.Level.GameMode != GameMode::Puzzle)
        throw DataError("the player has no cell");

    std::string remarks;
    if (sketch.Level.GameMode != GameMode::Train) {
        const SolverSettings settings{sketch.Options.MinMoves, sketch.Options.MaxMoves,
                                      sketch.Spare, Width};
        const Solution solution = Solve(draft.Level(), settings);
        if (!solution.Problem.empty()) throw DataError(solution.Problem);
        remarks = Remarks(draft.Level(), solution, settings);
    }

    // From here on it is the text that is judged, as the game will read it.
    const std::string text = draft.Text();
    const MatchRoot& level = OpenScene(bench, name, text);
    const std::string figures = Prove(level, Tries.value_or(TriesFor(name)));
    // The first write comes after every check, so a level that fails one keeps its earlier files.
    for (const auto& [file, content] : Companions(_project, name, level)) WriteFile(file, content);
    WriteFile(_project.SceneFile(name), text);
    return figures + remarks;
}

bool Commands::Refresh(const Levels& levels) const {
    WriteSceneList();
    return Report(levels, _out, [this](const LevelName& name) {
        // Reported, but not as a failure: the flag stays true, since nothing is thrown.
        if (!fs::exists(_project.SceneFile(name))) return "is not built yet";
        Workbench bench(_project.Root());
        const MatchRoot& level = OpenScene(bench, name, ReadFile(_project.SceneFile(name)));
        for (const auto& [file, text] : Companions(_project, name, level)) WriteFile(file, text);
        return "";
    });
}

bool Commands::Check(const Levels& levels) const {
    // The levels are reported before the scene list is compared, so one run shows both kinds of
    // trouble.
    const bool isWell = Report(levels, _out, [this](const auto& name) { return CheckOne(name); });
    if (ReadFile(_project.SceneListFile()) == _project.SceneListText()) return isWell;

    _out << "FAILED: the scene list is stale: run `ovelin-levels refresh`\n";
    return false;
}

// Starts from the stored scene and does not open the sketch, so an edit to the sketch since the
// last build goes unnoticed here.
std::string Commands::CheckOne(const LevelName& name) const {
    Workbench bench(_project.Root());
    const MatchRoot& level = OpenScene(bench, name, ReadFile(_project.SceneFile(name)));
    std::string figures = Prove(level, Tries.value_or(TriesFor(name)));
    for (const auto& [file, text] : Companions(_project, name, level)) RequireFresh(file, text);
    return figures;
}

void Commands::WriteSceneList() const {
    WriteFile(_project.SceneListFile(), _project.SceneListText());
}

void Commands::Vary(const LevelName& level, const VarySettings& settings) const {
    Workbench bench(_project.Root());
    Draft draft = OpenSketch(bench, _project, level);
    if (draft.GetSketch().Placements.empty()) throw DataError("The sketch has no `place:` line");

    VariantGenerator generator(draft, settings.Variants, settings.Seed, Width);
    _out << level.Short() << ": " << generator.Options().ToString() << ' ' << std::flush;
    using std::chrono::steady_clock;
    const auto start = steady_clock::now();
    // Prints a dot for each second. A step is not interrupted: after one that lasts three seconds,
    // the dots it delayed follow at once. With 0 seconds no step is made.
    for (int second = 1; second <= settings.Seconds; ++second) {
        while (steady_clock::now() - start < std::chrono::seconds(second)) generator.Step();
        _out << '.' << std::flush;
    }
    for (const auto& [outcome, count] : generator.Tally()) _out << "  " << outcome << ": " << count;
    _out << '\n';

    const std::vector<LevelVariant> variants = generator.Variants();
    WriteFile(VariantsFile(_project, level), ToJson(variants));
    int number = 0;
    for (const LevelVariant& variant : variants) {
        // Loading changes the editors of the open draft, and `Marks` reads them as they are now,
        // so each board shows its own variant. The printed numbers are those that `Pick` takes.
        VariantLoader(bench.GetScenes()).LoadVariant(variant.Data);
        _out << ++number << ") " << variant.Info << '\n'
             << draft.GetSketch().BoardWith(draft.Marks());
    }
}

bool Commands::Pick(const LevelName& level, int number) const {
    const fs::path file = VariantsFile(_project, level);
    const auto variants =
        FromJson<std::vector<LevelVariant>>(JsonView::Parse(ReadFile(file), file));
    // Checked before the sketch is touched. After a search that found nothing, each number is
    // refused.
    if (number < 1 || number > std::ssize(variants))
        throw DataError(fmt::format("{} has {} stored variants", level.Short(), variants.size()));

    Workbench bench(_project.Root());
    const Draft draft = OpenSketch(bench, _project, level);
    VariantLoader(bench.GetScenes()).LoadVariant(variants[number - 1].Data);
    // `Build` reads the sketch from its file again, so the chosen marks have to be written first.
    // They stay there even if the build fails.
    WriteFile(_project.SketchFile(level), draft.GetSketch().TextWith(draft.Marks()));
    return Build({level});
}

void Commands::Draw(const Levels& levels, bool withOverlay, const fs::path& png) const {
    Workbench bench(_project.Root());
    std::vector<std::string> pictures;
    for (const LevelName& name : levels) {
        try {
            // A sketch goes before the built scene, so edits show without a build. Either call
            // leaves the level in the workbench, where the pictures find it.
            if (fs::exists(_project.SketchFile(name))) OpenSketch(bench, _project, name);
            else OpenScene(bench, name, ReadFile(_project.SceneFile(name)));
        } catch (const DataError& error) {
            // These levels do not pass through `Report`, which would print the name, so it is
            // added to the message here.
            throw DataError(fmt::format("{}: {}", name.Short(), error.what()));
        }
        const BoardPictures board(bench.GetScenes(), name.Chapter(), _project.IconFolder());
        pictures.push_back(withOverlay ? board.Overlay() : board.Tile(name.Short()));
    }
    // The new GUID gives each run a work file of its own.
    SavePng(Rasterise(pictures, _project.WorkFile(NewGuid())), png);
    _out << png.string() << '\n';
}

} // namespace ovelin::levels
