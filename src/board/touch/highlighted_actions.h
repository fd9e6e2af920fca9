#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "rules/actions/game_action.h"

namespace ovelin::board {

/// The actions whose targets are highlighted, one for each target socket.
class IHighlightedActions {
public:
    virtual ~IHighlightedActions() = default;

    /// Replaces an earlier action with the same target.
    virtual void Add(const rules::GameAction& action) = 0;
    virtual std::optional<rules::GameAction> Get(int targetSocketId) const = 0;
    /// The ids of the targets.
    virtual std::vector<int> All() const = 0;
    virtual void Clear() = 0;
};

class SpHighlightedActions final : public IHighlightedActions {
public:
    void Add(const rules::GameAction& action) override;
    std::optional<rules::GameAction> Get(int targetSocketId) const override;
    std::vector<int> All() const override;
    void Clear() override { _highlightedActions.clear(); }

private:
    std::map<int, rules::GameAction> _highlightedActions;
};

/// Lets a lesson withhold actions. Their targets stay highlighted, but `Get` gives nothing.
class TrainHighlightedActions final : public IHighlightedActions {
public:
    using Filter = std::function<bool(const rules::GameAction&)>;

    explicit TrainHighlightedActions(std::shared_ptr<SpHighlightedActions> inner)
        : _inner(std::move(inner)) {}

    /// Without a filter every action is available.
    void SetAvailableActionsFilter(Filter filter) { _filter = std::move(filter); }

    void Add(const rules::GameAction& action) override { _inner->Add(action); }
    std::optional<rules::GameAction> Get(int targetSocketId) const override;
    std::vector<int> All() const override { return _inner->All(); }
    void Clear() override { _inner->Clear(); }

private:
    std::shared_ptr<SpHighlightedActions> _inner;
    Filter _filter;
};

} // namespace ovelin::board
