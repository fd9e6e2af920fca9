/*
 * Runs a decision tree on a worker thread and keeps its actions or its error for the thread that
 * owns the game.
 */
#include "rules/search/background_search.h"

namespace ovelin::rules {

// Members are initialised in the order of declaration, so the tree and the clone are ready before
// the worker starts.
BackgroundSearch::BackgroundSearch(std::unique_ptr<IDecisionTree> tree, IGame& game)
    : _tree(std::move(tree)),
      _start(_tree->Prepare(game)),
      _worker([this](std::stop_token stop) { Run(std::move(stop)); }) {}

void BackgroundSearch::Dispose() {
    _worker.request_stop();
    Wait();
}

const SearchResult& BackgroundSearch::Wait() {
    // The check allows repeated waits, and waits on a ready answer that never had a thread.
    if (_worker.joinable()) _worker.join();
    return _result;
}

void BackgroundSearch::Run(std::stop_token stop) {
    try {
        _result.Actions = _tree->Search(*_start, std::move(stop));
    } catch (...) {
        _result.Error = std::current_exception();
    }
    // Pairs with the acquire in `Result`: whoever reads true also sees the finished `_result`.
    _isDone.store(true, std::memory_order_release);
}

} // namespace ovelin::rules
