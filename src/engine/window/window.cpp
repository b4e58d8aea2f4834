#include "engine/window/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <utility>

#include "engine/render/painter.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/window/events.h"
#include "engine/window/gl_back_end.h"

namespace engine {
namespace {

constexpr glm::ivec2 kHalfCanvas{540, 960};
constexpr glm::ivec2 kSmallest{180, 320};
/// How much of the desktop's height a new window may take.
constexpr float kDesktopShare = 0.9f;

template <auto Free>
struct Freeing {
    void operator()(auto* object) const { Free(object); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, Freeing<Free>>;

[[noreturn]] void Fail(std::string_view what) {
    throw WindowError(fmt::format("{}: {}", what, SDL_GetError()));
}

/// A software rasteriser allocates megabytes for every frame and every page. Getting them afresh from the system each
/// time costs more than filling them does.
void KeepFreedMemory() {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
}

/// Touching those megabytes for the first time, 4 KB at a time, would be a third of the wait for the first frame. So
/// the heap grows ahead of need, which takes no memory yet, and asks for huge pages. The system is free to refuse.
void GrowHeapInHugePages() {
    char* const from = static_cast<char*>(sbrk(0));
    std::array<void* volatile, 3> blocks{};
    for (auto& block : blocks) block = std::malloc(30 << 20);
    madvise(from, static_cast<char*>(sbrk(0)) - from, MADV_HUGEPAGE);
    for (void* block : blocks) std::free(block);
}

/// The first window's video and GL drivers stay for as long as the process: a GL driver that is unloaded leaks.
void StartDrivers(bool hidden) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    KeepFreedMemory();
    GrowHeapInHugePages();
    // Left to itself, SDL would fall back on a driver that shows nothing. SDL_VIDEODRIVER still holds over this.
    const char* desktop = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, hidden ? "offscreen" : desktop);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, hidden ? "1" : "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    if (SDL_GL_LoadLibrary(nullptr) != 0) Fail("OpenGL ES 3 is not available");
}

glm::ivec2 SizeForDesktop() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kHalfCanvas;
    const float zoom = std::min(desktop.h * kDesktopShare / kCanvasSize.y, 1.f);
    // Half size is pixel for pixel with the first mipmap, so it is preferred to anything near it.
    return zoom > 0.49f && zoom < 0.6f ? kHalfCanvas : glm::ivec2(kCanvasSize * zoom);
}

SDL_Window* Open(const Window::Options& options) {
    StartDrivers(options.hidden);
    const glm::ivec2 size = options.hidden ? kSmallest : options.size.value_or(SizeForDesktop());
    const Uint32 flags = options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                          size.y, flags | SDL_WINDOW_OPENGL);
    if (!window) Fail("Cannot open a window with OpenGL ES 3");
    SDL_SetWindowMinimumSize(window, kSmallest.x, kSmallest.y);
    return window;
}

SDL_GLContext CreateContext(SDL_Window* window) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) Fail("OpenGL ES 3 is not available");
    return context;
}

/// What a hidden window draws into, since the pixels of a window that is not on screen are undefined.
class Framebuffer {
public:
    Framebuffer() {
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glGenRenderbuffers(1, &_color);
        glGenRenderbuffers(1, &_stencil);
    }

    void Resize(glm::ivec2 size) {
        Attach(_color, GL_RGBA8, GL_COLOR_ATTACHMENT0, size);
        Attach(_stencil, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT, size);
        if (glGetError() != GL_NO_ERROR || glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            throw WindowError(fmt::format("Cannot draw a picture of {} x {}", size.x, size.y));
        }
    }

private:
    static void Attach(GLuint buffer, GLenum format, GLenum attachment, glm::ivec2 size) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    }

    GLuint _color = 0;
    GLuint _stencil = 0;
};

/// A copy of an area of pixels that are `stride` to a row, turned so that the top row comes first.
Owned<SDL_Surface, SDL_FreeSurface> ToSurface(const std::vector<Pixel>& pixels, int stride, PixelRect area) {
    Owned<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, area.width, area.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) Fail("Cannot make a picture");
    for (int row = 0; row < area.height; ++row) {
        std::copy_n(&pixels[(area.y + area.height - 1 - row) * stride + area.x], area.width,
                    static_cast<Pixel*>(surface->pixels) + row * area.width);
    }
    return surface;
}

}  // namespace

