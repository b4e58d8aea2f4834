/*
 * Describes a burger as seven stacked layers and builds both the catalogue for them and the burger
 * nodes. The table of layers is shared by everything here: its index is the layer's number and its
 * drawing order, its key names the list and the drawings, and its point places the layer. Every
 * burger also carries hidden bites, which are masks that cut the layers away once they are
 * activated.
 */
#include "scenes/burger/burger_dish.h"

#include <array>
#include <nlohmann/json.hpp>

#include "cooking/burger/burger_steps.h"
#include "engine/base/assets.h"
#include "engine/particles/particles.h"
#include "engine/physics/collider.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "scenes/common/world.h"
#include "scenes/kitchen/catalogue_reader.h"

namespace scenes {
namespace {

using namespace BurgerGame;

struct LayerPlan {
    /// Its list in the catalogue's file, and its folder of drawings.
    const char* key;
    // In canvas pixels from the burger's origin. PointOf converts it to units for callers outside.
    Vec2 point;
};

// The rows must stay in the order of BurgerLayer, whose values are used as indexes here, and from
// bottom to top, since a later row is drawn over an earlier one.
constexpr std::array<LayerPlan, 7> kLayers{{
    {"bottom_bun", {0, -270}},
    {"meat", {0, -174}},
    {"cheese", {0, -70}},
    {"vegetable", {0, -38}},
    {"sauce", {0, 46}},
    {"top_bun", {0, 72}},
    {"decor", {30, 250}},
}};

/// Together they leave nothing of any burger.
constexpr Vec2 kBites[]{{190, 370}, {-170, 330}, {200, 130}, {-190, 100}, {190, -150}, {-130, -130}};

template <class List>
std::shared_ptr<const ItemAsset> ReadLayer(const nlohmann::json& file, BurgerLayer layer) {
    const int order = static_cast<int>(layer);
    const char* key = kLayers[order].key;
    return ReadItemList<List>(file, key, key, [=](const nlohmann::json& row) {
        // The sprite is made while the row is read and then copied into the template, so nothing
        // is looked up in the file when the item is built.
        const Sprite sprite(row.at("sprite").get<std::string>());
        // Drawn only outside the masks, which is what lets a bite take a piece out of it.
        return Template(key, [=](Node& item) { item.Add<SpriteRenderer>(sprite, order).SetMasking(Masking::Outside); });
    });
}

/// The crumbs fly whenever the bite is activated, from the side of it that faces the burger.
Node& AddBite(Node& burger, Vec2 at) {
    Node& bite = burger.AddChild("bite", Units(at)).SetActive(false);
    bite.Add<SpriteMask>(Sprite("burger/bite"));
    // The factor turns the bite's place around towards the far side: a bite at (190, 370) has its
    // crumbs at (-76, -148) from itself, back towards the middle. Their order is 7, above the
    // layers' 0 to 6.
    bite.AddChild("crumbs", Units(at * -0.4f))
        .Add<Particles>(Particles::Options{
            .sprites = {Sprite("burger/crumb_0"), Sprite("burger/crumb_1"), Sprite("burger/crumb_2"),
                        Sprite("burger/crumb_3")},
            .bursts = {{.count = 9}},
            .duration = 0.1f,
            .loop = false,
            .lifetime = {0.45f, 0.75f},
            .area = {200, 120},
            .speed = {350, 950},
            .spread = 170,
            .gravity = 4200,
            .rotation = {0, 360},
            .spin = {-400, 400},
            .scale = {1.1f, 2},
        })
        .SetOrder(kLayers.size());
    return bite;
}

// The recipe gives one drawing for each layer, in the table's order, so "beef" in second place
// becomes "burger/meat/beef".
Burger& AddReadyMade(Node& parent, std::string name, const std::array<const char*, kLayers.size()>& recipe) {
    Burger& burger = AddEmptyBurger(parent, std::move(name));
    for (int layer = 0; layer < std::ssize(kLayers); ++layer) {
        const auto& [key, point] = kLayers[layer];
        const std::string sprite = fmt::format("burger/{}/{}", key, recipe[layer]);
        Prop(burger.node(), key, {.sprite = sprite, .at = point, .order = layer}).SetMasking(Masking::Outside);
    }
    // The layers are named by their keys, so this finds the decoration just added. It gets the
    // same tilt as the decorating step uses.
    burger.node().Find("decor").SetRotation(StepDecor::kTilt);
    burger.node().SetScale(0.45f).SetActive(false);
    return burger;
}

}  // namespace

Vec2 PointOf(BurgerLayer layer) {
    return Units(kLayers[static_cast<int>(layer)].point);
}

std::shared_ptr<const BurgerAsset> ReadBurgerCatalogue() {
    auto catalogue = std::make_shared<BurgerAsset>();
    assets::ReadJson("data/burger.json", [&](const nlohmann::json& file) {
        // The lists follow the table's order. Sauce is read without a template, so its rows bring
        // no ready-made sprite item.
        catalogue->ItemAssets = {
            ReadLayer<BottomBunAsset>(file, BurgerLayer::BottomBun),
            ReadLayer<MeatAsset>(file, BurgerLayer::Meat),
            ReadLayer<CheeseAsset>(file, BurgerLayer::Cheese),
            ReadLayer<VegetableAsset>(file, BurgerLayer::Vegetable),
            ReadItemList<SauceAsset>(file, "sauce", "sauce"),
            ReadLayer<TopBunAsset>(file, BurgerLayer::TopBun),
            ReadLayer<DecorAsset>(file, BurgerLayer::Decor),
        };
    });
    return catalogue;
}

Burger& AddEmptyBurger(Node& parent, std::string name) {
    Node& node = parent.AddChild(std::move(name));
    node.Add<SortingGroup>();
    auto& burger = node.Add<Burger>();
    burger._collider =
        node.Add<BoxCollider>(Units({660, 660}), Collider::Options{.offset = Units({0, 30}), .trigger = true});
    // The trigger covers the burger but starts disabled, so it catches nothing until it is
    // switched on.
    burger._collider->SetEnabled(false);
    // The list keeps the order of the table of bites, which alternates between right and left from
    // the top down.
    for (const Vec2 at : kBites) burger._maskList.emplace_back(AddBite(node, at));
    return burger;
}

Burger& AddTutorialBurger(Node& parent) {
    return AddReadyMade(parent, "burgerTutorial",
                        {"sesame", "beef", "cheddar", "lettuce", "ketchup", "sesame", "flag"});
}

Burger& AddAdsBurger(Node& parent) {
    return AddReadyMade(parent, "burgerAds", {"berry", "chicken", "swiss", "avocado", "mustard", "berry", "heart"});
}

}  // namespace scenes
