#pragma once

#include <memory>

#include "engine/container/injected.h"
#include "engine/scene/component.h"

namespace ovelin::campaign {

class GameStatistics;

/// Can upload the statistics. The game never asks it to.
class StatisticsReporter final : public Component, public IInjected {
public:
    void Inject(Scope& scope) override;

    /// Does nothing without a network. A failed upload is logged.
    Routine ReportStatistics();
    bool IsReporting() const { return _isReporting; }

private:
    std::shared_ptr<GameStatistics> _gameStatistics;
    bool _isReporting = false;
};

} // namespace ovelin::campaign
