/*
 * Times a crowd of moving sprites in one of two ways: as scene nodes drawn by the engine, or as
 * quads put straight into one GL buffer and drawn with a single call. Both take their positions
 * and angles from the same two functions and a texture made the same way, so the figures can be
 * compared. Either way the frames run through `Measure`, which polls and presents around them.
 */
#include "sprites.h"

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/window/gl_back_end.h"
#include "measure.h"

namespace bench {
namespace {

using namespace engine;

/// The window shows the canvas at half scale, so on screen it is half of this.
constexpr int kSpriteSize = 64;

// Sprites are strewn by their number, drift by (1, 2) each frame and wrap at the window's edges.
// Sprite 20 at frame 0 stands at (740 % 540, 1820 % 960) = (200, 860).
Vec2 ScreenPosition(std::int64_t i, std::int64_t frame) {
    return {(37 * i + frame) % kWindowSize.x, (91 * i + 2 * frame) % kWindowSize.y};
}

float Radians(int i, int frame) {
    return 0.02f * (i + frame);
}

std::shared_ptr<Texture> MakeTexture() {
    return std::make_shared<Texture>(kSpriteSize, kSpriteSize, Rgb(0xFF7AA8, 0.5f));
}

Measurement WithEngine(Window& window, const SpritesOptions& options) {
    const Sprite sprite(MakeTexture());
    for (int i = 0; i < options.count; ++i) scene::Root().AddChild("sprite").Add<SpriteRenderer>(sprite);

    return Measure(window, options.frames, [&](int frame) {
        for (int i = 0; const auto& node : scene::Root().children()) {
            node->SetLocalPosition(Camera::ScreenToWorld(ScreenPosition(i, frame)));
            // `i` moves on here, after both of its uses, so position and angle belong to the same
            // sprite.
            node->SetRotation(glm::degrees(Radians(i++, frame)));
        }
        Engine::Current().Step(1.0 / 60);
        window.Draw();
    });
}

/// Leaves GL ready to draw `count` quads whose vertices are a position and a place in the texture.
void PrepareBareQuads(int count) {
    glUseProgram(BuildGlProgram(
        "#version 300 es\n layout(location = 0) in vec4 vertex; out vec2 uv;"
        "void main() { uv = vertex.zw; gl_Position = vec4(vertex.xy, 0.0, 1.0); }",
        "#version 300 es\n precision highp float; uniform highp sampler2D picture; in vec2 uv; out vec4 color;"
        "void main() { color = texture(picture, uv); }"));

    std::vector<GLuint> indices;
    // Two triangles for each quad of four vertices: the second quad, `i` from 6 to 11, gets 4, 5,
    // 6, 4, 6, 7.
    for (int i = 0; i < count * 6; ++i) indices.push_back(i / 6 * 4 + std::array{0, 1, 2, 0, 2, 3}[i % 6]);
    GLuint array = 0;
    GLuint buffers[2];
    glGenVertexArrays(1, &array);
    glBindVertexArray(array);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, false, 0, nullptr);

    glViewport(0, 0, kWindowSize.x, kWindowSize.y);
    glEnable(GL_BLEND);
    // Takes the colours as already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Measurement Bare(Window& window, const SpritesOptions& options) {
    PrepareBareQuads(options.count);
    const auto texture = MakeTexture();
    GlSheets sheets;
    sheets.Bind(*texture, true);

    std::vector<glm::vec4> vertices;
    return Measure(window, options.frames, [&](int frame) {
        // Keeps its capacity, so later frames do not allocate for it.
        vertices.clear();
        for (int i = 0; i < options.count; ++i) {
            const Vec2 center = ScreenPosition(i, frame);
            // Half the sprite's size, as the window is half the canvas: 32 pixels from edge to
            // edge.
            const Vec2 across = Vec2(std::cos(Radians(i, frame)), std::sin(Radians(i, frame))) * (kSpriteSize / 2.f);
            const Vec2 up(-across.y, across.x);
            for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
                const Vec2 corner = center + across * (uv.x - 0.5f) + up * (uv.y - 0.5f);
                // From pixels to GL's range of -1 to 1: (270, 480) becomes (0, 0).
                vertices.emplace_back(corner * 2.f / Vec2(kWindowSize) - 1.f, uv);
            }
        }
        glClear(GL_COLOR_BUFFER_BIT);
        // Fills the vertex buffer that `PrepareBareQuads` left bound.
        glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(glm::vec4), vertices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, options.count * 6, GL_UNSIGNED_INT, nullptr);
    });
}

}  // namespace

void RunSprites(const SpritesOptions& options) {
    const Engine engine({});
    Window window(WindowOptions());
    const Measurement result = options.bare ? Bare(window, options) : WithEngine(window, options);
    fmt::print(R"({{"sprites": {}, "frames": {}, "bare": {}, "ms_per_frame": {:.3f}, "allocations_per_frame": {:.2f}}})"
               "\n",
               options.count, options.frames, options.bare, result.msPerFrame, result.allocationsPerFrame);
}

}  // namespace bench
