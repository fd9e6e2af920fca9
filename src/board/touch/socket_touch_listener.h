#pragma once

#include <functional>
#include <memory>

#include "board/touch/touch_interfaces.h"
#include "engine/core/disposable.h"
#include "engine/scene/component.h"

namespace ovelin::foundation {
class IMatchCamera;
}

namespace ovelin::board {

/// Gives a `SocketTouchListener` its step in every frame.
class SocketTouchListenerView final : public Component {
public:
    std::function<void()> UpdateAction;

protected:
    void OnFrame() override {
        if (UpdateAction) UpdateAction();
    }
};

/// Finds the socket under each press and release, and hands the touch on unless it is blocked.
/// A release beside the board is nothing. It listens from its creation until it is disposed.
class SocketTouchListener final : public IDisposable {
public:
    SocketTouchListener(SceneObject& matchRoot, std::shared_ptr<ISocketTouchHandler> handler,
                        const foundation::IMatchCamera& matchCamera,
                        std::shared_ptr<ISocketTouchBlocker> blocker);

    void Dispose() override;

private:
    Handle<SocketTouchListenerView> _view;
};

} // namespace ovelin::board
