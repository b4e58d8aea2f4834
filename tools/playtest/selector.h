// Finds objects by paths such as `itemPanel/ItemUI[2]`, as docs/playtest.md describes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace playtest {

class Selector {
public:
    /// Throws if the text is no selector.
    explicit Selector(std::string text);

    const std::string& text() const { return _text; }
    /// The best match, or null.
    engine::Node* Find() const;
    /// Throws if nothing matches.
    engine::Node& Get() const;

    /// A selector that finds this very node.
    static std::string PathOf(const engine::Node& node);

private:
    struct Segment {
        std::string name;
        std::optional<std::size_t> index;
    };

    void Collect(const engine::Node* above, std::size_t segment, std::vector<engine::Node*>& found) const;

    std::string _text;
    std::vector<Segment> _segments;
};

/// Visits every active node below `above`, or with null in the whole game, in tree order.
void ForEachActive(const engine::Node* above, const std::function<void(engine::Node&)>& visit);

}  // namespace playtest
