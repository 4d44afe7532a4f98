#pragma once
// Simple sprite particles: emitted from this object's position over time and in bursts, flying out within
// a cone around +y, pulled by gravity, fading from a start colour to an end colour over their life, and
// drawn as the sprite (or a square of colour without one) of a size in world units, upright, centred on
// each particle. It sorts like any renderer.
//
// A system plays when enabled if `playOnAwake`, and is stopped and emptied when disabled, so a pooled
// effect starts clean each time it is taken. Random values come from engine::Random.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/graphics/Renderer.h"

namespace engine {

class Sprite;

// A value drawn evenly between two bounds each time a particle is emitted.
struct MinMax {
    float min = 0, max = 0;
    constexpr MinMax() = default;
    constexpr MinMax(float value) : min(value), max(value) {}  // NOLINT(google-explicit-constructor)
    constexpr MinMax(float lo, float hi) : min(lo), max(hi) {}
};

class ParticleSystem : public Cloneable<ParticleSystem, Renderer> {
public:
    enum class SimulationSpace { Local, World };
    struct Burst {
        float time = 0;  // seconds into each cycle
        int count = 0;
    };
    struct Particle {
        Vector3 position;  // in the simulation space
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0.1f;
    };

    // Seconds of one cycle; a looping system starts the next at once, any other stops emitting after one.
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    // Ages and moves on unscaled time, for effects over a paused game.
    bool useUnscaledTime = false;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int maxParticles = 1000;

    MinMax startLifetime = 1;
    MinMax startSpeed = 1;
    MinMax startSize = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    // Times the world's gravity of 9.81 units a second, downwards.
    float gravityModifier = 0;
    // Particles a second, spread evenly.
    float rateOverTime = 10;
    std::vector<Burst> bursts;
    // Directions within this many degrees either side of +y (of this object when simulated locally).
    float coneAngle = 25;
    // Emitted anywhere within this distance of the origin.
    float radius = 0;

    std::shared_ptr<Sprite> sprite;

    // Starts emitting from the top of a cycle; nothing when already playing.
    void Play();
    // Stops emitting; the particles already out live out their lives unless `clear`.
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    // Emits `count` particles at once, playing or not.
    void Emit(int count);

    // From Play until Stop, or until a system that does not loop has finished its cycle and its last
    // particle has died.
    bool isPlaying() const { return _playing; }
    bool isEmitting() const { return _emitting; }
    std::size_t particleCount() const { return _particles.size(); }
    const std::vector<Particle>& particles() const { return _particles; }
    // Seconds into the current cycle.
    float time() const { return _time; }

    // One step of `seconds`: what the frame loop does once a frame with its delta.
    void Simulate(float seconds);

    void EmitQuads(DrawList& list) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void EmitOne();
    void EmitOver(float from, float to);

    std::vector<Particle> _particles;
    float _time = 0;
    float _emissionCarry = 0;
    bool _playing = false;
    bool _emitting = false;
};

}  // namespace engine
