/*
 * Turns paths into nodes and nodes into paths. The constructor splits the text into segments, and
 * Collect follows them downwards, looking for each one at any depth below the match before it.
 * PathOf goes the other way: it spells a path and runs it through Collect to see whether it is
 * unambiguous. Both directions rely on Matches listing nodes in the same tree order, since an
 * index is a position in that list.
 */
#include "playtest/selector.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <sstream>
#include <stdexcept>

#include "engine/base/type_name.h"
#include "engine/scene/scene.h"
#include "playtest/sight.h"

namespace playtest {
namespace {

using engine::Node;

// Some nodes carry this mark in their names, perhaps more than once. It is dropped from nodes and
// selectors alike, so a path holds whether or not the mark is there.
std::string_view PlainName(std::string_view name) {
    constexpr std::string_view kSuffix = " - [Showing]";
    while (name.ends_with(kSuffix)) name.remove_suffix(kSuffix.size());
    return name;
}

// A segment may name a node or the class of one of its components. A node that fits in both ways
// is listed once.
std::vector<Node*> Matches(const Node* above, std::string_view name) {
    std::vector<Node*> matches;
    const auto isOfClass = [name](const auto& owned) {
        const engine::Component& component = *owned;
        return engine::ShortTypeName(typeid(component)) == name;
    };
    ForEachActive(above, [&](Node& node) {
        if (PlainName(node.name()) == name || std::ranges::any_of(node.components(), isOfClass)) {
            matches.push_back(&node);
        }
    });
    return matches;
}

/// With `exact`, a segment that has rivals says which match it is.
std::string Spell(const Node& node, bool exact) {
    // The root is left out of the path, because ForEachActive starts with the children of the
    // roots and would never match it.
    const Node* above = node.parent() && node.parent()->parent() ? node.parent() : nullptr;
    std::string path = above ? Spell(*above, exact) + '/' : "";
    path += PlainName(node.name());
    if (!exact) return path;
    const std::vector<Node*> rivals = Matches(above, PlainName(node.name()));
    // The index is counted among everything below `above`, not just its children, as Collect
    // counts it. The second of three matches gets "[1]".
    return rivals.size() > 1 ? fmt::format("{}[{}]", path, std::ranges::find(rivals, &node) - rivals.begin()) : path;
}

}  // namespace

void ForEachActive(const Node* above, const std::function<void(Node&)>& visit) {
    if (!above) {
        for (const Node* root : engine::scene::Roots()) ForEachActive(root, visit);
        return;
    }
    for (const auto& child : above->children()) {
        // An inactive node hides its whole subtree from the walk, even children that are active
        // themselves.
        if (!child->active()) continue;
        visit(*child);
        ForEachActive(child.get(), visit);
    }
}

Selector::Selector(std::string text) : _text(std::move(text)) {
    std::istringstream parts(_text);
    for (std::string part; std::getline(parts, part, '/');) {
        // The mark goes first, or its own bracket would be taken for an index. In "ItemUI -
        // [Showing][2]" it stands before the index, and is dropped when the name is cut out below.
        Segment& segment = _segments.emplace_back(Segment{std::string(PlainName(part))});
        const std::string_view name = segment.name;
        const std::size_t open = name.rfind('[');
        if (open == std::string::npos || !name.ends_with(']')) continue;
        std::size_t index = 0;
        const auto [end, error] = std::from_chars(name.begin() + open + 1, name.end(), index);
        // The digits must run right up to the closing bracket. "ItemUI[2]" is the name "ItemUI"
        // with index 2, while "ItemUI[]" and "ItemUI[2x]" stay names as they are.
        if (error == std::errc() && end == name.end() - 1) {
            segment = {std::string(PlainName(name.substr(0, open))), index};
        }
    }
    if (_segments.empty()) throw std::runtime_error("Expected a selector");
}

void Selector::Collect(const Node* above, std::size_t segment, std::vector<Node*>& found) const {
    const auto& [name, index] = _segments[segment];
    std::vector<Node*> matches = Matches(above, name);
    if (!index) {
        // Without an index, shown nodes go first and keep their tree order among themselves. An
        // index counts hidden nodes too, so it does not shift when something is shown or hidden.
        std::ranges::stable_partition(matches, [](const Node* node) { return Shown(*node); });
    } else if (*index < matches.size()) {
        matches = {matches[*index]};
    } else {
        return;
    }
    for (Node* match : matches) {
        if (segment + 1 == _segments.size()) {
            found.push_back(match);
        } else {
            Collect(match, segment + 1, found);
        }
    }
}

Node* Selector::Find() const {
    std::vector<Node*> found;
    Collect(nullptr, 0, found);
    if (found.empty()) return nullptr;
    // A shown node wins even if a hidden one was found earlier, through a better match of a
    // segment above.
    const auto shown = std::ranges::find_if(found, [](const Node* node) { return Shown(*node); });
    return shown == found.end() ? found.front() : *shown;
}

Node& Selector::Get() const {
    if (Node* node = Find()) return *node;
    throw std::runtime_error(fmt::format("Nothing matches {}", _text));
}

std::string Selector::PathOf(const Node& node) {
    const std::string plain = Spell(node, false);
    if (plain.empty()) return plain;
    std::vector<Node*> found;
    Selector(plain).Collect(nullptr, 0, found);
    // Compares nodes and not the count, because one node can be found twice: "a/b" reaches the
    // same b through two nested a's.
    return std::ranges::all_of(found, [&](const Node* each) { return each == &node; }) ? plain : Spell(node, true);
}

}  // namespace playtest
