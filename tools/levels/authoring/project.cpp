/*
 * Finds the levels of a working copy by walking its scene and sketch folders, and derives the
 * other paths and names of a level from its folder and file name. `Collect` fills a set ordered by
 * `LevelName`'s comparison, so a level with both a scene and a sketch appears once and results
 * come out in campaign order. `Find` narrows that set by patterns, and `SceneListText` merges it
 * into the existing list. Nothing is cached: each call reads the disk again.
 */
#include "levels/authoring/project.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <set>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/assets/json_codecs.h"
#include "engine/core/error.h"
#include "engine/core/guid.h"

namespace ovelin::levels {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view FolderPrefix = "Part_";
constexpr std::string_view Digits = "0123456789";
constexpr const char* SceneFolder = "Assets/Levels";
constexpr const char* SketchFolder = "tools/levels/sketches";

/// The first number in `text`, or 0.
int NumberIn(std::string_view text) {
    // Without a digit the whole text is removed, and `from_chars` leaves the 0 as it is.
    // "Level12Hard" gives 12.
    text.remove_prefix(std::min(text.find_first_of(Digits), text.size()));
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

// Adds to what `levels` already holds. A missing folder counts as empty, where the iterator would
// throw. The prefix is checked here because `Short` cuts it off unchecked.
void Collect(std::set<LevelName>& levels, const fs::path& folder, std::string_view extension) {
    if (!fs::exists(folder)) return;
    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
        const LevelName level{file.parent_path().filename(), file.stem()};
        if (file.extension() == extension && level.Folder.starts_with(FolderPrefix))
            levels.insert(level);
    }
}

// A path is compared without its extension, so a scene's and a sketch's name the same level. The
// separators keep "1" from naming "10.1/2" and "1.1" from naming "1.10/2"; "1.1/2" does not
// include "1.1/2H".
bool Names(const std::string& pattern, const LevelName& level) {
    const fs::path file = pattern;
    const std::string name = level.Short();
    return (file.parent_path().filename() == level.Folder && file.stem() == level.Name) ||
           name == pattern || name.starts_with(pattern + '/') || name.starts_with(pattern + '.');
}

} // namespace

// Keeps the extension: "Part_1.1_Sleep_All/Level2" becomes
// "AssetsLevelsPart_1.1_Sleep_AllLevel2.scene".
std::string LevelName::Key() const {
    std::string key = ScenePath();
    std::erase(key, '/');
    return key;
}

std::string LevelName::Short() const {
    const std::string part = Folder.substr(FolderPrefix.size());
    return fmt::format("{}/{}{}", part.substr(0, part.find('_')), NumberIn(Name),
                       IsHard() ? "H" : "");
}

int LevelName::Chapter() const {
    return NumberIn(Folder);
}

// Within a chapter the hard levels come after all others. Numbers go before names, so that Level2
// precedes Level10. The full name comes last because a set would otherwise drop one of two levels
// whose other ranks agree.
std::strong_ordering LevelName::operator<=>(const LevelName& other) const {
    const auto rank = [](const LevelName& level) {
        return std::tuple(level.Chapter(), level.IsHard(), level.Folder, NumberIn(level.Name),
                          level.Name);
    };
    return rank(*this) <=> rank(other);
}

fs::path Project::SketchFile(const LevelName& level) const {
    return _root / SketchFolder / (level.ToString() + ".sketch");
}

fs::path Project::SceneFile(const LevelName& level) const {
    return _root / level.ScenePath();
}

fs::path Project::GoalFile(const LevelName& level) const {
    return _root / "Assets/LevelGoals" / (level.Key() + ".json");
}

fs::path Project::PreviewFile(const LevelName& level) const {
    return _root / "Assets/LevelPreviews" / (level.Key() + ".svg");
}

fs::path Project::WorkFile(const std::string& name) const {
    return _root / "build/levels" / name;
}

std::vector<LevelName> Project::Find(const std::vector<std::string>& patterns) const {
    std::set<LevelName> all;
    Collect(all, _root / SceneFolder, ".scene");
    Collect(all, _root / SketchFolder, ".sketch");

    std::set<LevelName> found = patterns.empty() ? all : std::set<LevelName>();
    for (const std::string& pattern : patterns) {
        const auto isNamed = [&](const LevelName& level) { return Names(pattern, level); };
        if (std::ranges::none_of(all, isNamed))
            throw DataError(fmt::format("There is no level \"{}\"", pattern));
        // The set takes a level once even if several patterns name it.
        std::ranges::copy_if(all, std::inserter(found, found.end()), isNamed);
    }
    return {found.begin(), found.end()};
}

std::string Project::SceneListText() const {
    std::vector<std::string> entries;
    const JsonView list = JsonView::Parse(ReadFile(SceneListFile()), SceneListFile());
    for (const JsonView& entry : list.Items()) {
        // Entries of levels are dropped and listed anew from the disk, so deleted scenes vanish
        // and new ones appear. A level with only a sketch is not listed.
        if (!entry.AsString().starts_with(fmt::format("{}/{}", SceneFolder, FolderPrefix)))
            entries.push_back(ToJson(entry.AsString()));
    }

    std::set<LevelName> levels;
    Collect(levels, _root / SceneFolder, ".scene");
    for (const LevelName& level : levels) entries.push_back(ToJson(level.ScenePath()));
    return fmt::format("[\n  {}\n]\n", fmt::join(entries, ",\n  "));
}

void WriteFile(const fs::path& path, std::string_view text) {
    fs::create_directories(path.parent_path());
    // Lies beside the target, so the rename stays within one file system, and has a name of its
    // own, so that two writers do not share it.
    const fs::path unfinished = path.string() + '.' + NewGuid();
    std::ofstream file(unfinished, std::ios::binary);
    file << text;
    // Closing flushes the buffer, so a full disk may show only now. The check has to follow it and
    // precede the rename, which keeps the old file when writing fails.
    file.close();
    if (!file) throw std::runtime_error(path.string() + " cannot be written");
    fs::rename(unfinished, path);
}

} // namespace ovelin::levels
