#include "support/rules/stage.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "rules/views/view_component.h"

namespace ovelin::test {
namespace {

using namespace rules;

int IdOf(const Handle<ISocketView>& socket) {
    return static_cast<int>(socket->GetCenter().x);
}

template <class View>
std::string NamesOf(const std::vector<Handle<View>>& views) {
    std::string names;
    for (const auto& view : views) {
        if constexpr (std::same_as<View, SceneObject>) names += " " + view->Name;
        else names += " " + ObjectOf(view)->Name;
    }
    return names;
}

class StagedSocket final : public Component, public ISocketView {
public:
    StagedSocket(Stage& stage, int id) : _stage(Share(stage)), _id(id) {}

    Vec3 GetCenter() const override { return {_id, 0, 0}; }
    void TurnOnOccuppyHighlight(CellType type) override { _stage->PaintedSockets[_id] = type; }
    void TurnOffOccuppyHighlight() override { _stage->PaintedSockets.erase(_id); }

private:
    std::shared_ptr<Stage> _stage;
    int _id;
};

class StagedTeleport final : public Component, public ITeleportSocketView {};

/// Plays every resident but the teleport.
class StagedView final : public Component,
                         public ICellViewBase,
                         public IOvelinView,
                         public IBombCellView,
                         public IJellyView,
                         public ISocketFreezingView,
                         public ISocketBlockView,
                         public IBombResistantSocketBlockView {
public:
    StagedView(Stage& stage, std::string name, int socketId)
        : _stage(Share(stage)), _name(std::move(name)), _socketId(socketId) {}

    static StagedView& Create(Stage& stage, std::string_view kind, int socketId) {
        SceneObject& object = stage.CreateObject(kind, socketId);
        return object.AddComponent<StagedView>(stage, object.Name, socketId);
    }

    void Tremble() override { Write("Tremble"); }
    Routine FadeOut() override { return Vanish("FadeOut"); }
    Routine FadeIn(float alpha) override { return Play(fmt::format("FadeIn {}", alpha)); }
    float SetAlpha(float alpha) override { return std::exchange(_alpha, alpha); }

    Handle<IOvelinView> OriginatedCell() const override { return _offspring; }
    Routine MakeReproductionMove(Handle<ISocketView> target, int, bool, bool) override {
        _offspring = Create(*_stage, "cell", IdOf(target));
        return Play(fmt::format("MakeReproductionMove {}", IdOf(target)));
    }
    Routine MakeLongMove(Handle<ISocketView> target,
                         std::vector<Handle<ICellViewBase>> trembling) override {
        return Play(fmt::format("MakeLongMove {}{}", IdOf(target), NamesOf(trembling)));
    }
    Routine MoveThroughTeleport(Handle<ITeleportSocketView> entry, Handle<ITeleportSocketView> exit,
                                Handle<ISocketView> target) override {
        return Play(fmt::format("MoveThroughTeleport{} {}", NamesOf(std::vector{entry, exit}),
                                IdOf(target)));
    }
    Routine TransformToEnemyCell(Handle<ISocketView> attacker, int) override {
        _offspring = Create(*_stage, "convert", _socketId);
        // Gone before its routine ends: the hardest case for the rules.
        Object().Destroy();
        return Play(fmt::format("TransformToEnemyCell {}", IdOf(attacker)));
    }
    Routine ExplodeByBomb(Handle<IBombCellView>) override { return Vanish("ExplodeByBomb"); }
    void ApplyAppearPose() override { Write("ApplyAppearPose"); }
    Routine Appear(bool) override { return Appear(); }
    void Sleep() override { Write("Sleep"); }
    void WakeUp() override { Write("WakeUp"); }
    void PaintOn() override { Write("PaintOn"); }
    void PaintOff() override {}
    void TurnOffEmotion() override { Write("TurnOffEmotion"); }
    Routine HighlighMove() override { return Play("HighlighMove"); }
    void OnCantMove() override { Write("OnCantMove"); }

    void Tick(int fuse) override { Write(fmt::format("Tick {}", fuse)); }
    Routine Appear() override { return Play("Appear"); }
    Routine Explode(std::vector<Handle<SceneObject>> targets) override {
        return Vanish("Explode" + NamesOf(targets));
    }

    Handle<IJellyView> Marker() const override { return _marker; }
    Routine DevideTo(Vec3 destination) override {
        _marker = Create(*_stage, "jelly", static_cast<int>(destination.x));
        return Play(fmt::format("DevideTo {}", destination.x));
    }
    Routine Increase() override {
        _isGrown = true;
        return Play("Increase");
    }
    Routine DestroyMarker() override {
        DropMarker();
        return Play("DestroyMarker");
    }
    Routine StartRecovery(bool) override { return Play("StartRecovery"); }
    Routine Recover() override { return Play("Recover"); }

    Routine Melt(int lifetime) override { return Play(fmt::format("Melt {}", lifetime)); }
    Routine Break() override { return Vanish("Break"); }

private:
    void Write(std::string_view what) const { _stage->Write(fmt::format("{} {}", _name, what)); }

    void DropMarker() const {
        if (_marker && !_marker->_isGrown) _marker->Object().Destroy();
    }

    Routine Play(std::string what, bool vanishes = false) {
        Write(what);
        for (int frames = _stage->NextDuration(); frames > 0; --frames) WAIT(NextFrame());
        if (!vanishes || IsDestroyed()) co_return;
        DropMarker();
        Object().Destroy();
    }

    Routine Vanish(std::string what) { return Play(std::move(what), /*vanishes=*/true); }

    std::shared_ptr<Stage> _stage;
    std::string _name;
    int _socketId;
    float _alpha = 1;
    bool _isGrown = false;
    Handle<StagedView> _offspring;
    Handle<StagedView> _marker;
};

} // namespace

BoardShape Stage::WithViews(BoardShape shape) {
    for (SocketLayout& socket : shape) {
        SceneObject& object = World::Current().GetScenes().CreateObject("Socket");
        socket.View = object.AddComponent<StagedSocket>(*this, socket.Id);
    }
    return shape;
}

SceneObject& Stage::CreateObject(std::string_view kind, int socketId) {
    std::erase(_views, nullptr);
    Scenes& scenes = World::Current().GetScenes();
    return *_views.emplace_back(scenes.CreateObject(fmt::format("{}{}", kind, socketId)));
}

std::vector<SceneObject*> Stage::LivingViews() const {
    std::vector<SceneObject*> views;
    for (const auto& view : _views) {
        if (view) views.push_back(view.Get());
    }
    return views;
}

void Stage::DestroyViews() const {
    for (SceneObject* view : LivingViews()) view->DestroyNow();
}

Handle<IOvelinView> Stage::CreateBasicCellView(Socket socket, int) {
    return StagedView::Create(*this, "cell", IdOf(socket));
}

Handle<IBombCellView> Stage::CreateBombCellView(Socket socket, int) {
    return StagedView::Create(*this, "bomb", IdOf(socket));
}

Handle<ISocketFreezingView> Stage::CreateSocketFreezingView(Socket socket, int) {
    return StagedView::Create(*this, "frost", IdOf(socket));
}

Handle<ISocketBlockView> Stage::CreateSocketBlockView(Socket socket) {
    return StagedView::Create(*this, "block", IdOf(socket));
}

Handle<IBombResistantSocketBlockView> Stage::CreateBombResistantSocketBlockView(Socket socket) {
    return StagedView::Create(*this, "armour", IdOf(socket));
}

Handle<IJellyView> Stage::CreateJelly(Socket socket) {
    return StagedView::Create(*this, "jelly", IdOf(socket));
}

Handle<ITeleportSocketView> Stage::CreateTeleportView(Socket socket, TeleportGroup) {
    return CreateObject("teleport", IdOf(socket)).AddComponent<StagedTeleport>();
}

} // namespace ovelin::test
