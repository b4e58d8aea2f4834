// `bench sprites`: a crowd of moving, turning, translucent sprites.
#pragma once

namespace bench {

struct SpritesOptions {
    int count = 0;
    int frames = 0;
    /// Draws the same quads without the engine: the limit that it is measured against.
    bool bare = false;
};

void RunSprites(const SpritesOptions& options);

}  // namespace bench
