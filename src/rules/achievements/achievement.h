#pragma once

#include <typeindex>

#include "engine/core/namespace.h"

namespace ovelin::rules {

class IGame;

/// A feat within one game. Those that players collect belong to the campaign.
class IAchievement {
public:
    virtual ~IAchievement() = default;
    virtual bool AreConditionsMet() const = 0;
};

/// Whoever watches the game says when it is met.
class PerfectWin final : public IAchievement {
public:
    explicit PerfectWin(const IGame& /*game*/) {}

    bool AreConditionsMet() const override { return _areConditionsMet; }
    void SetConditionsMet(bool areMet) { _areConditionsMet = areMet; }

private:
    bool _areConditionsMet = false;
};

/// Whether the achievement of one class has been earned.
class AchievementInfo {
public:
    AchievementInfo(std::type_index type, bool isOpened) : IsOpened(isOpened), _type(type) {}

    bool IsOpened;

    std::type_index Type() const { return _type; }
    void Open() { IsOpened = true; }

private:
    std::type_index _type;
};

} // namespace ovelin::rules
