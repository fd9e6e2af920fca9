/*
 * Simulates particles in the object's own space and draws each as a turned, scaled quad. The first
 * `OnEnable` seeds the random numbers and may start and prewarm the system; after that `OnAnimate`
 * passes scaled frame time to `Simulate`, which moves the particles, drops those that are too old
 * and emits new ones. `Draw` only reads that state. `Validate` holds the limits that the
 * arithmetic relies on, such as a lifetime above 0 and at least one arm.
 */
#include "engine/render/meshes/particle_system.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>
#include <glm/trigonometric.hpp>

#include "engine/assets/math_codecs.h"
#include "engine/core/context.h"
#include "engine/core/error.h"
#include "engine/core/plane.h"
#include "engine/render/draw_list.h"
#include "engine/scene/transform.h"

namespace ovelin::engine {
namespace {

constexpr int MaxParticles = 2000;
constexpr float MaxLifetime = 120;
constexpr float PrewarmStep = 1.0f / 30;
constexpr float FullTurn = 360;

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// Turns a vector as far as takes the x axis to `heading`.
Vec2 Turned(Vec2 vector, Vec2 heading) {
    return heading * vector.x + LeftOf(heading) * vector.y;
}

// Blends between evenly spaced keys for `t` from 0 to 1. With three keys, 0.75 gives place 1.5,
// halfway between the second and third. The `min` keeps a single key, or `t` at 1, from reading
// past the end.
template <class T>
T Evaluate(const std::vector<T>& keys, float t, T withoutKeys) {
    if (keys.empty()) return withoutKeys;
    const float place = t * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    const std::size_t after = std::min(before + 1, keys.size() - 1);
    return Lerp(keys[before], keys[after], place - static_cast<float>(before));
}

} // namespace

void ParticleSystem::Play() {
    // Calling it again while it plays does nothing, so there is no second burst. Particles from an
    // earlier run stay, and the arms go on from where they were.
    if (std::exchange(_isPlaying, true)) return;
    _playedSeconds = 0;
    _dueParticles = 0;
    for (int i = 0; i < Burst; ++i) Emit();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Only the first enabling gets further; later ones resume with the particles that are there.
    // The base call has to come first, because it assigns the serial that is the seed.
    if (std::exchange(_hasBegun, true)) return;
    _random.Seed(Serial());
    if (!PlayOnStart) return;

    Play();
    // Covers the longest lifetime, so that the oldest particles are already dying: 2 seconds take
    // about 60 steps. `MaxLifetime` keeps this to about 3600.
    const int steps = Prewarm ? static_cast<int>(Lifetime.y / PrewarmStep) : 0;
    for (int i = 0; i < steps; ++i) Simulate(PrewarmStep);
}

void ParticleSystem::OnAnimate() {
    Simulate(DeltaTime() * std::max(SimulationSpeed, 0.0f));
}

void ParticleSystem::Simulate(float seconds) {
    const Vec2 orbit = Heading(Orbit * seconds);
    // Exponential decay makes the speed lost to drag depend on the time passed, not on how many
    // steps it was cut into.
    const float keptSpeed = std::exp(-Drag * seconds);
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        // The velocity turns along with the position, so that a particle's path bends around the
        // origin as a whole. The position then uses the new velocity.
        particle.Velocity = Turned(particle.Velocity * keptSpeed + Gravity * seconds, orbit);
        particle.Position = Turned(particle.Position, orbit) + particle.Velocity * seconds;
        particle.Rotation += particle.Spin * seconds;
    }
    // Dropping the old before emitting frees their places under `MaxParticles`.
    std::erase_if(_particles, [](const Particle& old) { return old.Age >= old.Lifetime; });

    if (!_isPlaying) return;
    _playedSeconds += seconds;
    _armAngle = std::fmod(_armAngle + ArmSpin * seconds, FullTurn);
    // Fractions carry over: a rate of 10 over 0.25 seconds makes 2.5 due, so two are emitted and
    // 0.5 waits. The cap bounds the loop after a very long step.
    _dueParticles = std::min<float>(_dueParticles + Rate * seconds, MaxParticles);
    for (; _dueParticles >= 1; --_dueParticles) Emit();
    if (Duration > 0 && _playedSeconds >= Duration) Stop();
}

