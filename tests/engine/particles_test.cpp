/*
 * Runs two emitters over simulated time, one that fires bursts once and one that loops until
 * stopped, and checks how many particles live and when playing ends.
 */
#include "engine/particles/particles.h"

#include "engine/base/random.h"
#include "engine/render/painter.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using ParticlesTest = EngineTest;

TEST_F(ParticlesTest, AOneOffBurstsFliesAndEndsWithoutTouchingTheGamesLuck) {
    auto& burst = root().Add<Particles>(Particles::Options{.sprites = {Sprite::White()},
                                                           .bursts = {{0, 5}, {0.25f, 3}},
                                                           .duration = 0.5f,
                                                           .loop = false,
                                                           .speed = {192},
                                                           .spread = 0});
    // The same seed is set twice, so the final draw equals luck only if the emitter took nothing
    // from the shared generator in between.
    Random::Seed(1);
    const auto luck = Random::Bits();
    Random::Seed(1);

    Frames(31);
    Painter painter;
    const auto quads = painter.PaintScene().quads();
    ASSERT_EQ(quads.size(), 8u);
    EXPECT_NEAR(quads.front()[0].position.y, 0.5f, 0.01f);
    Wait(1);
    EXPECT_FALSE(burst.playing());
    EXPECT_EQ(Random::Bits(), luck);
}

TEST_F(ParticlesTest, AStreamKeepsItsRateAcrossLoopsAndDiesOutWhenStopped) {
    auto& stream = root().Add<Particles>(
        Particles::Options{.sprites = {Sprite::White()}, .rate = 10, .duration = 0.33f, .lifetime = {2}});
    Wait(5);
    // Rate times lifetime gives 10 * 2 = 20. Dropping the fraction at each loop would emit 3
    // instead of 3.3 per 0.33 seconds, settling near 18.
    EXPECT_NEAR(stream.count(), 20, 1);
    stream.Stop();
    Wait(1);
    EXPECT_NEAR(stream.count(), 10, 1);
    Wait(1.1);
    EXPECT_FALSE(stream.playing());
}

}  // namespace
}  // namespace engine
