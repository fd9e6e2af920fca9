#pragma once

#include <string>
#include <vector>

#include "board/sockets/socket_view.h"
#include "levels/authoring/design/pebbles.h"
#include "levels/authoring/workbench.h"
#include "match/match_root.h"

namespace ovelin::levels {

/// A sketch made into a live level scene, whose editors may be changed before it is saved.
class Draft {
public:
    /// Throws `DataError`, also for sockets of which a player could not tell whether they touch.
    Draft(Workbench& bench, Sketch sketch, int chapter);

    const Sketch& GetSketch() const { return _sketch; }
    Scenes& GetScenes() const { return _scenes; }
    match::MatchRoot& Level() const { return *_level; }
    /// In the order of the sketch.
    const std::vector<board::SocketView*>& Sockets() const { return _sockets; }

    /// Derives the players and their targets from the editors as they are now.
    void CastPlayers();
    /// The marks that each socket has now.
    std::vector<std::string> Marks() const;
    std::string Text() const;

private:
    void Connect();

    Scenes& _scenes;
    Sketch _sketch;
    int _chapter;
    std::vector<Pebble> _pebbles;
    match::MatchRoot* _level = nullptr;
    std::vector<board::SocketView*> _sockets;
};

} // namespace ovelin::levels
