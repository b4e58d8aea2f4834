/*
 * Makes instances from a shared recipe: a new child of the recipe's name, filled in by its
 * function. Copies of a template point to the same recipe.
 */
#include "engine/scene/template.h"

#include <stdexcept>

namespace engine {

Template::Template(std::string name, std::function<void(Node&)> build)
    : _recipe(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build)})) {}

Node& Template::Instantiate(Node& parent, const std::function<void(Node&)>& prepare) const {
    if (!_recipe) throw std::logic_error("An empty template cannot be instantiated");
    return parent.BuildChild(_recipe->name, [&](Node& instance) {
        _recipe->build(instance);
        // Runs after the recipe, so it can override what that has set.
        if (prepare) prepare(instance);
    });
}

}  // namespace engine
