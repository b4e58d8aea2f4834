/*
 * Gathers quads into runs, sorts the runs by key and merges them into batches that still overlap
 * in the right order. After `Begin`, `AddGroup` and `Add` append runs; `Finish` then sorts them,
 * walks the groups from group 0 and copies the quads out batch by batch. During `Finish`, groups
 * hold spans of `_order` and links point into `_runs`, so neither vector may change until it is
 * done.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/render/boxes.h"

namespace engine {
namespace {

// The order fills bits 0 to 31, the layer starts at 32 and "not a mask" is bit 36, so a layer must
// stay below 16.
constexpr int kGroupShift = 40;

/// From the top: the group, "not a mask", the layer and the order.
std::uint64_t SortKey(int group, Sorting sorting, bool isMask) {
    // Flipping the sign bit makes negative orders sort first as unsigned numbers: -1 becomes
    // 0x7fffffff and 0 becomes 0x80000000.
    const std::uint64_t order = std::uint32_t(sorting.order) ^ 0x8000'0000u;
    return std::uint64_t(group) << kGroupShift | std::uint64_t(!isMask) << 36 | std::uint64_t(sorting.layer) << 32 |
           order;
}

/// Things that lie apart stay in runs of their own, so that each can join the batch that suits it.
bool Adjoin(const Rect& a, const Rect& b) {
    constexpr float kGap = 0.05f;
    return Overlap({a.min - kGap, a.max + kGap}, b);
}

}  // namespace

void DrawList::Begin(const Rect& view) {
    _view = view;
    _added.clear();
    _runs.clear();
    _groups.assign(1, {});
}

int DrawList::AddGroup(int parent, Sorting sorting, Masking contents) {
    const int group = int(_groups.size());
    _groups.push_back({.contents = contents});
    _runs.push_back({.key = SortKey(parent, sorting, false), .innerGroup = group});
    return group;
}

void DrawList::Add(const Place& place, const Material& material, const Quad& quad, const Rect& bounds) {
    const std::uint64_t key = SortKey(place.group, place.sorting, material.mode == Material::Mode::Mask);
    // Only the latest run can grow, because a run is an unbroken stretch of `_added`.
    Run* last = _runs.empty() ? nullptr : &_runs.back();
    if (last && last->key == key && last->masking == place.masking && last->material == material &&
        Adjoin(last->bounds, bounds)) {
        last->bounds = Union(last->bounds, bounds);
        ++last->quadCount;
    } else {
        _runs.push_back({key, place.masking, material, bounds, int(_added.size()), 1});
    }
    _added.push_back(quad);
}

void DrawList::Finish() {
    SortRuns();
    _chains.clear();
    _links.clear();
    _stencilMasks = {};
    Flatten(_groups.front(), {}, 0);

    _sorted.clear();
    _batches.clear();
    for (const Chain& chain : _chains) {
        const int first = int(_sorted.size());
        for (int link = chain.first; link != kNone; link = _links[link].next) {
            const Run& run = *_links[link].run;
            const auto quads = _added.begin() + run.firstQuad;
            // Copying chain by chain makes each batch one unbroken stretch of `_sorted`.
            _sorted.insert(_sorted.end(), quads, quads + run.quadCount);
        }
        _batches.push_back({chain.material, first, int(_sorted.size()) - first});
    }
}

void DrawList::SortRuns() {
    _order.clear();
    for (const Run& run : _runs) _order.emplace_back(run.key, int(_order.size()));
    // The index breaks ties between equal keys, which keeps tree order without a stable sort.
    if (!std::ranges::is_sorted(_order)) std::ranges::sort(_order);

    for (auto first = _order.begin(); first != _order.end();) {
        // The group is in the top bits, so its runs lie together. A group without runs keeps its
        // empty span.
        const std::uint64_t group = first->first >> kGroupShift;
        const auto end =
            std::find_if(first, _order.end(), [&](auto each) { return each.first >> kGroupShift != group; });
        _groups[group].members = {first, end};
        first = end;
    }
}

DrawList::Stencil DrawList::Stencil::With(std::uint8_t bit, Masking masking) const {
    if (masking == Masking::None) return *this;
    // Bits add up through nested groups. From bits 1 and value 1, adding bit 2 gives bits 3 and
    // value 3 for Inside, but value 1 otherwise: within the outer masks and off the inner ones.
    return {std::uint8_t(bits | bit), std::uint8_t(masking == Masking::Inside ? value | bit : value)};
}

/// A group's masks hold a bit of the stencil for as long as the group is drawn. `taken` are those of the groups around.
void DrawList::Flatten(const Group& group, Stencil outer, std::uint8_t taken) {
    const auto isMask = [this](auto member) { return _runs[member.second].material.mode == Material::Mode::Mask; };
    const auto shown = std::ranges::find_if_not(group.members, isMask);
    const std::span masks(group.members.begin(), shown);
    const std::uint8_t ownBit = masks.empty() ? 0 : SetBit(masks, taken);

    for (const auto& [key, member] : std::span(shown, group.members.end())) {
        const Run& run = _runs[member];
        const Masking masking = run.masking == Masking::None ? group.contents : run.masking;
        // Without masks there is no inside, so nothing would show.
        if (masking == Masking::Inside && masks.empty()) continue;
        if (run.innerGroup == kNone) {
            Enqueue(run, outer.With(ownBit, masking));
        } else {
            Flatten(_groups[run.innerGroup], outer.With(ownBit, masking), taken | ownBit);
        }
    }
}

/// Wiping a bit costs a draw call, so one is used again only when no fresh one is left.
std::uint8_t DrawList::SetBit(Members masks, std::uint8_t taken) {
    const auto fresh = std::ranges::find_if(_stencilMasks, &Members::empty);
    // Bits held by the groups around must survive, so the lowest one not taken is reused: with
    // `taken` at 0b011 that is index 2. If all eight are taken the result is 0, and the group adds
    // no stencil test.
    const auto index = fresh != _stencilMasks.end() ? fresh - _stencilMasks.begin() : std::countr_one(taken);
    if (index == std::ssize(_stencilMasks)) return 0;

    const auto bit = static_cast<std::uint8_t>(1 << index);
    // Drawing the former masks again with value 0 wipes the bit exactly where they had set it,
    // before the new masks set it.
    for (const auto& [key, mask] : std::exchange(_stencilMasks[index], masks)) Enqueue(_runs[mask], {bit, 0});
    for (const auto& [key, mask] : masks) Enqueue(_runs[mask], {bit, bit});
    return bit;
}

/// A run joins the earliest batch of its material that it can reach without passing anything that it touches.
void DrawList::Enqueue(const Run& run, Stencil stencil) {
    Material material = run.material;
    material.stencilBits = stencil.bits;
    material.stencilValue = stencil.value;

    const bool hidesAll = material.mode == Material::Mode::Opaque && stencil.bits == 0 &&
                          Intersection(run.bounds, material.clip) == _view;
    // What was queued earlier would be painted over, so it is dropped. Mask chains stay, because
    // later runs may test the bits that they set.
    if (hidesAll) std::erase_if(_chains, [](const Chain& each) { return each.material.mode != Material::Mode::Mask; });

    const int link = int(_links.size());
    _links.push_back({&run});
    const auto first = std::ranges::find(_chains, material, &Chain::material);
    Chain* earliest = nullptr;
    // Walks back from the newest chain. With chains A, B, A, a run of A that touches only B joins
    // the last A; one that touches nothing joins the first. Matching comes before the touch test,
    // since a run may join a chain that it overlaps: it is drawn after the rest of it.
    for (auto chain = _chains.end(); chain != first;) {
        if ((--chain)->material == material) earliest = &*chain;
        if (chain != first && Touches(*chain, run.bounds)) break;
    }
    if (!earliest) return _chains.push_back({material, run.bounds, link, link});
    _links[std::exchange(earliest->last, link)].next = link;
    earliest->bounds = Union(earliest->bounds, run.bounds);
}

bool DrawList::Touches(const Chain& chain, const Rect& bounds) const {
    // The joint box is a cheap first test; it may span gaps, so the runs decide.
    if (!Overlap(chain.bounds, bounds)) return false;
    for (int link = chain.first; link != kNone; link = _links[link].next) {
        if (Overlap(_links[link].run->bounds, bounds)) return true;
    }
    return false;
}

}  // namespace engine
