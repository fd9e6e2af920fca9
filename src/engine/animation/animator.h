#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip_playback.h"

namespace ovelin::engine {

/// Plays the clip of its current state, and changes state as its flags change; see
/// docs/animation.md. While it is not running it stands still. A state or flag that it does not
/// have is an `InvalidOperationError`.
class Animator final : public Component {
public:
    struct State {
        std::string Name;
        /// Without one, the state leaves everything where it is.
        std::shared_ptr<AnimationClip> Clip;

        void Fields(FieldList& fields) { fields.Add("Name", Name).Add("Clip", Clip); }
    };

    struct Transition {
        /// Empty for every state but `To`.
        std::string From;
        std::string To;
        /// It is taken while this flag equals `Is`; without a flag, at the end of the clip.
        std::string Flag;
        bool Is = true;
        /// Seconds for which the new clip eases over from the current pose.
        float Blend = 0;

        void Fields(FieldList& fields) {
            fields.Add("From", From).Add("To", To).Add("Flag", Flag).Add("Is", Is);
            fields.Add("Blend", Blend);
        }
    };

    bool GetFlag(std::string_view flag) const;
    void SetFlag(std::string_view flag, bool value);

    /// Enters a state at once; `normalizedTime` runs from 0 to 1 over its clip.
    void Play(std::string_view state, float normalizedTime = 0);
    /// Clears the flags and goes back to the first state.
    void Rebind();

    const std::string& CurrentState() const { return _states.at(_state).Name; }

    /// For the `CheckParts` of a component that drives it: throws `DataError` for the first flag
    /// or state that it lacks.
    void NeedFlags(std::initializer_list<std::string_view> flags) const;
    void NeedStates(std::initializer_list<std::string_view> states) const;

    void Fields(FieldList& fields) override;
    void Validate() const override;

protected:
    void OnAnimate() override;

private:
    bool HasState(std::string_view name) const;
    bool HasFlag(std::string_view name) const;
    void RequireFlag(std::string_view name) const;
    bool IsDue(const Transition& transition) const;
    void Enter(std::string_view name, float normalizedTime, float blendTime);

    std::vector<std::string> _flags;
    std::vector<State> _states;
    std::vector<Transition> _transitions;

    std::set<std::string, std::less<>> _raisedFlags;
    std::size_t _state = 0;
    bool _hasEntered = false;
    std::shared_ptr<ClipPlayback> _playback;
};

} // namespace ovelin::engine
