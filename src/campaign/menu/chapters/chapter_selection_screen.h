#pragma once

#include <optional>
#include <vector>

#include "campaign/progress/campaign_interface.h"
#include "engine/container/injected.h"
#include "engine/scene/object_template.h"
#include "engine/ui/rect_transform.h"
#include "foundation/async/enumerator_lock.h"

namespace ovelin::foundation {
class OvelinSounds;
}

namespace ovelin::campaign {

class ChapterOnScreenElement;
class LevelGoalDataRepository;
class MainScreen;
class ProgressBar;
class Slide;

/// The level browser: the chapters' buttons below it, and a strip with the selected chapter's
/// tiles. The tiles of all chapters are made once, and a switch only changes which are active.
class ChapterSelectionScreen final : public Component, public IInjected {
public:
    /// The strip: the content of a scroll view, with a `SizeFitter`.
    Handle<RectTransform> PetrisTransform;
    Handle<campaign::ProgressBar> ProgressBar;
    std::shared_ptr<ObjectTemplate> NormalTile;
    std::shared_ptr<ObjectTemplate> HardTile;

    /// Whether the first chapter has been laid out.
    bool Initialized() const { return _isInitialized; }

    /// Switches the strip to the button's chapter. Of the switches that have to wait for another,
    /// only the last is made.
    void OnChapterSelected(const ChapterOnScreenElement& selected, bool fromStart,
                           std::optional<int> levelToSelect);
    /// Shows what has changed in the campaign, as soon as it is initialized.
    void InvalidateLevels() { StartCoroutine(InvalidateWhenInitialized()); }

    void Inject(Scope& scope) override;
    void Fields(FieldList& fields) override;
    void Validate() const override;

private:
    using Slides = std::vector<Handle<Slide>>;

    void OnStart() override;
    Routine Start();
    Routine CreateLevelElements();
    Routine ShowGoal(Handle<Slide> slide, Handle<ChapterOnScreenElement> button);
    bool TrySelectLastPlayedLevel();
    Routine SelectLastOpenChapter(bool fromStart);
    Routine LoadLevelElements(int chapterNumber, bool fromStart, std::optional<int> levelToSelect);
    Routine LayOutTiles(int chapterNumber);
    Routine SlideStripTo(float y, float duration);
    Routine FillProgressLine(float progress);
    void TrySelectSlide(int chapterNumber, std::optional<int> levelToSelect);
    void BringLastOpenSlideIntoView(const Slide& slide);
    Routine InvalidateWhenInitialized();

    std::shared_ptr<ICampaign> _campaign;
    std::shared_ptr<foundation::OvelinSounds> _sounds;
    std::shared_ptr<LevelGoalDataRepository> _goalRepository;

    Handle<MainScreen> _mainScreen;
    std::vector<Handle<ChapterOnScreenElement>> _chapters;
    Slides _slides;
    std::shared_ptr<foundation::EnumeratorLock> _enumeratorLock =
        std::make_shared<foundation::EnumeratorLock>();
    /// The switches that wait for the lock.
    int _actionsCounter = 0;
    RoutineHandle _progressFill;
    bool _isInitialized = false;
};

} // namespace ovelin::campaign
