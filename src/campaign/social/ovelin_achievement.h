#pragma once

#include <memory>
#include <string>

#include "engine/assets/fields.h"
#include "engine/platform/desktop/games_service.h"

namespace ovelin::campaign {

struct OvelinAchievementState {
    int CurrentStep = 0;
    int MaxStep = 0;
    /// False while the service has not confirmed the last change.
    bool Reported = true;
    /// The service has confirmed the completed achievement.
    bool ReportedCompletion = false;

    bool Completed() const { return CurrentStep >= MaxStep; }
    double GetProgressInPercent() const;
    void Increment() { ++CurrentStep; }

    void Fields(FieldList& fields);
};

/// An achievement that is earned in steps. Every change is stored, and is also sent to the service
/// that it is given, which is null while the player is not signed in.
class OvelinAchievement {
public:
    /// Begins from its stored state.
    OvelinAchievement(std::string id, int maxStep);

    /// Its identifier at the games service.
    const std::string& Id() const { return _id; }
    const OvelinAchievementState& State() const { return *_state; }

    /// Keeps the better of the stored state and the service's entry, if it has one.
    void InitializeFromSavedOrReportedState(const ReportedAchievement* entry);

    // These three do nothing to a completed achievement.
    void Increment(IGamesService* reportTo);
    void Set(int value, IGamesService* reportTo);
    void Unlock(IGamesService* reportTo) { Set(_maxStep, reportTo); }

    void Report(IGamesService* reportTo);

private:
    bool ReadSavedState();

    std::string _id;
    int _maxStep;
    /// Shared with the reports that await an answer.
    std::shared_ptr<OvelinAchievementState> _state;
};

} // namespace ovelin::campaign
