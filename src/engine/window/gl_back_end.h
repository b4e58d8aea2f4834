// Draws a `DrawList` with OpenGL ES 3, one call to a batch.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/window/gl_sheets.h"

namespace engine {

/// Needs a current context, which frees whatever is left when it goes.
class GlBackEnd {
public:
    GlBackEnd();

    void Draw(const DrawList& list, glm::ivec2 screenSize, bool newScene);

private:
    struct Programs {
        explicit Programs(bool sharpened);
        GLuint plain, grey, mask;
    };

    void SendQuads(std::span<const Quad> quads);
    void Apply(const Material& material, const Programs& programs);

    /// These lean toward the larger mipmap. That costs a software rasteriser dearly, so it is left out at half the
    /// canvas's size, where the first mipmap fits pixel for pixel.
    Programs _sharpened{true};
    Programs _quick{false};
    std::size_t _indexedQuads = 0;
    GlSheets _sheets;
};

/// Throws `WindowError` if the driver turns it down.
GLuint BuildGlProgram(const char* vertexShader, const char* fragmentShader);

}  // namespace engine
