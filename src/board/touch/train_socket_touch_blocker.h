#pragma once

#include <functional>
#include <memory>
#include <set>
#include <utility>

#include "board/touch/touch_interfaces.h"
#include "rules/field/game_field.h"

namespace ovelin::board {

enum class TouchType { Up = 0, Down = 1 };

/// Lets a lesson restrict the sockets that may be touched, and remembers the touches that passed.
class TrainSocketTouchBlocker final : public ISocketTouchBlocker {
public:
    using Filter = std::function<bool(int socketId, const rules::GameField&)>;

    /// The id under which a press beside the board is remembered. No filter refuses one.
    static constexpr int NoSocket = -1;

    /// What `inner` refuses stays refused.
    TrainSocketTouchBlocker(rules::GameField& gameField, std::shared_ptr<ISocketTouchBlocker> inner)
        : _gameField(gameField), _inner(std::move(inner)) {}

    bool IsTouchDownBlocked(std::optional<int> socketId) override;
    bool IsTouchUpBlocked(int socketId) override;

    /// Without a filter every socket is allowed.
    void SetAllowedSocketsFilter(Filter filter) { _filter = std::move(filter); }

    bool IsTouched(int socketId, TouchType type) const {
        return _touches.contains({socketId, type});
    }
    /// Forgets the touches, and keeps the filter.
    void ClearAllowedSockets() { _touches.clear(); }

private:
    bool TryAdmit(std::optional<int> socketId, TouchType type);

    Ref<rules::GameField> _gameField;
    std::shared_ptr<ISocketTouchBlocker> _inner;
    Filter _filter;
    std::set<std::pair<int, TouchType>> _touches;
};

} // namespace ovelin::board
