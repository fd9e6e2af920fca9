/*
 * Loads, advances and saves the player's progress. Load reads the stored records, and
 * CreateChapters then groups the scenes into chapters, matching each level to its record by path.
 * Chapters and _levelsByPath share the same LevelData objects, so completing a level through its
 * chapter changes what Save writes. Since another running copy may write to the same key, its
 * progress is merged in before a save and again by the merge function given to the store.
 */
#include "campaign/progress/campaign.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

#include "campaign/social/social_behaviour.h"
#include "campaign/stored_text.h"
#include "engine/core/error.h"
#include "engine/platform/preferences/preferences.h"
#include "engine/scene/world.h"
#include "foundation/serialization/typed_json.h"

namespace ovelin::campaign {
namespace {

constexpr std::string_view ChapterMark = "Part_";
constexpr std::string_view LevelMark = "Level";

/// The path from the digit that first follows `mark` on.
std::optional<std::string_view> FindNumberAfter(std::string_view mark, std::string_view path) {
    // A mark without a digit after it is passed over: in "Levels/Part_2/Level3", the mark "Level"
    // first meets an "s", then the 3, and the result is "3". The result is a view into path and
    // must not outlive it.
    for (auto at = path.find(mark); at != std::string_view::npos; at = path.find(mark, at + 1)) {
        const std::string_view rest = path.substr(at + mark.size());
        if (!rest.empty() && std::isdigit(static_cast<unsigned char>(rest.front()))) return rest;
    }
    return std::nullopt;
}

bool IsMarkedHard(std::string_view fromNumber) {
    // For "12Hard.unity" the digits end at 2 and the rest starts with "Hard". For "12" nothing but
    // digits is found, and std::min turns npos into the size, without which substr would throw.
    const auto end = std::min(fromNumber.find_first_not_of("0123456789"), fromNumber.size());
    return fromNumber.substr(end).starts_with("Hard");
}

void RegisterStoredType() {
    foundation::StaticSerializersFactory::Current().Register<Campaign>(Campaign::StoredTypeName);
}

/// Why no game could have written the record: its level could never be played or never be
/// completed.
std::optional<std::string> WhyImpossible(const LevelData& level) {
    // A path without a chapter digit skips this test. With "Part_3" in the path and a stored
    // chapter of 2, 3 differs from 2 and the record is rejected.
    const auto chapter = FindNumberAfter(ChapterMark, level.LevelPath());
    if (chapter && level.ChapterNumber() != chapter->front() - '0')
        return fmt::format("its chapter is {}, which its path does not say", level.ChapterNumber());
    if (level.NumberInChapter() == 1 && level.State() == LevelState::Locked)
        return "it is the first of its chapter, and locked";
    return std::nullopt;
}

std::vector<std::string> ProblemsOf(const std::vector<LeftOutRecord>& records) {
    std::vector<std::string> problems;
    for (const auto& [path, reason] : records) {
        problems.push_back(fmt::format("the record of {} is left out: {}",
                                       path.empty() ? "a level that it does not name" : path,
                                       reason));
    }
    return problems;
}

} // namespace

std::shared_ptr<Campaign> Campaign::Load() {
    auto campaign = ReadStored();
    if (!campaign) campaign = std::make_shared<Campaign>();
    // The order matters: the chapters are matched against the records just read, and
    // OpenInPlaceOfLeftOut searches the chapters, which are empty before this call.
    campaign->CreateChapters();
    campaign->OpenInPlaceOfLeftOut();
    MergeSavesOf(campaign);
    return campaign;
}

std::shared_ptr<Campaign> Campaign::ReadStored() {
    RegisterStoredType();
    std::shared_ptr<Campaign> campaign;
    ReadStoredText(Key, [&campaign](const std::string& text) { campaign = Parse(text); });
    // The next Save writes the campaign without these records, so the text is handed on here
    // first, with a reason for each.
    if (campaign && !campaign->_levelsByPath.LeftOut.empty())
        KeepDamagedText(Key, ProblemsOf(campaign->_levelsByPath.LeftOut));
    return campaign;
}

std::shared_ptr<Campaign> Campaign::Parse(const std::string& text) {
    const auto stored = foundation::DeserializeFromJson<Campaign>(text);
    if (!stored) throw DataError("it is empty");
    std::vector<LeftOutRecord>& leftOut = stored->_levelsByPath.LeftOut;
    std::erase_if(stored->_levelsByPath.Levels, [&leftOut](const LevelDataPtr& level) {
        auto reason = WhyImpossible(*level);
        // Moving the string out leaves the optional engaged, so has_value below still tells that
        // there was a reason.
        if (reason) leftOut.push_back({level->LevelPath(), std::move(*reason)});
        return reason.has_value();
    });
    return stored;
}

void Campaign::MergeSavesOf(const std::shared_ptr<Campaign>& campaign) {
    // A write that failed stays pending, and goes out with the next one, of whatever key. Without
    // this, it would undo a level that the other copy has completed since.
    const auto merge = [weak = std::weak_ptr(campaign)](const PreferenceValue& saved,
                                                        const PreferenceValue& own) {
        const auto self = weak.lock();
        const auto* text = std::get_if<std::string>(&saved);
        if (!self || !text) return own;
        try {
            self->TakeProgressOf(*Parse(*text));
        } catch (const DataError&) {
            // Damaged: that of this copy replaces it.
            return own;
        }
        // Written afresh from the live campaign, which has just taken in the saved progress; the
        // text in own lacks it.
        return PreferenceValue(foundation::SerializeToJson(*self));
    };
    Store().SetMerge(Key, merge);
}

int Campaign::GetChapterNumber(const std::string& path) {
    const auto number = FindNumberAfter(ChapterMark, path);
    if (!number) throw DataError(fmt::format("{}: no digit follows \"{}\"", path, ChapterMark));
    // Only the first digit counts, so chapter numbers lie between 0 and 9.
    return number->front() - '0';
}

LevelDataPtr Campaign::TryGetNextLevel(const LevelData& level) const {
    const ChapterPtr chapter = FindChapter(level.ChapterNumber());
    return chapter ? chapter->Next(level.LevelPath()) : nullptr;
}

ChapterPtr Campaign::TryGetChapter(int chapterNumber) const {
    if (chapterNumber < 1 || chapterNumber > std::ssize(_chapters)) return nullptr;
    // Takes the number as a position in _chapters, which is sorted by number. The two agree as
    // long as the chapters run from 1 without a gap; FindChapter compares the numbers themselves.
    return _chapters[static_cast<std::size_t>(GetChapterIndexFromNumber(chapterNumber))];
}

// True also when there are no chapters.
bool Campaign::IsAllLevelsCompleted() const {
    return std::ranges::all_of(_chapters, [](const ChapterPtr& chapter) {
        return std::ranges::all_of(chapter->GetLevels(), &LevelData::IsCompleted);
    });
}

bool Campaign::IsChapterLocked(const Chapter& chapter) const {
    if (chapter.Number == 1) return false;
    const ChapterPtr previous = FindChapter(chapter.Number - 1);
    // State asks this method about the previous chapter in turn, down to chapter 1. So chapter 3
    // stays locked while chapter 1 is unfinished, even if the levels of chapter 2 are completed. A
    // missing previous chapter locks this one too.
    return !previous || previous->State() < ChapterState::BaseLevelCompleted;
}

void Campaign::CreateChapters() {
    // The map puts the chapters in order of number, while the scenes within each keep the order of
    // the build list.
    std::map<int, std::vector<std::string>> scenesByChapter;
    for (const std::string& path : World::Current().GetScenes().BuildList()) {
        if (path.find(ChapterMark) == std::string::npos) continue;
        scenesByChapter[GetChapterNumber(path)].push_back(path);
    }

    // Calling this again rebuilds the chapters but loses no progress, since the levels are found
    // again in _levelsByPath.
    _chapters.clear();
    for (const auto& [number, paths] : scenesByChapter) {
        _chapters.push_back(CreateChapter(number, paths));
    }
}

void Campaign::SetHintIsUsed(LevelData& level, int round) {
    level.SetHintIsUsed(round);
    Save();
}

void Campaign::CompleteLevel(const LevelData& level, bool reportAchievement) {
    const ChapterPtr chapter = FindChapter(level.ChapterNumber());
    if (!chapter) throw ArgumentOutOfRangeError("level");

    // So that what is reported, and the gold chapter's count, take in another running copy's
    // levels.
    TakeSavedProgress();
    // Read after the saved progress is taken in: a chapter that the other copy has already made
    // gold is gold here too, and is not counted a second time below.
    const ChapterState before = chapter->State();
    chapter->CompleteLevel(level.LevelPath());
    if (reportAchievement) ReportLevels(*chapter, level.IsHard());

    const ChapterState after = chapter->State();
    const ChapterPtr next = FindChapter(chapter->Number + 1);
    if (after == ChapterState::BaseLevelCompleted && next && !next->GetLevels().empty()) {
        next->GetLevels().front()->UnlockIfLocked();
    }
    if (before != ChapterState::Gold && after == ChapterState::Gold && SocialBehaviour) {
        SocialBehaviour->IncrementAchievement(&OvelinAchievementsList::OvelinLord);
    }
    Save();
}

void Campaign::SetPlayedAtLeastOnce() {
    _isFirstLaunch = false;
    Save();
}

void Campaign::ReceiveFeedback() {
    _hasFeedback = true;
    Save();
}

void Campaign::TakeSavedProgress() const {
    RegisterStoredType();
    // Reads the text again only when Refresh returns true.
    if (Store().Refresh(Key)) {
        if (const auto other = ReadStored()) TakeProgressOf(*other);
    }
}

void Campaign::Save() const {
    // Without this, the write below would replace levels that another copy has completed since the
    // last read.
    TakeSavedProgress();
    Store().SetString(Key, foundation::SerializeToJson(*this));
    Store().Flush();
}

void Campaign::Fields(FieldList& fields) {
    fields.Add("_isFirstLaunch", _isFirstLaunch).Add("_levelsByPath", _levelsByPath);
    fields.Add("_hasFeedback", _hasFeedback);
}

void Campaign::TakeProgressOf(const Campaign& other) const {
    const std::vector<LevelDataPtr>& levels = _levelsByPath.Levels;
    for (const LevelDataPtr& theirs : other._levelsByPath.Levels) {
        const auto own = std::ranges::find(levels, theirs->LevelPath(), &LevelData::LevelPath);
        // Takes the higher state, so progress is never lowered; this needs the values of
        // LevelState to rise with progress. Levels unknown to this campaign are passed over. The
        // method can be const because the vector holds pointers and only the levels behind them
        // change.
        if (own != levels.end()) (*own)->SetState(std::max((*own)->State(), theirs->State()));
    }
}

ChapterPtr Campaign::CreateChapter(int number, const std::vector<std::string>& scenePaths) {
    std::vector<LevelDataPtr> levels;
    int position = 0;
    for (const std::string& path : scenePaths) {
        // Counted before the test for a level, so other scenes take up a position too: after one
        // such scene, the chapter's first level gets position 2.
        ++position;
        const auto levelNumber = FindNumberAfter(LevelMark, path);
        if (!levelNumber) continue;

        const std::vector<LevelDataPtr>& records = _levelsByPath.Levels;
        const auto stored = std::ranges::find(records, path, &LevelData::LevelPath);
        if (stored != records.end()) {
            // A stored record is used as it is, with the position and hard mark it was saved with.
            levels.push_back(*stored);
        } else {
            levels.push_back(
                std::make_shared<LevelData>(number, position, path, IsMarkedHard(*levelNumber)));
            AddLevelData(levels.back());
        }
    }
    // The chapter keeps a plain pointer to this campaign, so its state must not be asked for once
    // the campaign is gone.
    return std::make_shared<Chapter>(number, std::move(levels), [this](const Chapter& chapter) {
        return IsChapterLocked(chapter);
    });
}

void Campaign::OpenInPlaceOfLeftOut() const {
    for (const LeftOutRecord& record : _levelsByPath.LeftOut) {
        // Each chapter is tried, since one that does not hold the path does nothing.
        for (const ChapterPtr& chapter : _chapters)
            chapter->OpenAsCompletedLevelsWould(record.LevelPath);
    }
}

ChapterPtr Campaign::FindChapter(int number) const {
    const auto chapter = std::ranges::find(_chapters, number, &Chapter::Number);
    return chapter == _chapters.end() ? nullptr : *chapter;
}

void Campaign::ReportLevels(const Chapter& chapter, bool areHard) const {
    if (!SocialBehaviour) return;
    if (areHard) {
        SocialBehaviour->SetAchievementStep(
            OvelinAchievementsList::ChapterHardLevelsCompeted(chapter.Number),
            chapter.GetHardLevelsProgress().Completed);
    } else {
        // The total is sent, not an increment, so completing the same level again reports the same
        // number.
        SocialBehaviour->SetAchievementStep(
            OvelinAchievementsList::ChapterBaseLevelsCompeted(chapter.Number),
            chapter.GetNormalLevelsProgress().Completed);
    }
}

} // namespace ovelin::campaign
