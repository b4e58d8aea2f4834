/*
 * Moves a list of particles by the game clock and paints them from values rolled once at birth.
 * `Animate` moves the living, drops the dead and only then emits, so new ones keep age 0 until the
 * next frame. Sway, growth and fading are not stored but worked out from the age while painting.
 */
#include "engine/particles/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/painter.h"
#include "engine/tween/ease.h"

namespace engine {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

/// From 0 to 1 over the first `span` of the way.
float Ramp(float way, float span) {
    // With a span of 0 the test fails for a way of 0 or more, which gives 1 and avoids the
    // division.
    return way < span ? way / span : 1;
}

}  // namespace

Particles::Particles(Options options)
    : _options(std::move(options)), _generator(static_cast<std::uint32_t>(Random::Bits())) {
    // `Emit` takes remainders by both list sizes, and a looping `EmitFor` would never use up its
    // seconds with a duration of 0.
    if (_options.sprites.empty() || _options.colors.empty() || _options.duration <= 0) {
        throw std::invalid_argument("Particles need a sprite, a colour and a duration");
    }
}

void Particles::Play() {
    _particles.reserve(_options.maxParticles);
    _emitting = true;
    _time = 0;
    _owed = 0;
}

void Particles::Enabled() {
    if (_options.playOnEnable) Play();
}

void Particles::Disabled() {
    Stop();
    Clear();
}

void Particles::Animate() {
    const float seconds = Time::delta();
    // Exponential, so that two frames of 0.05 s slow a particle as much as one of 0.1 s.
    const float slowing = std::exp(-_options.drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity.y -= _options.gravity * seconds;
        particle.velocity *= slowing;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    EmitFor(seconds);
}

void Particles::EmitFor(float seconds) {
    // Each turn covers the time up to the end of the round at most. With a duration of 1, a frame
    // of 0.1 from 0.95 emits for 0.05, then loops and emits for 0.05 from 0, or stops there.
    while (_emitting && seconds > 0) {
        const bool ends = _time + seconds >= _options.duration;
        const float until = ends ? _options.duration : _time + seconds;
        for (const Burst& burst : _options.bursts) {
            // The end is excluded, so a burst on the border between two frames fires once, and one
            // at `duration` or later does not fire.
            if (burst.time >= _time && burst.time < until) Emit(burst.count);
        }
        _owed += _options.rate * (until - _time);
        Emit(static_cast<int>(_owed));
        // Carries the fraction over: at a rate of 24 and frames of 1/16 s, 1.5 owed emits 1, and
        // the next 2.0 emits 2. What `maxParticles` turns away is not owed again.
        _owed -= std::floor(_owed);

        seconds = ends ? seconds - (until - _time) : 0;
        _time = ends ? 0 : until;
        _emitting = !ends || _options.loop;
    }
}

void Particles::Emit(int wanted) {
    for (int left = std::min(wanted, _options.maxParticles - count()); left > 0; --left) {
        // A direction of 90 with a spread of 60 gives headings from 60 to 120 degrees.
        const float heading = glm::radians(_options.direction + _options.spread * Roll({-0.5f, 0.5f}));
        const float speed = Roll(_options.speed);
        _particles.push_back({
            .sprite = _generator() % _options.sprites.size(),
            .color = _options.colors[_generator() % _options.colors.size()],
            .position = _options.area * Vec2{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})},
            .velocity = Vec2(std::cos(heading), std::sin(heading)) * speed,
            .rotation = Roll(_options.rotation),
            .spin = Roll(_options.spin),
            .scale = Roll(_options.scale),
            .flutterPhase = Roll({0, kFullTurn}),
            .flutterRate = Roll(_options.flutterRate),
            .lifetime = Roll(_options.lifetime),
        });
    }
}

float Particles::Roll(Range range) {
    return std::lerp(range.min, range.max, std::generate_canonical<float, 24>(_generator));
}

void Particles::Paint(Painter& painter) {
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const float phase = particle.flutterPhase + kFullTurn * particle.flutterRate * particle.age;
        // Taking off the sine at birth makes the sway start from 0, wherever the phase begins.
        const Vec2 sway(_options.flutter * (std::sin(phase) - std::sin(particle.flutterPhase)), 0);

        Vec2 scale(particle.scale * std::lerp(1.f, _options.endScale, life) *
                   Evaluate(Ease::OutBack, Ramp(life, _options.growIn)));
        // The cosine turns negative for half of the time, which flips the sprite over.
        if (_options.tumble) scale.y *= std::cos(2 * phase);

        Color tint = color() * particle.color;
        // With a `fadeOut` of 0.25, a particle at 0.9 of its life has 0.1 / 0.25 = 0.4 of its
        // alpha left.
        tint.a *= Ramp(life, _options.fadeIn) * Ramp(1 - life, _options.fadeOut);
        painter.Draw(_options.sprites[particle.sprite], tint,
                     Affine::From(particle.position + sway, particle.rotation, scale));
    }
}

}  // namespace engine
