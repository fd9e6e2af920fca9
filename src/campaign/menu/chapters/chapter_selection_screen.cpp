/*
 * Builds the tiles of the chapters that have a button and moves the strip from one chapter to
 * another. Start makes the tiles, then selects a button; the button calls back into
 * OnChapterSelected, which starts LoadLevelElements. There the strip slides away, the tiles are
 * switched, one is selected and the strip returns, all under a lock so that two switches never
 * move it at once. _isInitialized is set after the first of these, and InvalidateWhenInitialized
 * waits for it before it touches buttons and tiles.
 */
#include "campaign/menu/chapters/chapter_selection_screen.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "campaign/menu/chapters/chapter_on_screen_element.h"
#include "campaign/menu/chapters/progress_bar.h"
#include "campaign/menu/chapters/slide.h"
#include "campaign/menu/level_goal_data_repository.h"
#include "campaign/menu/main_screen.h"
#include "engine/container/scope.h"
#include "engine/core/error.h"
#include "engine/scene/world.h"
#include "engine/ui/layout/size_fitter.h"
#include "foundation/sounds/ovelin_sounds.h"
#include "foundation/tweens/tween.h"

namespace ovelin::campaign {
namespace {

namespace Tween = foundation::Tween;
using foundation::Ease;

constexpr std::size_t TilesPerFrame = 15;
constexpr float PauseBeforeFirstChapter = 0.01f;
constexpr float HiddenStripY = -297;
constexpr float StripSlideDuration = 0.2f;
constexpr int FramesToSettle = 3;
constexpr float PauseBeforeFill = 0.5f;
constexpr float FillDuration = 0.9f;

} // namespace

// The selected button has marked itself already, so only the others are deselected here. Calling
// Select on it again would do nothing.
void ChapterSelectionScreen::OnChapterSelected(const ChapterOnScreenElement& selected,
                                               bool fromStart, std::optional<int> levelToSelect) {
    for (const auto& button : _chapters) {
        if (button.Get() != &selected) button->Deselect();
    }
    StartCoroutine(LoadLevelElements(selected.ChapterNumber, fromStart, levelToSelect));
}

void ChapterSelectionScreen::Inject(Scope& scope) {
    _campaign = scope.Resolve<ICampaign>();
    _sounds = scope.Resolve<foundation::OvelinSounds>();
    _goalRepository = scope.Resolve<LevelGoalDataRepository>();
}

void ChapterSelectionScreen::Fields(FieldList& fields) {
    fields.Add("PetrisTransform", PetrisTransform).Add("ProgressBar", ProgressBar);
    fields.Add("NormalTile", NormalTile).Add("HardTile", HardTile);
}

void ChapterSelectionScreen::Validate() const {
    // CreateLevelElements dereferences both templates without a check of its own.
    if (!NormalTile || !HardTile) throw DataError("it needs a NormalTile and a HardTile");
}

void ChapterSelectionScreen::OnStart() {
    RequireInjected();
    StartCoroutine(Start());
}

Routine ChapterSelectionScreen::Start() {
    const auto buttons = Object().GetComponentsInChildren<ChapterOnScreenElement>();
    _chapters.assign(buttons.begin(), buttons.end());
    _mainScreen = GetWorld().GetScenes().FindComponent<MainScreen>();

    // Tiles come before the selection, since laying out a chapter and choosing its tile both
    // search _slides.
    WAIT(CreateLevelElements());
    // Returning from a level skips the search for the last open chapter; both ways pass fromStart
    // as true, so the strip does not slide.
    if (!TrySelectLastPlayedLevel()) WAIT(SelectLastOpenChapter(true));
    _sounds->PlayMusic("Lab");
}

Routine ChapterSelectionScreen::CreateLevelElements() {
    for (const auto& button : _chapters) {
        const ChapterPtr chapter = _campaign->TryGetChapter(button->ChapterNumber);
        if (!chapter) continue;

        int numberInLab = 0;
        for (const LevelDataPtr& level : chapter->GetLevels()) {
            // Spreads the work over frames: it waits at 0, 15, 30 tiles and so on, counted across
            // chapters.
            if (_slides.size() % TilesPerFrame == 0) WAIT(NextFrame());
            const Handle<Slide> slide = GetWorld()
                                            .GetScenes()
                                            .Instantiate(level->IsHard() ? *HardTile : *NormalTile,
                                                         &PetrisTransform->Object())
                                            .RequireComponent<Slide>();
            // Nothing waits between Instantiate and these fields, because the tile's OnStart
            // throws without a Level and writes NumberInLab as its text.
            slide->Object().Name = fmt::format("Tile{}.{}", button->ChapterNumber, ++numberInLab);
            slide->NumberInLab = numberInLab;
            slide->Level = level;
            slide->ChapterNumber = button->ChapterNumber;
            WAIT(ShowGoal(slide, button));
            _slides.push_back(slide);
        }
    }
    // The last tiles start before any of them is selected.
    WAIT(EndOfFrame());
}

// Takes the goal's record from the repository if it is there already, and otherwise requests it
// and waits. The handles are passed by value, so the routine keeps its own copies across that
// wait.
Routine ChapterSelectionScreen::ShowGoal(Handle<Slide> slide,
                                         Handle<ChapterOnScreenElement> button) {
    const std::string key = LevelKeyOf(*slide->Level);
    LevelGoalDataRepository::Record goalData;
    if (!_goalRepository->TryGetExisting(key, goalData)) {
        const auto request = _goalRepository->Get(key);
        WAIT(request->Token().WaitHandle());
        goalData = request->GetResult();
    }
    // Without a record the tile keeps the picture its template gave it, and the loading goes on.
    if (goalData) slide->Preview->Picture = button->SpriteOf(goalData->GameGoal);
    else LogError("Такого не должно быть =( levelGoalData == null )=");
}

bool ChapterSelectionScreen::TrySelectLastPlayedLevel() {
    const LevelDataPtr& level = _campaign->LastPlayedLevelInSession;
    // A null level matches no button, so a session in which nothing was played ends in the return
    // of false below.
    const auto button = std::ranges::find_if(_chapters, [&level](const auto& chapter) {
        return level && chapter->ChapterNumber == level->ChapterNumber() && chapter->IsOpen();
    });
    if (button == _chapters.end()) return false;
    (*button)->Select(true, level->NumberInChapter());
    return true;
}

Routine ChapterSelectionScreen::SelectLastOpenChapter(bool fromStart) {
    WAIT(Seconds(PauseBeforeFirstChapter));
    // Searches from the back: with open, open, locked, the second button is chosen.
    const auto button = std::find_if(_chapters.rbegin(), _chapters.rend(),
                                     [](const auto& chapter) { return chapter->IsOpen(); });
    if (button != _chapters.rend()) (*button)->Select(fromStart, std::nullopt);
    // A game without levels has nothing to lay out, and its menu must open all the same.
    else _isInitialized = true;
}

// Switches that pile up are merged by the counter. If B and C wait while A runs, it stands at 2;
// the first to wake lowers it to 1 and merely releases the lock, the next reaches 0 and does the
// work.
Routine ChapterSelectionScreen::LoadLevelElements(int chapterNumber, bool fromStart,
                                                  std::optional<int> levelToSelect) {
    const ChapterPtr chapter = _campaign->TryGetChapter(chapterNumber);
    if (!chapter) throw InvalidOperationError("Chapter not found");
    // Done before the wait, so the old slide leaves at once even if another switch still holds the
    // lock.
    _mainScreen->EjectSlide();

    ++_actionsCounter;
    WAIT(_enumeratorLock->Wait());
    if (--_actionsCounter == 0) {
        // Read only under the lock, when no other switch is moving the strip. A height taken in
        // mid-slide would become the place it returns to.
        const float shownY = PetrisTransform->AnchoredPosition().y;
        const float duration = fromStart ? 0 : StripSlideDuration;
        WAIT(SlideStripTo(HiddenStripY, duration));
        WAIT(LayOutTiles(chapterNumber));

        // An earlier fill may still be running, and both would write ProgressBar->Progress.
        _progressFill.Stop();
        _progressFill = StartCoroutine(FillProgressLine(chapter->CalculateProgress()));
        // Needs the finished layout, and happens before the strip returns so that the jump of the
        // scrollbar is over by then.
        TrySelectSlide(chapterNumber, levelToSelect);
        WAIT(SlideStripTo(shownY, duration));
        _isInitialized = true;
    }
    // Reached by skipped switches too; without it, those still waiting would never get their turn.
    _enumeratorLock->Release();
}

Routine ChapterSelectionScreen::LayOutTiles(int chapterNumber) {
    const Handle<SizeFitter> fitter = PetrisTransform->Object().RequireComponent<SizeFitter>();
    fitter->SetEnabled(true);
    for (const auto& slide : _slides) {
        // Or a tile that is still selected from an earlier visit would not show its level again.
        slide->Deselect();
        slide->Object().SetActive(slide->ChapterNumber == chapterNumber);
    }
    // The fitter gets three frame ends to size the strip to the newly active tiles before it is
    // switched off.
    for (int frame = 0; frame < FramesToSettle; ++frame) WAIT(EndOfFrame());
    fitter->SetEnabled(false);
}

Routine ChapterSelectionScreen::SlideStripTo(float y, float duration) {
    // The x is read anew at each step, so scrolling during the slide isn't undone.
    const auto move = [this](float to) {
        PetrisTransform->SetAnchoredPosition({PetrisTransform->AnchoredPosition().x, to});
    };
    const float from = PetrisTransform->AnchoredPosition().y;
    return Tween::F::Ease(duration, from, y, Ease::EaseInOutQuint, move).Iterate();
}

Routine ChapterSelectionScreen::FillProgressLine(float progress) {
    WAIT(Seconds(PauseBeforeFill));
    const auto fill = [this](float value) { ProgressBar->Progress = value; };
    // NaN is what a floating-point 0 / 0 gives; it would otherwise end up in the bar's width.
    const float to = std::isnan(progress) ? 0 : progress;
    // Starts from what the bar shows now, so going from a chapter at 0.8 to one at 0.3 runs it
    // backwards.
    WAIT(Tween::F::Ease(FillDuration, ProgressBar->Progress, to, Ease::EaseOutCubic, fill)
             .Iterate());
}

// Picks the requested level, else the chapter's first open one, else its last tile, as when all
// are completed.
void ChapterSelectionScreen::TrySelectSlide(int chapterNumber, std::optional<int> levelToSelect) {
    Slides slides;
    std::ranges::copy_if(_slides, std::back_inserter(slides),
                         [=](const auto& slide) { return slide->ChapterNumber == chapterNumber; });
    if (slides.empty()) return;

    auto chosen = std::ranges::find_if(slides, [=](const auto& slide) {
        // An empty levelToSelect equals no number, so the search falls through to the open levels.
        return slide->Level->NumberInChapter() == levelToSelect;
    });
    if (chosen == slides.end()) {
        chosen = std::ranges::find_if(
            slides, [](const auto& slide) { return slide->Level->State() == LevelState::Open; });
    }
    Slide& slide = chosen == slides.end() ? *slides.back() : **chosen;
    slide.Select();
    BringLastOpenSlideIntoView(slide);
}

// Centres the given tile on this screen by trying both ends of the scrollbar. If it lies 300 right
// of the middle at 0 and 900 left of it at 1, the travel is 1200 and the value 300 / 1200 = 0.25.
void ChapterSelectionScreen::BringLastOpenSlideIntoView(const Slide& slide) {
    Scrollbar& scrollbar = *_mainScreen->LevelsScrollbar;
    const auto offCenterAt = [&](float value) {
        scrollbar.SetValue(value);
        return slide.GetTransform().Position().x - GetTransform().Position().x;
    };

    // The tile moves in proportion to the scrollbar, so its two ends tell where the middle is.
    constexpr float LeastTravel = 1e-5f;
    const float atStart = offCenterAt(0);
    const float travel = atStart - offCenterAt(1);
    // A strip that hardly moves would mean dividing by about zero, so it stays at its start.
    scrollbar.SetValue(travel > LeastTravel ? atStart / travel : 0);
}

Routine ChapterSelectionScreen::InvalidateWhenInitialized() {
    while (!_isInitialized) WAIT(NextFrame());
    for (const auto& button : _chapters) button->Invalidate();
    for (const auto& slide : _slides) {
        const ChapterPtr chapter = _campaign->TryGetChapter(slide->ChapterNumber);
        // The campaign may hold a newer object for the same path. If it has none, the tile keeps
        // the level it had.
        if (const auto level = chapter ? (*chapter)[slide->Level->LevelPath()] : nullptr) {
            slide->Level = level;
        }
        slide->Invalidate();
        // Inserted again so that the main screen gets the refreshed level as well.
        if (slide->IsSelected()) _mainScreen->InsertSlide(*slide);
    }
}

} // namespace ovelin::campaign
