#pragma once

#include "rules/level/level_variant.h"

namespace ovelin::rules {

/// How long a level may be played.
class IRoundsLimit {
public:
    virtual ~IRoundsLimit() = default;

    virtual int RoundsLimit() const = 0;
    virtual bool NeedLimitRounds() const = 0;
    virtual bool NeedLimitActions() const = 0;
    virtual int ActionsLimit() const = 0;
};

/// A copy of a level's limits, which a search may read when the level's scene is long gone.
class MoveLimits final : public IRoundsLimit {
public:
    explicit MoveLimits(const LevelVariant& level)
        : _roundsLimit(level.RoundsLimit),
          _actionsLimit(level.ActionsLimit),
          _needLimitRounds(level.NeedLimitRounds),
          _needLimitActions(level.NeedLimitActions) {}

    int RoundsLimit() const override { return _roundsLimit; }
    bool NeedLimitRounds() const override { return _needLimitRounds; }
    bool NeedLimitActions() const override { return _needLimitActions; }
    int ActionsLimit() const override { return _actionsLimit; }

    bool IsRoundPastLimit(int round) const { return _needLimitRounds && round > _roundsLimit; }
    bool IsActionPastLimit(int action) const { return _needLimitActions && action > _actionsLimit; }

private:
    int _roundsLimit;
    int _actionsLimit;
    bool _needLimitRounds;
    bool _needLimitActions;
};

} // namespace ovelin::rules
