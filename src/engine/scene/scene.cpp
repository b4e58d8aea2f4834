/*
 * Holds the scene builders by name and the three root nodes, all in one shared `world`. `Load`
 * only checks the name and hands out a held `Loading`; `AllowActivation` makes it pending, and
 * `ActivatePending` retires the old tree and builds the new one. Additive scenes are built at once
 * as children of the current root, and are listed in `added` so that they can be told from its
 * other children.
 */
#include "engine/scene/scene.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/base/static.h"
#include "engine/scene/additive.h"
#include "engine/scene/lifecycle.h"

namespace engine::scene {
namespace {

struct World {
    std::map<std::string, Builder> builders;
    std::vector<std::string> names;
    std::optional<Loading> pending;
    std::unique_ptr<Node> kept, current, device;
    std::vector<Ref<Node>> added;
    Ref<Node> active;
    bool halted = false;
};

Static<World> world;

Node& Ensure(std::unique_ptr<Node>& root, const char* name) {
    // Roots are made when first asked for, so there is one to use even before a scene has been
    // activated.
    if (!root) root = std::make_unique<Node>(name);
    return *root;
}

void Retire(std::unique_ptr<Node>& root) {
    // The tree is retired while it is still whole and owned; only then is it freed.
    if (root) Lifecycle::Retire(*root);
    root.reset();
}

const Builder& RequireBuilder(const std::string& name) {
    const auto found = world->builders.find(name);
    if (found == world->builders.end()) throw std::invalid_argument(fmt::format("There is no scene \"{}\"", name));
    return found->second;
}

}  // namespace

void Register(std::string name, Builder build) {
    // Registering a name again replaces its builder but keeps its first place in `names`. The
    // check comes before the name is moved away.
    if (!world->builders.contains(name)) world->names.push_back(name);
    world->builders[std::move(name)] = std::move(build);
}

Loading Load(std::string_view nameOrPath) {
    // "levels/Main.scene" becomes "Main"; a plain "Main" stays as it is.
    std::string name = std::filesystem::path(nameOrPath).stem();
    // An unknown name throws here, to the caller, and not later in the frame loop.
    RequireBuilder(name);
    return Loading(std::move(name));
}

void Loading::AllowActivation() {
    // The copy shares its state with the caller's `Loading`, whose progress therefore changes on
    // activation. If two loads are allowed before the next switch, the later one wins.
    if (*_state == State::Held) world->pending = *this;
}

void Halt() {
    world->halted = true;
}

bool Halted() {
    return world->halted;
}

bool IsHalted(Handle owner) {
    if (!world->halted || !world->current) return false;
    // An owner that gives no entity fails both casts below, and so is not halted.
    Entity* entity = owner.get();
    if (const auto* node = dynamic_cast<const Node*>(entity)) return node->IsInside(*world->current);
    const auto* component = dynamic_cast<const Component*>(entity);
    return component && component->IsInside(*world->current);
}

const std::string& Name() {
    return (world->active ? *world->active : Root()).name();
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
    // Emptied before anything is built, so that a load allowed by the builder itself waits for the
    // next call and is not lost.
    const std::optional<Loading> next = std::exchange(world->pending, std::nullopt);
    if (!next) return;
    Retire(world->current);
    // The added scenes hung under the old root and went with it.
    world->added.clear();
    world->halted = false;
    *next->_state = Loading::State::Active;
    // The new root is in place before its builder runs, so `Root()` already gives it there.
    world->current = std::make_unique<Node>(next->_name);
    Lifecycle::Construct(*world->current, world->builders.at(next->_name));
}

void UnloadAll() {
    Retire(world->current);
    Retire(world->kept);
    Retire(world->device);
}

std::string NameAt(int index) {
    return index >= 0 && index < std::ssize(world->names) ? world->names[index] : "";
}

Node& LoadAdditive(const std::string& name) {
    // The builder is looked up before the child is added, so an unknown name leaves the tree as it
    // was.
    Node& added = Root().BuildChild(name, RequireBuilder(name));
    world->added.emplace_back(added);
    return added;
}

void SetActive(Node& added) {
    world->active = added;
}

bool Unload(const std::string& name) {
    auto& added = world->added;
    // References to nodes that are gone are skipped. If a scene was added twice, one call unloads
    // only the first.
    const auto found = std::ranges::find_if(added, [&](Ref<Node> each) { return each && each->name() == name; });
    if (found != added.end()) {
        (*found)->Destroy();
        added.erase(found);
        return true;
    }
    if (name.empty() || name != Root().name()) return false;
    // The root itself stays, nameless, for the added scenes to hang under.
    for (const auto& child : Root().children()) {
        // Scenes added on top are children of this same root, and must survive it.
        if (std::ranges::count(added, Ref<Node>(*child)) == 0) child->Destroy();
    }
    for (const auto& component : Root().components()) component->Destroy();
    Root().SetName("");
    return true;
}

}  // namespace engine::scene
