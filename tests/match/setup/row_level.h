#pragma once

#include <map>
#include <string>

#include <fmt/core.h>

#include "app/game.h"
#include "engine/assets/json_view.h"
#include "match/match_root.h"
#include "match/setup/level_check.h"
#include "support/game/test_game.h"

namespace ovelin::test {

/// A level on a row of seven sockets, written in pieces of JSON.
struct RowLevel {
    static constexpr const char* Path = "Assets/Levels/Row.scene";
    static constexpr const char* MyCell = R"("SocketWithOvelin": {"PlayerName": "Me"})";
    static constexpr const char* FoesCell = R"("SocketWithOvelin": {"PlayerName": "Foe"})";

    /// The members of the variant and of its two players, each followed by a comma.
    std::string Variant;
    std::string Me;
    std::string Foe;
    /// The editors by socket id. Unless they say otherwise, the players begin on 0 and 6.
    std::map<int, std::string> Editors;

    /// Loads and checks it in place of whatever was loaded. No frame passes, so no match begins.
    match::MatchRoot& LoadIn(TestWorld& world) const {
        app::RegisterGameComponents(world->GetComponentRegistry());
        Scenes& scenes = world->GetScenes();
        scenes.UnloadAll();
        scenes.Load(Path, JsonView::Parse(Text(), Path));
        return match::CheckLevel(scenes, Path);
    }

private:
    std::string Text() const {
        std::map<int, std::string> editors = Editors;
        editors.insert({{0, MyCell}, {6, FoesCell}});
        std::string sockets;
        for (const auto& [id, components] : editors) {
            sockets += fmt::format(
                R"({}{{"name": "{}", "children": [{{"name": "Socket View", "components": {{{}}}}}]}})",
                sockets.empty() ? "" : ",", id, components);
        }
        return fmt::format(R"({{"objects": [
            {{"template": "Level", "components": {{"MatchRoot": {{"SelectedVariant": {{
                {} "PlayerDatas": [{{{} "Name": "Me"}}, {{{} "Name": "Foe"}}]}}}}}}}},
            {{"template": "RowOfSeven", "children": [{}]}}]}})",
                           Variant, Me, Foe, sockets);
    }
};

} // namespace ovelin::test