void ParticleSystem::Emit() {
    if (ParticleCount() >= MaxParticles) return;
    // Advances before use, so with three arms the particles take arms 1, 2, 0 and so on. Zero arms
    // would divide by zero here.
    _nextArm = (_nextArm + 1) % Arms;
    const float arm =
        _armAngle + FullTurn * static_cast<float>(_nextArm) / static_cast<float>(Arms);
    const Vec2 heading = Heading(arm + Pick(Direction));
    const Vec2 spot{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
    // The picks in these braces run from top to bottom, so reordering the fields changes what a
    // given seed produces.
    _particles.push_back({.Position = spot * Area + heading * Pick(Radius),
                          .Velocity = heading * Pick(Speed),
                          .Age = 0,
                          .Lifetime = Pick(Lifetime),
                          .Size = Pick(Size),
                          .Rotation = Pick(Rotation),
                          .Spin = Pick(Spin),
                          .SpriteIndex = _random.Next(static_cast<int>(Sprites.size()))});
}

void ParticleSystem::Draw(DrawList& list) {
    const Mat4& localToWorld = GetTransform().LocalToWorld();
    for (const Particle& particle : _particles) {
        // The list may have become shorter since the particle was emitted.
        if (particle.SpriteIndex >= std::ssize(Sprites)) continue;
        const Sprite& sprite = *Sprites[particle.SpriteIndex];
        const Rect bounds = sprite.Bounds();
        // Stays below 1, as `Simulate` removes a particle once its age reaches its lifetime.
        const float life = particle.Age / particle.Lifetime;
        // Dividing by the sprite's width makes `Size` the drawn width; the height follows in
        // proportion.
        const float scale = particle.Size * Evaluate(SizeOverLife, life, 1.0f) / bounds.Size().x;
        const Vec2 xAxis = Heading(particle.Rotation) * scale;

        list.SetTransform(localToWorld * Mat4(Vec4(xAxis, 0, 0), Vec4(LeftOf(xAxis), 0, 0),
                                              Vec4(0, 0, 1, 0), Vec4(particle.Position, 0, 1)));
        list.AddQuad(&sprite, bounds, Evaluate(ColorOverLife, life, Color::White()));
    }
}

void ParticleSystem::Fields(FieldList& fields) {
    Renderer::Fields(fields);
    fields.Add("Sprites", Sprites).Add("PlayOnStart", PlayOnStart).Add("Prewarm", Prewarm);
    fields.Add("Burst", Burst).Add("Rate", Rate).Add("Duration", Duration);
    fields.Add("SimulationSpeed", SimulationSpeed);
    fields.Add("Area", Area).Add("Radius", Radius).Add("Direction", Direction);
    fields.Add("Arms", Arms).Add("ArmSpin", ArmSpin);
    fields.Add("Lifetime", Lifetime).Add("Speed", Speed).Add("Size", Size);
    fields.Add("Rotation", Rotation).Add("Spin", Spin);
    fields.Add("Gravity", Gravity).Add("Drag", Drag).Add("Orbit", Orbit);
    fields.Add("ColorOverLife", ColorOverLife).Add("SizeOverLife", SizeOverLife);
}

void ParticleSystem::Validate() const {
    if (std::count(Sprites.begin(), Sprites.end(), nullptr) > 0) {
        throw DataError("Sprites must not hold null");
    }
    if (Lifetime.x <= 0 || Lifetime.y < Lifetime.x || Lifetime.y > MaxLifetime) {
        throw DataError(fmt::format("Lifetime must be a range above 0, up to {}", MaxLifetime));
    }
    if (Burst > MaxParticles) throw DataError(fmt::format("Burst is at most {}", MaxParticles));
    if (Arms < 1) throw DataError("Arms must be at least 1");
}

} // namespace ovelin::engine
