#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/json_codecs.h"

namespace ovelin::campaign {

/// A level only ever moves down this list. `Reward` means completed.
enum class LevelState { Locked = 0, Open = 1, Reward = 2 };

EnumNames NamesOf(LevelState state);

/// The stored record of one level of the campaign, which its scene's path identifies.
class LevelData {
public:
    /// The chapter number and the number in chapter of a level outside the campaign.
    static constexpr int NoNumber = -1;

    LevelData() = default;
    /// The first level of a chapter begins open, and all others locked.
    LevelData(int chapterNumber, int numberInChapter, std::string scenePath, bool isHard);

    /// A record that belongs to no chapter.
    static std::shared_ptr<LevelData> StandAlone(std::string scenePath = {});

    int ChapterNumber() const { return _chapterNumber; }
    /// From 1.
    int NumberInChapter() const { return _numberInChapter; }
    const std::string& LevelPath() const { return _levelPath; }
    /// The scene's file name without its extension.
    const std::string& LevelName() const { return _levelName; }
    bool IsHard() const { return _isHard; }

    LevelState State() const { return _state; }
    void SetState(LevelState state) { _state = state; }
    bool IsCompleted() const { return _state == LevelState::Reward; }
    void UnlockIfLocked();
    void Complete() { _state = LevelState::Reward; }

    void SetHintIsUsed(int round) { _hintRounds.push_back(round); }
    bool WasHintOnRound(int round) const;

    void Fields(FieldList& fields);

private:
    int _chapterNumber = 0;
    std::vector<int> _hintRounds;
    bool _isHard = false;
    std::string _levelName;
    std::string _levelPath;
    int _numberInChapter = 0;
    LevelState _state = LevelState::Locked;
};

/// The campaign, its chapters and whoever plays or shows a level share one record.
using LevelDataPtr = std::shared_ptr<LevelData>;

} // namespace ovelin::campaign

template <>
struct ovelin::engine::JsonCodec<ovelin::campaign::LevelDataPtr> {
    using LevelData = campaign::LevelData;

    static void Read(const JsonView& json, campaign::LevelDataPtr& level,
                     const JsonContext& context) {
        level = std::make_shared<LevelData>(FromJson<LevelData>(json, context));
    }
    static void Write(JsonWriter& writer, const campaign::LevelDataPtr& level,
                      const JsonContext& context) {
        JsonCodec<LevelData>::Write(writer, *level, context);
    }
};
