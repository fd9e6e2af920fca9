#pragma once

#include <functional>
#include <memory>

#include "campaign/loading/level_interface.h"
#include "engine/core/color.h"
#include "rules/field/game_field.h"

namespace ovelin::foundation {
class IMenuCamera;
}

namespace ovelin::match {

class HintState;
class LevelCounters;
class Match;

/// Opens the scope of a match, which starts it. Disposing the result ends the match.
struct MatchFactory : std::function<std::shared_ptr<foundation::Disposable<Match>>(
                          const campaign::MatchStartParameter&)> {
    using function::function;
};

/// A loaded level scene being played. It owns the current match, and replaces it behind a fade on
/// every restart: white after a victory, and otherwise black.
class Level final : public Shared, public campaign::ILevel, public IDisposable {
public:
    Level(std::shared_ptr<MatchFactory> matchFactory,
          std::shared_ptr<foundation::IMenuCamera> menuCamera,
          std::shared_ptr<const LevelCounters> counters, std::shared_ptr<HintState> hintState);

    void Start(const campaign::MatchStartParameter& parameter) override;
    bool IsLoading() const override { return _isLoading; }
    /// Does nothing during another restart.
    void Restart(campaign::MatchStartReason startReason,
                 const std::optional<std::string>& gameStateOnRestart) override;

    const Ref<rules::GameField>& InitialState() const override { return _initialState; }
    void SetInitialState(Ref<rules::GameField> field) override { _initialState = std::move(field); }

    void Dispose() override;

private:
    void StartRestart(campaign::MatchStartReason startReason, Color fadeColor);
    Routine RestartAsync(campaign::MatchStartReason startReason, Color fadeColor);
    void ReplaceMatch(campaign::MatchStartReason startReason);
    void EndMatch();

    std::shared_ptr<MatchFactory> _matchFactory;
    std::shared_ptr<foundation::IMenuCamera> _menuCamera;
    std::shared_ptr<const LevelCounters> _counters;
    std::shared_ptr<HintState> _hintState;
    DisposablePtr _matchLifetime;
    Ref<rules::GameField> _initialState;
    bool _isLoading = false;
};

} // namespace ovelin::match
