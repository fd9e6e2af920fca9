/*
 * Keeps the steps of one achievement in step with the preferences and the games service. A change
 * goes through `Report`, which stores the state as unreported, sends a percentage if there is a
 * service, and stores the state again once the answer comes. After sign-in, the stored state is
 * merged with the service's entry, and the flags tell whether something still has to be sent.
 */
#include "campaign/social/ovelin_achievement.h"

#include <algorithm>
#include <utility>

#include "campaign/stored_text.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/platform/preferences/preferences.h"

namespace ovelin::campaign {
namespace {

constexpr double FullPercent = 100;

std::string StorageKey(const std::string& id) {
    return "Ovelin_Achievement_State_" + id;
}

void Save(const std::string& id, const OvelinAchievementState& state) {
    Store().SetString(StorageKey(id), ToStoredJson(state));
}

/// Steps only grow: of what two running copies saved, the one further on holds.
PreferenceValue FurtherOn(const PreferenceValue& saved, const PreferenceValue& own) {
    const auto* savedText = std::get_if<std::string>(&saved);
    const auto* ownText = std::get_if<std::string>(&own);
    // The running copy's own value holds unless both are readable texts and the saved one is
    // strictly ahead: saved 7 against own 5 keeps 7, and a tie keeps own.
    if (!savedText || !ownText) return own;
    try {
        const auto step = [](const std::string& text) {
            return FromStoredJson<OvelinAchievementState>(text, "a saved achievement").CurrentStep;
        };
        return step(*savedText) > step(*ownText) ? saved : own;
    } catch (const DataError&) {
        return own;
    }
}

int WholeSteps(double percent, int maxStep) {
    // A percentage that was made from whole steps may fall a hair short of them.
    constexpr double RoundingAllowance = 1e-3;
    // Written as a negation so that NaN gives 0 as well. Above 100 percent the result is capped at
    // `maxStep`, and part steps are dropped: 50 percent of 5 steps is 2.
    if (!(percent > 0)) return 0;
    return static_cast<int>(std::min(percent / FullPercent, 1.0) * maxStep + RoundingAllowance);
}

} // namespace

double OvelinAchievementState::GetProgressInPercent() const {
    // The first branch also covers a `MaxStep` of 0, which would otherwise divide by zero, and
    // steps beyond the maximum.
    return Completed() ? FullPercent : FullPercent * CurrentStep / MaxStep;
}

void OvelinAchievementState::Fields(FieldList& fields) {
    fields.Add("CurrentStep", CurrentStep).Add("MaxStep", MaxStep);
    fields.Add("Reported", Reported).Add("ReportedCompletion", ReportedCompletion);
}

OvelinAchievement::OvelinAchievement(std::string id, int maxStep)
    : _id(std::move(id)), _maxStep(maxStep), _state(std::make_shared<OvelinAchievementState>()) {
    _state->MaxStep = maxStep;
    Store().SetMerge(StorageKey(_id), FurtherOn);
    ReadSavedState();
}

void OvelinAchievement::InitializeFromSavedOrReportedState(const ReportedAchievement* entry) {
    const bool isSaved = ReadSavedState();
    if (!entry) return;
    if (entry->Id != _id) {
        LogError("Achievements not matching {} != {}", entry->Id, _id);
        return;
    }

    const int savedStep = isSaved ? _state->CurrentStep : 0;
    _state->CurrentStep = std::max(savedStep, WholeSteps(entry->PercentCompleted, _maxStep));
    // With nothing saved, the step came from the service, so there is nothing to send back. A
    // saved change that was never confirmed stays unreported, unless the service already has the
    // achievement completed.
    _state->Reported = !isSaved || entry->IsCompleted || _state->Reported;
    _state->ReportedCompletion = entry->IsCompleted;
}

void OvelinAchievement::Increment(IGamesService* reportTo) {
    if (_state->Completed()) return;
    _state->Increment();
    Report(reportTo);
}

void OvelinAchievement::Set(int value, IGamesService* reportTo) {
    if (_state->Completed()) return;
    _state->CurrentStep = value;
    Report(reportTo);
}

void OvelinAchievement::Report(IGamesService* reportTo) {
    if (_state->ReportedCompletion || _state->CurrentStep == 0) return;
    LogInfo("Reporting {}", _id);
    // Stored as unreported before sending, so that if the program ends before the answer, the next
    // sign-in can send it again.
    _state->Reported = false;
    Save(_id, *_state);
    if (!reportTo) return;

    const double percent = _state->GetProgressInPercent();
    // The callback holds its own copy of the id and a share of the state, so it does not need this
    // object to be alive.
    reportTo->ReportProgress(
        _id, percent,
        [id = _id, state = _state, percent, wasCompleted = _state->Completed()](bool isSuccess) {
            LogInfo("Reported {} ({}/{} {:.1f}%) with state={}", id, state->CurrentStep,
                    state->MaxStep, percent, isSuccess);
            state->Reported = isSuccess;
            // Judged by the state when sent: an answer to a report of 9 out of 10 does not confirm
            // a tenth step made meanwhile.
            if (wasCompleted && isSuccess) state->ReportedCompletion = true;
            Save(id, *state);
        });
}

bool OvelinAchievement::ReadSavedState() {
    return ReadStoredText(StorageKey(_id), [this](const std::string& text) {
        const auto stored = FromStoredJson<OvelinAchievementState>(text, "the achievement " + _id);
        if (stored.CurrentStep < 0) throw DataError("its step is negative");
        *_state = stored;
        // The number of steps in the code wins over the stored one: 5 of 10 becomes 5 of 20 if the
        // achievement now has 20.
        _state->MaxStep = _maxStep;
    });
}

} // namespace ovelin::campaign
