#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/disposable.h"
#include "rules/search/decision_tree.h"

namespace ovelin::rules {

struct SearchResult {
    std::vector<GameAction> Actions;
    /// What the search threw, in which case there are no actions.
    std::exception_ptr Error;
};

/// One search on a thread of its own. The game is cloned within the constructor and never touched
/// again, so it may change or end meanwhile. Use this object on the game's thread only.
class BackgroundSearch final : public IDisposable {
public:
    BackgroundSearch(std::unique_ptr<IDecisionTree> tree, IGame& game);
    /// For an answer that needed no search.
    explicit BackgroundSearch(SearchResult result) : _result(std::move(result)), _isDone(true) {}

    /// Stops the search and waits for its thread, which takes no longer than one position.
    /// The destructor does the same.
    void Dispose() override;

    /// Null until the search has ended. One that was stopped has no actions.
    const SearchResult* Result() const {
        return _isDone.load(std::memory_order_acquire) ? &_result : nullptr;
    }
    /// Blocks until the search has ended.
    const SearchResult& Wait();

private:
    void Run(std::stop_token stop);

    std::unique_ptr<IDecisionTree> _tree;
    Ref<IGame> _start;
    SearchResult _result;
    std::atomic<bool> _isDone = false;
    // Last, so that it is joined before anything that it uses is destroyed.
    std::jthread _worker;
};

} // namespace ovelin::rules
