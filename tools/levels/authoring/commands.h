#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "levels/authoring/project.h"
#include "levels/authoring/proof/solution.h"

namespace ovelin::levels {

struct VarySettings {
    int Seconds = 10;
    int Variants = 4;
    int Seed = 1;
};

/// What `ovelin-levels` does. Those that return a flag report on each level, go on after one that
/// fails, and tell whether all went well; the others throw.
class Commands {
public:
    using Levels = std::vector<LevelName>;

    Commands(Project project, std::ostream& out) : _project(std::move(project)), _out(out) {}

    /// How many positions after each move the search for a win follows.
    int Width = SolverSettings().Width;
    /// Of random play; without it, as many as each level's kind calls for.
    std::optional<int> Tries;

    /// Makes each sketch into a solved scene with its goal record and preview, and lists it.
    bool Build(const Levels& levels) const;
    /// Writes the goal records and previews of scenes as they are, and the scene list.
    bool Refresh(const Levels& levels) const;
    bool Check(const Levels& levels) const;

    /// Looks for good variants of a sketch, shows them and stores them.
    void Vary(const LevelName& level, const VarySettings& settings) const;
    /// Writes a stored variant, counted from 1, into the sketch and builds it.
    bool Pick(const LevelName& level, int number) const;

    /// Draws the levels for their author: each with its overlay, or as a contact sheet.
    void Draw(const Levels& levels, bool withOverlay, const std::filesystem::path& png) const;

private:
    std::string BuildOne(const LevelName& name) const;
    std::string CheckOne(const LevelName& name) const;
    void WriteSceneList() const;

    Project _project;
    std::ostream& _out;
};

} // namespace ovelin::levels
