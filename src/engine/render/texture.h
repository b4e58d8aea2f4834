// A picture that is painted while the game runs. What is written shows in the next frame; only the area that
// changed is sent to the screen's memory. Rows are counted from the bottom and colours are not premultiplied.
//
//     auto texture = std::make_shared<Texture>(4, 90, kWhite);
//     renderer.SetSprite(Sprite(texture, {300, 450}));
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/render/sheet.h"

namespace engine {

class Texture final : public Sheet {
public:
    Texture(int width, int height, Color fill = Color(0));

    // Outside the texture, all of these throw.

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    /// All pixels, row by row.
    std::vector<Color> GetPixels() const;
    void SetPixels(std::span<const Color> colors);
    /// Replaces an area, row by row.
    void Write(PixelRect area, std::span<const Pixel> pixels);

    void Read(int level, PixelRect area, std::span<Pixel> pixels) const override;
    PixelRect TakeChanges() override;

private:
    void Check(PixelRect area) const;

    /// Clear memory that the system hands out untouched, so that a large texture costs nothing until it is painted.
    template <class T>
    struct ClearAllocator {
        using value_type = T;
        ClearAllocator() = default;
        template <class U>
        explicit ClearAllocator(const ClearAllocator<U>&) {}
        T* allocate(std::size_t count);
        void deallocate(T* memory, std::size_t count);
        /// It is clear already.
        template <class U>
        void construct(U*) {}
        template <class U, class... Arguments>
        void construct(U* memory, Arguments&&... arguments) {
            ::new (memory) U(std::forward<Arguments>(arguments)...);
        }
        bool operator==(const ClearAllocator&) const = default;
    };

    std::vector<Pixel, ClearAllocator<Pixel>> _pixels;
    PixelRect _changed;
};

}  // namespace engine
