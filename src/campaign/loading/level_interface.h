#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "campaign/loading/match_start_parameter.h"
#include "campaign/progress/level_data.h"
#include "engine/core/memory/counted.h"
#include "foundation/async/disposable.h"

namespace ovelin::rules {
class GameField;
}

namespace ovelin::campaign {

enum class MatchType { Singleplayer = 0, Multiplayer = 2 };

/// A loaded level scene being played. It owns the current match and replaces it on every restart.
class ILevel {
public:
    virtual ~ILevel() = default;

    /// Starts the first match; its field is on the board when this returns.
    virtual void Start(const MatchStartParameter& parameter) = 0;
    /// Whether a restart is under way.
    virtual bool IsLoading() const = 0;
    /// `gameStateOnRestart` is the field's state text at this moment, if the caller has one.
    virtual void Restart(MatchStartReason startReason,
                         const std::optional<std::string>& gameStateOnRestart) = 0;

    /// The field that the next restart after a failure begins from; without one, the scene's.
    virtual const Ref<rules::GameField>& InitialState() const = 0;
    virtual void SetInitialState(Ref<rules::GameField> field) = 0;
};

/// Opens the scope of a level whose scene is the active one. Disposing the result ends that scope.
struct LevelFactory
    : std::function<std::shared_ptr<foundation::Disposable<ILevel>>(MatchType, LevelDataPtr)> {
    using function::function;
};

} // namespace ovelin::campaign
