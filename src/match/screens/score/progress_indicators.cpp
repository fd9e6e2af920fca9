/*
 * Keeps score labels in step with the field. Each concrete indicator chooses a plate, a parent and
 * a measure in its constructor and hands them to AddLabel; the base class then rewrites its labels
 * after each completed action. Counts are taken afresh from the field and not stored, so they
 * cannot drift. The measures hold references to players, which must outlive the indicator.
 */
#include "match/screens/score/progress_indicators.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/error.h"
#include "engine/scene/scene_object.h"
#include "match/match_root.h"
#include "rules/residents/basic_cell.h"

namespace ovelin::match {
namespace {

using rules::CellType;
using rules::Player;

/// Leaves a gap between the anchor and the plate.
constexpr Vec2 LabelPivot{-0.1f, 1};

const Player& LeaderOf(const rules::GameField& field) {
    return field.PlayerChain().GetPlayer(Player::LeadingId);
}

const Player& EnemyOf(const rules::GameField& field) {
    const auto isEnemy = [](const Player& player) { return player.Id() != Player::LeadingId; };
    const auto players = field.Players();
    // Counted before the search because with no enemy the search would return the end, which must
    // not be dereferenced, and with two it would quietly take the first.
    if (std::count_if(players.begin(), players.end(), isEnemy) != 1)
        throw InvalidOperationError("The progress indicator needs exactly one enemy");
    return *std::find_if(players.begin(), players.end(), isEnemy);
}

// Gives the plate that matches a type of cell. A type without a case throws, so a new one that is
// to be shown needs its plate named here.
std::string TemplateOf(CellType cellType) {
    switch (cellType) {
        case CellType::Good: return "GoodCellScoreItem";
        case CellType::Bad: return "BadCellScoreItem";
        case CellType::PuzzleBlue: return "PuzzleBlueScoreItem";
        case CellType::PuzzleYellow: return "PuzzleYellowScoreItem";
        case CellType::PuzzleGreen: return "PuzzleGreenScoreItem";
        default: throw ArgumentOutOfRangeError("cellType");
    }
}

} // namespace

ProgressIndicator::ProgressIndicator(const Services& services)
    : _field(services.Field),
      _lifetime(services.Lifetime),
      _subscription(
          services.Events.ActionCompleted.Subscribe([this](auto) { OnActionCompleted(); })) {
    // The subscription's callback captures this object, so it has to end with whichever goes
    // first, the shared lifetime or the indicator. It may thus be disposed twice.
    _lifetime->Add(_subscription);
}

void ProgressIndicator::OnActionCompleted() const {
    for (std::size_t i = 0; i < _labels.size(); ++i) {
        // A plate may be destroyed before the indicator is. It is skipped but keeps its place, so
        // the other labels' numbers do not shift.
        if (const auto& item = _labels[i].Item) item->ScoreLabel->SetText(GetProgressText(i));
    }
}

std::string ProgressIndicator::GetProgressText(std::size_t label) const {
    // A number without a label throws `std::out_of_range`, as does the default 0 before the first
    // AddLabel.
    const Measure& measure = _labels.at(label).Progress;
    // With five target sockets and seven cells, two of them on targets, a targets-only measure
    // gives "2/5". Counting all the cells against a goal of 5 gives "7/5", as the first number is
    // not capped.
    const auto counts = [&measure](const rules::BasicCell* cell) {
        return !measure.CountsTargetsOnly ||
               std::ranges::count(measure.Counted.TargetSocketIds(), cell->SocketId()) > 0;
    };
    const auto cells = _field->GetPlayerBasicCells(measure.Counted.Id());
    return fmt::format("{}/{}", std::ranges::count_if(cells, counts), measure.Goal);
}

ProgressIndicator::Measure ProgressIndicator::TargetsOf(const Player& player) {
    // The goal is the number of targets at this moment and stays fixed, while the cells are
    // compared with the player's current targets at each update.
    return {player, static_cast<int>(player.TargetSocketIds().size()), true};
}

void ProgressIndicator::AddLabel(const std::string& templateName, SceneObject& parent,
                                 cellviews::CellViewFactory& cellViews, int iconPlayerId,
                                 Measure measure) {
    ScoreItemView& item = ScoreItemView::Load(templateName, parent, LabelPivot, *_lifetime);
    item.AddIcon(cellViews, iconPlayerId);
    _labels.push_back({item, measure});
    // Fills the new label at once, since the event would do so only after the next action. It must
    // follow the push, because the text is looked up by position.
    OnActionCompleted();
}

ElliminateAllEnemiesProgressIndicator::ElliminateAllEnemiesProgressIndicator(
    SceneObject& parent, const Services& services)
    : ProgressIndicator(services) {
    const Player& enemy = EnemyOf(services.Field);
    // The goal of 0 makes the label count down: four enemy cells read "4/0", and the last one lost
    // gives "0/0".
    AddLabel(TemplateOf(CellType::Bad), parent, services.CellViews, enemy.Id(), {enemy, 0});
}

ExactScoreProgressIndicator::ExactScoreProgressIndicator(SceneObject& parent,
                                                         const Services& services,
                                                         const MatchRoot& matchRoot)
    : ProgressIndicator(services) {
    // The measure leaves its targets flag at false, so cells count wherever they stand. The goal
    // is read from the match once.
    AddLabel(TemplateOf(CellType::Good), parent, services.CellViews, LeaderOf(services.Field).Id(),
             {services.Field.PlayerChain().First(), matchRoot.CellsCountToGet()});
}

PaintBattleProgressIndicator::PaintBattleProgressIndicator(SceneObject& parent,
                                                           const Services& services)
    : ProgressIndicator(services) {
    const Player& leader = LeaderOf(services.Field);
    // Uses the general plate for any type of cell, so TemplateOf and its exception play no part
    // here.
    AddLabel("ScoreItem", parent, services.CellViews, leader.Id(), TargetsOf(leader));
}

PaintPuzzleProgressIndicator::PaintPuzzleProgressIndicator(std::span<SceneObject* const> anchors,
                                                           const Services& services)
    : ProgressIndicator(services) {
    const rules::PlayerChain& players = services.Field.PlayerChain();
    // Checked before anything is loaded, because the loop moves through the anchors without
    // looking for their end. Spare anchors stay empty.
    if (anchors.size() < players.Count()) throw ArgumentOutOfRangeError("anchors");
    auto anchor = anchors.begin();
    for (const Player& player : players.EnumerateFromFirst()) {
        // Takes the current anchor and then steps on, so the first player in the chain gets the
        // first anchor and label 0.
        AddLabel(TemplateOf(player.CellType()), **anchor++, services.CellViews, player.Id(),
                 TargetsOf(player));
    }
}

} // namespace ovelin::match
