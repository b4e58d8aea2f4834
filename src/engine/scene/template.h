// A recipe for an object that is made while the game runs. Scenes and catalogues write the recipes; the rules
// only ask for instances.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/node.h"

namespace engine {

class Template {
public:
    Template() = default;
    /// `build` fills in a new node of this name.
    Template(std::string name, std::function<void(Node&)> build);

    /// `prepare` sees the instance when it is built, before its components are created.
    Node& Instantiate(Node& parent, const std::function<void(Node&)>& prepare = {}) const;

    explicit operator bool() const { return _recipe != nullptr; }
    /// Copies of one template are equal; two that were made apart never are.
    auto operator<=>(const Template&) const = default;

private:
    struct Recipe {
        std::string name;
        std::function<void(Node&)> build;
    };

    std::shared_ptr<const Recipe> _recipe;
};

}  // namespace engine
