#include "engine/render/meshes/lightning_bolt.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <fmt/core.h>

#include "engine/core/context.h"
#include "engine/core/error.h"
#include "engine/core/plane.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprites/sprite.h"
#include "engine/scene/scene_object.h"

namespace ovelin::engine {
namespace {

/// As shares of the trunk's width.
constexpr float CoreWidth = 0.6f;
constexpr float GlowWidth = 2.4f;

/// Seconds: far shorter than any frame, and far longer than the intervals, down towards none, that
/// would number the strikes past what a counter holds.
constexpr float ShortestStrikeInterval = 0.001f;
constexpr float MostKinksPerLeg = 64;
/// How much of its length a kink may give to, or take from, the next.
constexpr float KinkSlack = 0.3f;
constexpr int ForkKinks = 2;
constexpr float ForkThinning = 0.6f;
constexpr float ForkSpread = 1.1f;

/// Keeps the strikes of different bolts from ever sharing a seed.
constexpr std::int64_t SeedsPerBolt = std::int64_t{1} << 32;

/// The halves of a round picture cap the ends, and its middle column is stretched between them.
void AddCapsule(DrawList& list, const Sprite* sprite, Vec2 from, Vec2 to, float width, Color tint) {
    if (from == to) return;
    const Vec2 along = glm::normalize(to - from) * (width / 2);
    const Vec2 side = LeftOf(along);
    const Vertex vertices[] = {
        {from - along - side, {0, 0}, tint}, {from - along + side, {0, 1}, tint},
        {from - side, {0.5f, 0}, tint},      {from + side, {0.5f, 1}, tint},
        {to - side, {0.5f, 0}, tint},        {to + side, {0.5f, 1}, tint},
        {to + along - side, {1, 0}, tint},   {to + along + side, {1, 1}, tint},
    };
    static constexpr int Strip[] = {0, 1, 2, 1, 2, 3, 2, 3, 4, 3, 4, 5, 4, 5, 6, 5, 6, 7};
    list.AddTriangles(sprite, vertices, Strip);
}

} // namespace

bool LightningBolt::IsSeenBy(const Camera* camera) const {
    return Renderer::IsSeenBy(camera) && (!ViewCamera || ViewCamera.Get() == camera);
}

void LightningBolt::Draw(DrawList& list) {
    // The shape follows from the time alone, so drawing takes no numbers from the game's generator.
    const auto strike =
        static_cast<std::int64_t>(Context::Current().GetClock().Time / StrikeInterval);
    Random random(Serial() * SeedsPerBolt + strike);
    const float width = random.Range(TrunkWidth.x, TrunkWidth.y);

    _strokes.clear();
    std::optional<Vec2> previous;
    for (const Handle<SceneObject>& stop : Path) {
        if (!stop) continue;
        const Vec2 place(stop->GetTransform().Position());
        if (previous && *previous != place) AddTrunk({*previous, place, width}, random);
        previous = place;
    }

    list.SetTransform(Mat4(1));
    for (const Stroke& stroke : _strokes) {
        AddCapsule(list, GlowSprite.get(), stroke.From, stroke.To, stroke.Width * GlowWidth,
                   GlowColor);
    }
    for (const Stroke& stroke : _strokes) {
        AddCapsule(list, CoreSprite.get(), stroke.From, stroke.To, stroke.Width * CoreWidth,
                   CoreColor);
    }
}

void LightningBolt::AddTrunk(const Stroke& leg, Random& random) {
    const Vec2 span = leg.To - leg.From;
    const float kinks =
        std::clamp(std::ceil(glm::length(span) / KinkLength), 2.0f, MostKinksPerLeg);
    const Vec2 side = LeftOf(glm::normalize(span));

    Vec2 from = leg.From;
    for (int i = 1; i < static_cast<int>(kinks); ++i) {
        const float along = (static_cast<float>(i) + random.Range(-KinkSlack, KinkSlack)) / kinks;
        const Vec2 to = leg.From + span * along + side * random.Range(-Jitter, Jitter);
        const Stroke kink{std::exchange(from, to), to, leg.Width};
        _strokes.push_back(kink);
        if (random.Value() < Forkiness) AddFork(kink, random);
    }
    _strokes.push_back({from, leg.To, leg.Width});
}

void LightningBolt::AddFork(const Stroke& kink, Random& random) {
    Stroke twig = kink;
    for (int i = 0; i < ForkKinks; ++i) {
        const Vec2 ahead = twig.To - twig.From;
        const Vec2 turned = ahead + LeftOf(ahead) * random.Range(-ForkSpread, ForkSpread);
        twig = {twig.To, twig.To + glm::normalize(turned) * KinkLength, twig.Width * ForkThinning};
        _strokes.push_back(twig);
    }
}

void LightningBolt::Fields(FieldList& fields) {
    Renderer::Fields(fields);
    fields.Add("Path", Path)
        .Add("TrunkWidth", TrunkWidth)
        .Add("StrikeInterval", StrikeInterval)
        .Add("KinkLength", KinkLength)
        .Add("Jitter", Jitter)
        .Add("Forkiness", Forkiness)
        .Add("CoreSprite", CoreSprite)
        .Add("GlowSprite", GlowSprite)
        .Add("CoreColor", CoreColor)
        .Add("GlowColor", GlowColor);
}

void LightningBolt::Validate() const {
    if (StrikeInterval < ShortestStrikeInterval) {
        throw DataError(fmt::format("StrikeInterval is {}, but must be at least {}", StrikeInterval,
                                    ShortestStrikeInterval));
    }
    if (KinkLength <= 0)
        throw DataError(fmt::format("KinkLength is {}, but must be above 0", KinkLength));
}

} // namespace ovelin::engine
