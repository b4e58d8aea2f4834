#include "engine/scene/scene.h"

#include <fmt/core.h>

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/base/static.h"
#include "engine/scene/lifecycle.h"

namespace engine::scene {
namespace {

struct World {
    std::map<std::string, Builder> builders;
    std::optional<Loading> pending;
    std::unique_ptr<Node> kept, current, device;
};

Static<World> world;

Node& Ensure(std::unique_ptr<Node>& root, const char* name) {
    if (!root) root = std::make_unique<Node>(name);
    return *root;
}

void Unload(std::unique_ptr<Node>& root) {
    if (root) Lifecycle::Retire(*root);
    root.reset();
}

}  // namespace

void Register(std::string name, Builder build) {
    world->builders[std::move(name)] = std::move(build);
}

Loading Load(std::string_view nameOrPath) {
    std::string name = std::filesystem::path(nameOrPath).stem();
    if (!world->builders.contains(name)) throw std::invalid_argument(fmt::format("There is no scene \"{}\"", name));
    return Loading(std::move(name));
}

void Loading::AllowActivation() {
    if (*_state == State::Held) world->pending = *this;
}

const std::string& Name() {
    return Root().name();
}
Node& Root() {
    return Ensure(world->current, "");
}
Node& KeptRoot() {
    return Ensure(world->kept, "Kept");
}
Node& DeviceRoot() {
    return Ensure(world->device, "Device");
}

std::array<Node*, 3> Roots() {
    return {&KeptRoot(), &Root(), &DeviceRoot()};
}

void ActivatePending() {
    const std::optional<Loading> next = std::exchange(world->pending, std::nullopt);
    if (!next) return;
    Unload(world->current);
    *next->_state = Loading::State::Active;
    world->current = std::make_unique<Node>(next->_name);
    Lifecycle::Construct(*world->current, world->builders.at(next->_name));
}

void UnloadAll() {
    Unload(world->current);
    Unload(world->kept);
    Unload(world->device);
}

}  // namespace engine::scene