void Screenshot::SavePng(const std::filesystem::path& path) const {
    if (IMG_SavePNG(ToSurface(pixels, width, {0, 0, width, height}).get(), path.c_str()) != 0) {
        Fail(fmt::format("Cannot save {}", path.string()));
    }
}

struct Window::Parts {
    explicit Parts(const Options& options) : window(Open(options)), context(CreateContext(window.get())) {}

    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<void, SDL_GL_DeleteContext> context;
    std::optional<Framebuffer> hidden;
    GlBackEnd backEnd;
    Painter painter;
    glm::ivec2 size{0};
    Handle scene;
    bool vsync = false;
};

Window::Window(const Options& options) : _parts(std::make_unique<Parts>(options)) {
    if (options.hidden) {
        _parts->hidden.emplace();
        Resize(options.size.value_or(kHalfCanvas));
    } else {
        _parts->vsync = SDL_GL_SetSwapInterval(options.vsync) == 0 && options.vsync;
        SDL_StartTextInput();
        FollowSize();
    }
}

Window::~Window() = default;

glm::ivec2 Window::size() const {
    return _parts->size;
}

void Window::Resize(glm::ivec2 size) {
    if (_parts->hidden) {
        _parts->hidden->Resize(size);
        _parts->size = size;
    } else {
        SDL_SetWindowSize(_parts->window.get(), size.x, size.y);
    }
    FollowSize();
}

void Window::FollowSize() {
    if (!_parts->hidden) SDL_GL_GetDrawableSize(_parts->window.get(), &_parts->size.x, &_parts->size.y);
    Camera::SetScreenSize(_parts->size);
}

void Window::SetIcon(const Sprite& sprite) {
    if (_parts->hidden || !sprite) return;
    const Picture& picture = sprite.picture();
    const Sheet& sheet = *picture.sheet;
    const PixelRect all = sheet.AllOf(sheet.levelAtHalfSize());
    std::vector<Pixel> pixels(all.width * all.height);
    sheet.Read(sheet.levelAtHalfSize(), all, pixels);

    const Vec2 sheetSize(all.width, all.height);
    const glm::ivec2 corner = glm::round(picture.uv.min * sheetSize);
    const glm::ivec2 size = glm::round(picture.uv.size() * sheetSize);
    SDL_SetWindowIcon(_parts->window.get(), ToSurface(pixels, all.width, {corner.x, corner.y, size.x, size.y}).get());
}

bool Window::vsync() const {
    return _parts->vsync;
}

std::string Window::graphicsName() const {
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

void Window::Poll(const Handlers& handlers) {
    PumpEvents(_parts->window.get(), handlers);
    FollowSize();
}

void Window::Draw() {
    Paint();
    Render();
}

void Window::Paint(bool whole) {
    FollowSize();
    _parts->painter.PaintScene(whole);
}

void Window::Render() {
    const Handle scene = scene::Root().handle();
    _parts->backEnd.Draw(_parts->painter.list(), _parts->size, std::exchange(_parts->scene, scene) != scene);
}

void Window::DrawWhole() {
    Paint(true);
    Render();
}

bool Window::Present() {
    const bool shown = !_parts->painter.heldBack();
    if (_parts->hidden || !shown) {
        // A frame held back is finished all the same, so that its drawing does not spill into the next.
        glFinish();
    } else {
        SDL_GL_SwapWindow(_parts->window.get());
    }
    return shown;
}

std::optional<Screenshot> Window::ReadBack() const {
    if (_parts->painter.heldBack()) return std::nullopt;
    const glm::ivec2 size = _parts->size;
    Screenshot shot{size.x, size.y, std::vector<Pixel>(size.x * size.y)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
    return shot;
}

Screenshot Window::Capture() {
    DrawWhole();
    // Drawn whole, nothing is held back.
    return ReadBack().value();
}

int Window::drawCalls() const {
    return int(_parts->painter.list().batches().size());
}

}  // namespace engine
