// A cloud of short-lived sprites: confetti, crumbs, steam, sparkles. Lengths are canvas pixels in the node's own
// space, in the world as under a canvas.
//
//     node.Add<Particles>(Particles::Options{.sprites = {Sprite("ui/star")}, .bursts = {{.count = 20}}, .loop =
//     false});
#pragma once

#include <random>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class Particles : public Renderer {
public:
    /// Each particle draws its own value from between the two.
    struct Range {
        float min = 0;
        float max = min;
    };

    struct Burst {
        float time = 0;
        int count = 0;
    };

    struct Options {
        /// Each particle takes one of the sprites and one of the colours.
        std::vector<Sprite> sprites;
        std::vector<Color> colors{kWhite};

        /// Particles a second.
        float rate = 0;
        std::vector<Burst> bursts{};
        /// How long it emits; with `loop`, how often the bursts come round.
        float duration = 1;
        bool loop = true;
        bool playOnEnable = true;
        int maxParticles = 256;

        Range lifetime{1};
        /// The size of the box around the node in which particles are born.
        Vec2 area{0};
        Range speed{0};
        /// Degrees from the right, and the whole width of the fan around that.
        float direction = 90;
        float spread = 360;
        /// Downward; what is negative rises.
        float gravity = 0;
        float drag = 0;

        Range rotation{0};
        /// Degrees a second.
        Range spin{0};
        /// How far a particle sways from side to side, and how many times a second.
        float flutter = 0;
        Range flutterRate{0.6f, 1.2f};
        /// Turns over as it sways, like a scrap of paper.
        bool tumble = false;

        Range scale{1};
        /// What the scale has been multiplied by at the end of a life.
        float endScale = 1;
        /// Shares of a life: spent growing from nothing, fading in and fading out.
        float growIn = 0;
        float fadeIn = 0;
        float fadeOut = 0.25f;
    };

    explicit Particles(Options options);

    /// Starts emitting from the beginning. Particles that are alive stay.
    void Play();
    /// Stops emitting and lets the particles live out their lives.
    void Stop() { _emitting = false; }
    void Clear() { _particles.clear(); }
    /// Emitting, or some particles are still alive.
    bool playing() const { return _emitting || !_particles.empty(); }
    int count() const { return static_cast<int>(_particles.size()); }

    void Enabled() override;
    void Disabled() override;
    void Animate() override;
    std::unique_ptr<Component> Duplicate() const override { return std::make_unique<Particles>(*this); }

private:
    struct Particle {
        std::size_t sprite;
        Color color;
        Vec2 position;
        Vec2 velocity;
        float rotation;
        float spin;
        float scale;
        float flutterPhase;
        float flutterRate;
        float lifetime;
        float age = 0;
    };

    void Paint(Painter& painter) override;
    void EmitFor(float seconds);
    void Emit(int wanted);
    float Roll(Range range);

    Options _options;
    std::vector<Particle> _particles;
    /// Its own, so that how long an effect runs has no bearing on the game's luck.
    std::minstd_rand _generator;
    bool _emitting = false;
    float _time = 0;
    float _owed = 0;
};

}  // namespace engine
