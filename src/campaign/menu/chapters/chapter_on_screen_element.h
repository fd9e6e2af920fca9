#pragma once

#include <optional>

#include "campaign/progress/campaign_interface.h"
#include "engine/container/injected.h"
#include "engine/ui/image.h"
#include "rules/level/level_enums.h"

namespace ovelin::engine {
class RigHost;
}

namespace ovelin::campaign {

class ChapterLed;
class ChapterProgress;

/// A chapter's button, below the `ChapterSelectionScreen`.
class ChapterOnScreenElement final : public Component, public IInjected {
public:
    void CheckParts() const override;
    int ChapterNumber = 1;
    /// Shown while it is selected.
    Handle<SceneObject> Selection;
    Handle<ChapterLed> Led;
    Handle<ChapterProgress> Progress;
    /// The icon, and the cell that lives in it.
    Handle<engine::Image> Image;
    Handle<RigHost> Mascot;

    // The icon in each state.
    std::shared_ptr<Sprite> Open;
    std::shared_ptr<Sprite> OpenSelected;
    std::shared_ptr<Sprite> Gold;
    std::shared_ptr<Sprite> GoldSelected;
    std::shared_ptr<Sprite> Locked;

    // The goals, as this chapter's tiles show them.
    std::shared_ptr<Sprite> BattleElimination;
    std::shared_ptr<Sprite> BattleScore;
    std::shared_ptr<Sprite> Puzzle;

    bool IsSelected() const { return _isSelected; }
    bool IsOpen() const { return _isOpen; }
    const std::shared_ptr<Sprite>& SpriteOf(rules::GameGoal goal) const;

    /// Does nothing when it is locked or selected already. `fromStart` leaves out the strip's
    /// slide, and `levelToSelect` is a number in the chapter.
    void Select(bool fromStart, std::optional<int> levelToSelect);
    void Deselect() { SetSelected(false); }
    /// Shows the chapter as the campaign has it now.
    void Invalidate();

    void Inject(Scope& scope) override;
    void Fields(FieldList& fields) override;

private:
    void OnStart() override;
    void OnFrame() override;
    void SetSelected(bool isSelected);
    const std::shared_ptr<Sprite>& IconOf(ChapterState state) const;
    void AnimateMascot();

    std::shared_ptr<ICampaign> _campaign;
    bool _isSelected = false;
    bool _isOpen = false;
};

} // namespace ovelin::campaign
