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
    void SendQuads(std::span<const Quad> quads);
    void Apply(const Material& material, bool sharpened);

    /// By their statements and whether they sharpen. Each is built when it is first needed.
    std::map<std::pair<std::string_view, bool>, GLuint> _programs;
    std::size_t _indexedQuads = 0;
    GlSheets _sheets;
};

/// Throws `WindowError` if the driver turns it down.
GLuint BuildGlProgram(const char* vertexShader, const char* fragmentShader);

}  // namespace engine
