/*
 * Keeps the pixels of a painted texture in memory, and remembers one rectangle that covers all
 * writes not yet collected. Writes widen that rectangle, `TakeChanges` hands it over and empties
 * it, and `Read` copies an area out. Pixels are stored as they were given and premultiplied only
 * on the way out, so reading a colour back does not lose what a low alpha would round away.
 */
#include "engine/render/texture.h"

#include <sys/mman.h>

#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// Widened before multiplying, so that a large texture does not overflow `int`.
std::size_t Area(int width, int height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("A texture needs a width and a height");
    return std::size_t(width) * height;
}

// The smallest box around both, with whatever lies between them: {0, 0, 2, 2} and {5, 1, 1, 1}
// give {0, 0, 6, 2}. `b` must not be empty.
PixelRect Union(PixelRect a, PixelRect b) {
    if (a.empty()) return b;
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

Pixel Premultiplied(Pixel pixel) {
    // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255, which is 100. At
    // alpha 255 a channel is unchanged.
    const auto scale = [&](int channel) { return std::uint8_t((channel * pixel.a + 127) / 255); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

}  // namespace

template <class T>
T* Texture::ClearAllocator<T>::allocate(std::size_t count) {
    // Straight from the system: the heap might hand back memory that it would first have to clear.
    void* memory = mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    return static_cast<T*>(memory);
}

template <class T>
void Texture::ClearAllocator<T>::deallocate(T* memory, std::size_t count) {
    munmap(memory, count * sizeof(T));
}

// The members are defined in this file alone, so they are instantiated here for others that use
// the vector.
template struct Texture::ClearAllocator<Pixel>;

Texture::Texture(int width, int height, Color fill) : Sheet(width, height), _pixels(Area(width, height)) {
    // Clear memory already equals transparent black, and filling it would touch every page for
    // nothing.
    if (const Pixel pixel = Pixel::From(fill); pixel != Pixel{0, 0, 0, 0}) std::ranges::fill(_pixels, pixel);
}

Color Texture::GetPixel(int x, int y) const {
    Check({x, y, 1, 1});
    return _pixels[y * width() + x].color();
}

// Goes through `Write`, which checks the position and records the change.
void Texture::SetPixel(int x, int y, Color color) {
    const Pixel pixel = Pixel::From(color);
    Write({x, y, 1, 1}, {&pixel, 1});
}

std::vector<Color> Texture::GetPixels() const {
    std::vector<Color> colors(_pixels.size());
    std::ranges::transform(_pixels, colors.begin(), &Pixel::color);
    return colors;
}

void Texture::SetPixels(std::span<const Color> colors) {
    if (colors.size() != _pixels.size()) throw std::out_of_range("The colours do not fill the texture");
    std::ranges::transform(colors, _pixels.begin(), &Pixel::From);
    _changed = {0, 0, width(), height()};
}

void Texture::Write(PixelRect area, std::span<const Pixel> pixels) {
    // Leaves before the checks, so an empty area is accepted wherever it lies.
    if (area.empty()) return;
    Check(area);
    if (pixels.size() != Area(area.width, area.height)) throw std::out_of_range("The pixels do not fill the area");
    for (int row = 0; row < area.height; ++row) {
        // Source rows are packed, while those of the texture are `width()` apart: in a texture 4
        // wide, an area at 1, 2 starts at index 9.
        std::copy_n(&pixels[row * area.width], area.width, &_pixels[(area.y + row) * width() + area.x]);
    }
    _changed = Union(_changed, area);
}

// The level is ignored, as a texture has only level 0. Rows are written to `pixels` without gaps.
void Texture::Read(int, PixelRect area, std::span<Pixel> pixels) const {
    for (int row = 0; row < area.height; ++row) {
        const Pixel* from = &_pixels[(area.y + row) * width() + area.x];
        std::transform(from, from + area.width, &pixels[row * area.width], Premultiplied);
    }
}

PixelRect Texture::TakeChanges() {
    return std::exchange(_changed, {});
}

void Texture::Check(PixelRect area) const {
    if (area.x < 0 || area.y < 0 || area.x + area.width > width() || area.y + area.height > height()) {
        throw std::out_of_range("Outside the texture");
    }
}

}  // namespace engine
