/*
 * Builds and updates the record of a single level. A level starts open or locked by its place in
 * its chapter, and the record also remembers the rounds on which a hint was used. `Fields` lists
 * the whole state by name.
 */
#include "campaign/progress/level_data.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace ovelin::campaign {

EnumNames NamesOf(LevelState /*state*/) {
    using enum LevelState;
    return {{Locked, "Locked"}, {Open, "Open"}, {Reward, "Reward"}};
}

// Members are initialised in the order the class declares them, so `_levelName` is cut from
// `scenePath` before `_levelPath` moves it away. Declaring those two the other way round would
// read a moved-from string.
LevelData::LevelData(int chapterNumber, int numberInChapter, std::string scenePath, bool isHard)
    : _chapterNumber(chapterNumber),
      _isHard(isHard),
      _levelName(std::filesystem::path(scenePath).stem()),
      _levelPath(std::move(scenePath)),
      _numberInChapter(numberInChapter),
      _state(numberInChapter == 1 ? LevelState::Open : LevelState::Locked) {}

std::shared_ptr<LevelData> LevelData::StandAlone(std::string scenePath) {
    return std::make_shared<LevelData>(NoNumber, NoNumber, std::move(scenePath), false);
}

void LevelData::UnlockIfLocked() {
    // A completed level stays `Reward`, so unlocking twice or late costs no progress.
    if (_state == LevelState::Locked) _state = LevelState::Open;
}

bool LevelData::WasHintOnRound(int round) const {
    return std::ranges::find(_hintRounds, round) != _hintRounds.end();
}

void LevelData::Fields(FieldList& fields) {
    fields.Add("_chapterNumber", _chapterNumber).Add("_hintRounds", _hintRounds);
    fields.Add("_isHard", _isHard).Add("_levelName", _levelName).Add("_levelPath", _levelPath);
    fields.Add("_numberInChapter", _numberInChapter).Add("_state", _state);
}

} // namespace ovelin::campaign
