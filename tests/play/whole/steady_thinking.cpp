/*
 * Makes a computer opponent's search last a drawn number of frames, however fast the machine is.
 * Each new match gets its decision trees wrapped; a wrapped tree withholds its result until its
 * frames have passed, and the last of these frames in turn waits for the search. The search runs
 * on a thread of its own and meets the frames only in Thought.
 */
#include "play/whole/steady_thinking.h"

#include <condition_variable>
#include <future>
#include <mutex>

#include "match/match_root.h"

namespace ovelin::test {

using namespace rules;

BestActionsCalculator CalculatorOf(Scope& match, DecisionTreeFactory trees) {
    const auto level = match.Resolve<match::MatchRoot>();
    return {std::move(trees), *match.Resolve<PlayerDataProvider>(), level->SerializedMoves, *level};
}

/// Where one search and the frames meet.
class SteadyThinking::Thought {
public:
    explicit Thought(int frames) : _framesLeft(frames) {}

    /// On the search's thread.
    std::vector<GameAction> Think(IDecisionTree& tree, const IGame& start,
                                  const std::stop_token& stop) {
        // Only then has the thread handed over its result.
        _threadEnded.set_value_at_thread_exit();
        std::vector<GameAction> actions = tree.Search(start, stop);
        std::unique_lock lock(_mutex);
        // A search that is done early waits here for its frames. A request to stop also ends the
        // wait.
        _timePassed.wait(lock, stop, [this] { return _framesLeft == 0; });
        return actions;
    }

    /// Whether that was its last frame, in which case the search has ended.
    bool PassFrame() {
        // The lock lasts only for this statement. Held during the wait below, it would keep the
        // search from ever finishing. With three frames, two calls return false and the third one
        // waits.
        if (const std::scoped_lock lock(_mutex); --_framesLeft > 0) return false;
        _timePassed.notify_one();
        _end.wait();
        return true;
    }

private:
    std::mutex _mutex;
    std::condition_variable_any _timePassed;
    int _framesLeft;
    // Can be fulfilled once only, so a Thought serves a single search.
    std::promise<void> _threadEnded;
    std::future<void> _end = _threadEnded.get_future();
};

class SteadyThinking::Tree final : public IDecisionTree {
public:
    // Draws the length from 1 up to the most frames, so with a most of 1 it is 1 each time.
    Tree(std::unique_ptr<IDecisionTree> inner, SteadyThinking& pace)
        : _inner(std::move(inner)),
          _pace(pace),
          _thought(std::make_shared<Thought>(1 + pace._random.Next(pace._mostFrames))) {}

    Ref<IGame> Prepare(IGame& game) const override {
        Ref<IGame> start = _inner->Prepare(game);
        // Registered here and not on construction: for a tree that is never searched, the last
        // frame would wait forever.
        _pace._thoughts.push_back(_thought);
        return start;
    }
    std::vector<GameAction> Search(const IGame& start, std::stop_token stop) override {
        return _thought->Think(*_inner, start, stop);
    }
    std::int64_t PositionCount() const override { return _inner->PositionCount(); }

private:
    std::unique_ptr<IDecisionTree> _inner;
    SteadyThinking& _pace;
    std::shared_ptr<Thought> _thought;
};

void SteadyThinking::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    std::erase_if(_thoughts, [](const auto& thought) { return thought->PassFrame(); });
    // A match is wrapped once. Wrapping it in each frame would put pace upon pace.
    if (Scope* match = _findMatch(); match && match != _pacedMatch.lock().get()) Pace(*match);
}

void SteadyThinking::Pace(Scope& match) {
    _pacedMatch = Share(match);
    // Holds its own copy of the factory, so the original trees can still be made after the
    // calculator has been replaced.
    const auto pacedTrees = [this, trees = *match.Resolve<DecisionTreeFactory>()](int depth) {
        return std::make_unique<Tree>(trees(depth), *this);
    };
    *match.Resolve<BestActionsCalculator>() = CalculatorOf(match, pacedTrees);
}

} // namespace ovelin::test
