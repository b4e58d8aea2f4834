// The game's window and all that is drawn in it. It keeps `Camera::screenSize` equal to its own size.
//
//     window.Poll(handlers);  engine.Step(seconds);  window.Draw();  window.Present();
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/sheet.h"
#include "engine/render/sprite.h"

namespace engine {

/// There is no display or no OpenGL ES 3, or a picture could not be saved. The message is one line for the player.
struct WindowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Screenshot {
    int width = 0;
    int height = 0;
    /// Row by row from the bottom, as screen positions count.
    std::vector<Pixel> pixels;

    Pixel At(int x, int y) const { return pixels.at(y * width + x); }
    void SavePng(const std::filesystem::path& path) const;
};

class Window {
public:
    struct Options {
        std::string title;
        /// Without it, the canvas's shape at a size that fits the desktop.
        std::optional<glm::ivec2> size;
        bool vsync = true;
        /// Draws the same picture out of sight, and needs no display.
        bool hidden = false;
    };

    /// What the desktop does to the window. Any of them may be left out.
    struct Handlers {
        std::function<void(bool focused)> focusChanged;
        std::function<void(bool minimised)> minimisedChanged;
        std::function<void()> closed;
        /// Off while a script plays the finger.
        bool takeInput = true;
    };

    explicit Window(const Options& options);
    ~Window();

    glm::ivec2 size() const;
    void Resize(glm::ivec2 size);
    /// Takes a baked drawing.
    void SetIcon(const Sprite& sprite);
    /// Whether `Present` was promised to wait for the display. Even so it may not, so pace the frames as well.
    bool vsync() const;
    std::string graphicsName() const;

    /// Hands the mouse and the keys to `Input::Push`, and the rest to `handlers`.
    void Poll(const Handlers& handlers);

    /// Draws the scene as it stands. A frame in which something is not ready to be seen, such as a label whose glyphs
    /// are still being rasterised, is held back: `Present` leaves the last picture on show. It is ready by the next
    /// frame, or the few after that.
    void Draw();
    /// The two halves of `Draw`: the scene becomes a draw list, and GL draws that.
    void Paint(bool whole = false);
    void Render();
    /// Draws the scene with everything in it, waiting for whatever is not ready.
    void DrawWhole();
    /// Shows what was drawn, and tells whether there was a new picture. A hidden window waits until it is finished.
    bool Present();
    /// What the last `Render` drew, as `Present` is to show it, with nothing painted again. A frame that is held back
    /// has no picture. Read it before `Present`, after which a window on screen may have lost it.
    std::optional<Screenshot> ReadBack() const;
    /// Draws the scene whole and reads it back.
    Screenshot Capture();
    /// Of the last `Paint`.
    int drawCalls() const;

private:
    struct Parts;

    void FollowSize();

    std::unique_ptr<Parts> _parts;
};

}  // namespace engine
