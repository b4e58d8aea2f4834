// One frame as plain data: quads go in in tree order and come out sorted, masked and gathered into few batches.
// It keeps its memory from frame to frame.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/sheet.h"
#include "engine/render/sorting.h"

namespace engine {

struct Vertex {
    Vec2 position;  ///< In the world.
    Vec2 uv;
    Pixel color;  ///< Premultiplied.
};

/// Counter-clockwise from the bottom left corner.
using Quad = std::array<Vertex, 4>;

/// All that quads must share to be drawn in one call.
struct Material {
    enum class Mode : std::uint8_t { Blend, Opaque, Grey, Mask };

    Sheet* sheet = nullptr;
    Rect clip;
    Mode mode = Mode::Blend;
    /// A quad shows where these bits of the stencil have this value; a mask gives them this value.
    std::uint8_t stencilBits = 0;
    std::uint8_t stencilValue = 0;

    bool operator==(const Material&) const = default;
};

struct Batch {
    Material material;
    int firstQuad = 0;
    int quadCount = 0;
};

class DrawList {
public:
    /// Where a quad stands among the others.
    struct Place {
        int group = 0;
        Sorting sorting;
        Masking masking = Masking::None;
    };

    /// What the window shows of the world.
    const Rect& view() const { return _view; }
    std::span<const Quad> quads() const { return _sorted; }
    std::span<const Batch> batches() const { return _batches; }

    /// Empties the list but for group 0, the scene itself.
    void Begin(const Rect& view);
    int AddGroup(int parent, Sorting sorting, Masking contents);
    void Add(const Place& place, const Material& material, const Quad& quad, const Rect& bounds);
    void Finish();

private:
    static constexpr int kNone = -1;

    /// Quads that came one after another, side by side, with the same place and material; or a group within another.
    struct Run {
        std::uint64_t key = 0;
        Masking masking = Masking::None;
        Material material;
        Rect bounds;
        int firstQuad = 0;
        int quadCount = 0;
        int innerGroup = kNone;
    };

    using Members = std::span<const std::pair<std::uint64_t, int>>;

    struct Group {
        Masking contents = Masking::None;
        /// Its runs, once they are sorted: the masks come first.
        Members members;
    };

    struct Stencil {
        std::uint8_t bits = 0;
        std::uint8_t value = 0;

        Stencil With(std::uint8_t bit, Masking masking) const;
    };

    /// A batch in the making: a chain of links to its runs.
    struct Chain {
        Material material;
        Rect bounds;
        int first = kNone;
        int last = kNone;
    };

    struct Link {
        const Run* run;
        int next = kNone;
    };

    void SortRuns();
    void Flatten(const Group& group, Stencil outer, std::uint8_t taken);
    std::uint8_t SetBit(Members masks, std::uint8_t taken);
    void Enqueue(const Run& run, Stencil stencil);
    bool Touches(const Chain& chain, const Rect& bounds) const;

    Rect _view;
    std::vector<Quad> _added;
    std::vector<Run> _runs;
    std::vector<std::pair<std::uint64_t, int>> _order;
    std::vector<Group> _groups;
    /// For each bit of the stencil, the masks that last set it in this frame.
    std::array<Members, 8> _stencilMasks;
    std::vector<Chain> _chains;
    std::vector<Link> _links;
    std::vector<Quad> _sorted;
    std::vector<Batch> _batches;
};

}  // namespace engine
