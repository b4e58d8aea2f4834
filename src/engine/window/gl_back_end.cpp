/*
 * Draws a frame's quads from one vertex buffer, batch by batch. The constructor binds the buffers
 * and describes their layout once, and later calls rely on those bindings staying in place. Draw
 * clears the screen and sends the quads, then for each batch binds the sheet, sets program,
 * blending and stencil, narrows the scissor and draws a range of indices.
 */
#include "engine/window/gl_back_end.h"

#include <fmt/core.h>

#include <bit>
#include <cstddef>
#include <string>

#include "engine/scene/camera.h"
#include "engine/window/window.h"

namespace engine {
namespace {

constexpr Color kEmptyWindow = Rgb(0x4A2A33);

constexpr const char* kVertexShader = R"(#version 300 es
    layout(location = 0) in vec2 position;
    layout(location = 1) in vec2 sheetPosition;
    layout(location = 2) in vec4 color;
    layout(location = 3) in vec2 halfView;
    out vec2 uv;
    flat out vec4 tint;
    void main() {
        uv = sheetPosition;
        tint = color;
        gl_Position = vec4(position / halfView, 0.0, 1.0);
    })";

/// Never enabled as an array, so one value serves all vertices of all programs.
constexpr GLuint kHalfViewAttribute = 3;

/// They make `result` from `texel` and `tint`.
std::string_view StatementsFor(Material::Mode mode) {
    switch (mode) {
        // A discarded fragment leaves the stencil alone, so the mask takes the shape of the texels
        // that are at least half opaque.
        case Material::Mode::Mask: return "if (texel.a < 0.5) discard; result = texel;";
        case Material::Mode::Grey:
            // The weights add up to 0.86 and the lift to 0.14, so opaque white stays 1 and opaque
            // black becomes 0.14. Scaling the lift by alpha keeps empty texels at 0.
            return "result = texel * tint;"
                   "result.rgb = vec3(dot(result.rgb, vec3(0.26, 0.5, 0.1)) + 0.14 * result.a);";
        default: return "result = texel * tint;";
    }
}

/// Sharpening leans toward the larger mipmap. That costs a software rasteriser dearly, so it is left out at half the
/// canvas's size, where the first mipmap fits pixel for pixel.
GLuint BuildProgram(bool sharpened, std::string_view statements) {
    constexpr std::string_view kFragmentShader = R"(#version 300 es
        precision highp float;
        uniform highp sampler2D sheet;
        in vec2 uv;
        flat in vec4 tint;
        out vec4 result;
        void main() {{
            vec4 texel = {};
            {}
        }})";
    const char* lookUp = sharpened ? "texture(sheet, uv, -0.35)" : "texture(sheet, uv)";
    return BuildGlProgram(kVertexShader, fmt::format(kFragmentShader, lookUp, statements).c_str());
}

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

void DescribeAttribute(GLuint index, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

void Scissor(const Rect& clip, const Rect& view, Vec2 screenSize) {
    // Each edge is rounded, not the size, so clips that share an edge meet without a gap. With a
    // view 1080 wide on 540 pixels, a clip from a quarter to three quarters runs from 135 to 405.
    const glm::ivec2 min = glm::round((clip.min - view.min) / view.size() * screenSize);
    const glm::ivec2 max = glm::round((clip.max - view.min) / view.size() * screenSize);
    Switch(GL_SCISSOR_TEST, clip != view);
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

}  // namespace

GLuint BuildGlProgram(const char* vertexShader, const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    for (auto [kind, source] : {std::pair{GL_VERTEX_SHADER, vertexShader}, {GL_FRAGMENT_SHADER, fragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    // A shader that does not compile makes the link fail too, so one check covers both.
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw WindowError("The graphics driver cannot compile OpenGL ES 3 shaders");
    return program;
}

GlBackEnd::GlBackEnd() {
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void GlBackEnd::Draw(const DrawList& list, glm::ivec2 screenSize, bool newScene) {
    _sheets.Sweep(newScene);

    glViewport(0, 0, screenSize.x, screenSize.y);
    // Clearing obeys the scissor and both masks, which the last batch of the previous frame may
    // have left narrowed: Apply sets the stencil mask to 0 for whatever is not a mask.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(true, true, true, true);
    glStencilMask(0xFF);
    glClearColor(kEmptyWindow.r, kEmptyWindow.g, kEmptyWindow.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    glVertexAttrib2f(kHalfViewAttribute, list.view().max.x, list.view().max.y);
    SendQuads(list.quads());
    const float zoom = Camera::screenPixelsPerUnit() / kPixelsPerUnit;
    for (const Batch& batch : list.batches()) {
        _sheets.Bind(*batch.material.sheet, zoom <= 0.5f);
        Apply(batch.material, zoom != 0.5f);
        Scissor(batch.material.clip, list.view(), screenSize);
        // The offset is in bytes: a batch that starts at quad 10 begins at index 60, byte 240.
        glDrawElements(GL_TRIANGLES, batch.quadCount * 6, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(batch.firstQuad * 6 * sizeof(GLuint)));
    }
    _sheets.FinishFrame();
}

void GlBackEnd::SendQuads(std::span<const Quad> quads) {
    glBufferData(GL_ARRAY_BUFFER, quads.size_bytes(), quads.data(), GL_STREAM_DRAW);
    // The index pattern is the same in every frame, so the buffer is rebuilt only to grow: 300
    // quads make room for 512, and quad 2 uses 8, 9, 10, 8, 10, 11.
    if (quads.size() <= _indexedQuads) return;

    _indexedQuads = std::bit_ceil(quads.size());
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < _indexedQuads; ++quad) {
        for (GLuint corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
}

void GlBackEnd::Apply(const Material& material, bool sharpened) {
    using enum Material::Mode;
    const bool isMask = material.mode == Mask;
    const std::string_view statements = StatementsFor(material.mode);
    // The keys view string literals, so they stay valid, and modes with equal statements share a
    // program. A new entry holds 0, which GL never gives to a program.
    GLuint& program = _programs[{statements, sharpened}];
    if (program == 0) program = BuildProgram(sharpened, statements);
    glUseProgram(program);
    Switch(GL_BLEND, material.mode == Blend || material.mode == Grey);
    glColorMask(!isMask, !isMask, !isMask, !isMask);

    Switch(GL_STENCIL_TEST, material.stencilBits != 0);
    // A mask writes its value into its own bits; other batches pass where those bits match, and
    // change nothing. With bits 2 and value 2 over a stored 1, the mask leaves 3, and a later
    // batch with the same pair passes.
    glStencilFunc(isMask ? GL_ALWAYS : GL_EQUAL, material.stencilValue, material.stencilBits);
    glStencilOp(GL_KEEP, GL_KEEP, isMask ? GL_REPLACE : GL_KEEP);
    glStencilMask(isMask ? material.stencilBits : 0);
}

}  // namespace engine
