#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/render/sprites/sprite.h"

namespace ovelin::engine {

/// Emits, moves and draws many small sprites in its object's space. Pairs are ranges from which
/// each particle draws its own value; angles are degrees anticlockwise from the x axis.
/// While it is disabled or inactive it stands still, and goes on from there afterwards.
class ParticleSystem final : public Renderer {
public:
    /// Each particle shows one of them.
    std::vector<std::shared_ptr<Sprite>> Sprites;

    bool PlayOnStart = true;
    /// Begins as if it had been playing for a long time.
    bool Prewarm = false;
    /// Particles at once when it begins to play, and then in each second.
    int Burst = 0;
    float Rate = 10;
    /// Seconds after which it stops by itself; 0 for never.
    float Duration = 0;
    float SimulationSpeed = 1;

    /// A particle sets off in `Direction`, `Radius` away from a point of the box `Area`.
    Vec2 Area{0};
    Vec2 Radius{0};
    Vec2 Direction{0, 360};
    /// Turns the directions of successive particles to this many evenly spaced arms.
    int Arms = 1;
    /// Degrees a second by which the arms turn.
    float ArmSpin = 0;

    Vec2 Lifetime{1};
    Vec2 Speed{1};
    /// The width of a particle's sprite.
    Vec2 Size{0.2f};
    Vec2 Rotation{0};
    Vec2 Spin{0};

    Vec2 Gravity{0};
    /// How fast particles lose their speed, per second.
    float Drag = 0;
    /// Degrees a second by which particles circle the object.
    float Orbit = 0;

    /// Evenly spaced keys from birth to death.
    std::vector<Color> ColorOverLife;
    std::vector<float> SizeOverLife;

    void Play();
    /// Emits no more; the particles that there are live out their time.
    void Stop() { _isPlaying = false; }
    bool IsPlaying() const { return _isPlaying; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Draw(DrawList& list) override;
    void Fields(FieldList& fields) override;
    void Validate() const override;

protected:
    void OnEnable() override;
    void OnAnimate() override;

private:
    struct Particle {
        Vec2 Position;
        Vec2 Velocity;
        float Age;
        float Lifetime;
        float Size;
        float Rotation;
        float Spin;
        int SpriteIndex;
    };

    void Simulate(float seconds);
    void Emit();
    float Pick(Vec2 range) { return _random.Range(range.x, range.y); }

    std::vector<Particle> _particles;
    // Its own, so that what is merely shown never changes the numbers that the game draws.
    Random _random{0};
    bool _hasBegun = false;
    bool _isPlaying = false;
    float _playedSeconds = 0;
    float _dueParticles = 0;
    float _armAngle = 0;
    int _nextArm = 0;
};

} // namespace ovelin::engine
