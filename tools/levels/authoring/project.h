#pragma once

#include <compare>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ovelin::levels {

/// A level, such as "Part_1.1_Sleep_All/Level2". The order is that of the campaign.
struct LevelName {
    std::string Folder;
    std::string Name;

    std::string ToString() const { return Folder + '/' + Name; }
    /// As the scene list has it.
    std::string ScenePath() const { return "Assets/Levels/" + ToString() + ".scene"; }
    /// The name of its goal record and preview.
    std::string Key() const;
    /// Such as "1.1/2" or "2.6/3H".
    std::string Short() const;
    int Chapter() const;
    bool IsHard() const { return Name.ends_with("Hard"); }

    bool operator==(const LevelName&) const = default;
    std::strong_ordering operator<=>(const LevelName& other) const;
};

/// Where the files of levels lie in a working copy.
class Project {
public:
    explicit Project(std::filesystem::path root) : _root(std::move(root)) {}

    const std::filesystem::path& Root() const { return _root; }
    std::filesystem::path SketchFile(const LevelName& level) const;
    std::filesystem::path SceneFile(const LevelName& level) const;
    std::filesystem::path GoalFile(const LevelName& level) const;
    std::filesystem::path PreviewFile(const LevelName& level) const;
    std::filesystem::path SceneListFile() const { return _root / "Assets/SceneList.json"; }
    std::filesystem::path IconFolder() const { return _root / "tools/levels/icons"; }
    /// For what is not kept: variants, and pictures for the author.
    std::filesystem::path WorkFile(const std::string& name) const;

    /// The levels with a scene or a sketch that the patterns name, or all without a pattern.
    /// A pattern is a file's path, a short name, a folder ("1.1") or a chapter ("1").
    /// Throws `DataError` for one that names nothing.
    std::vector<LevelName> Find(const std::vector<std::string>& patterns) const;

    /// What the scene list should be: its other scenes, then every level's in order.
    std::string SceneListText() const;

private:
    std::filesystem::path _root;
};

/// Replaces the file in one step, and makes its folders. Throws when that fails.
void WriteFile(const std::filesystem::path& path, std::string_view text);

} // namespace ovelin::levels
