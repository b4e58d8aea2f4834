/*
 * Builds the pizza as a tree of nodes and hands its parts to PizzaHandler and PizzaPiece. AddPizza
 * first fills the list of quarter masks, because AddPiece takes the first of them for the piece's
 * own mask. AddPiece then stacks dough, sauce, spots, cut lines and edges, and AddPizza finishes
 * with the bottle container, the cut points and the collider.
 */
#include "scenes/pizza/pizza_dish.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "scenes/common/world.h"

namespace scenes {
namespace {

using Pizza::PizzaHandler;
using Pizza::PizzaPiece;

// In canvas pixels.
constexpr float kRadius = 360;
// Half the length of a cut: 700 pixels in all, just short of the pizza's 720.
constexpr float kCutReach = 350;
// Slightly more than kRadius, so a quarter mask reaches past the rim.
constexpr float kMaskSide = 380;

Vec2 Turned(Vec2 point, float degrees) {
    return Affine::From(Vec2(0), degrees) * point;
}

/// The same spots in each quarter, so that no slice goes short.
std::vector<Ref<Node>> AddSpots(Node& layer, std::initializer_list<Vec2> inOneQuarter, float scale) {
    std::vector<Ref<Node>> spots;
    // The spots are grouped by quarter. With three in one quarter, indices 0 to 2 are the unturned
    // ones, 3 to 5 those turned by -90, and so on up to twelve.
    for (const float turn : {0, -90, -180, -270}) {
        for (const Vec2 at : inOneQuarter) {
            spots.emplace_back(layer.AddChild("spot", Units(Turned(at, turn))).SetScale(scale));
        }
    }
    return spots;
}

/// Spread evenly, as a sunflower's seeds are.
std::vector<Ref<Node>> AddSpiceSpots(Node& layer) {
    constexpr int kFlakes = 40;
    std::vector<Ref<Node>> spots;
    for (int i = 0; i < kFlakes; ++i) {
        // The square root gives every flake the same share of area, where a plain ratio would
        // crowd the middle. The first lies about 31 pixels out and the last about 278.
        const float radius = 280 * std::sqrt((i + 0.5f) / kFlakes);
        spots.emplace_back(layer.AddChild("spot", Units(Turned({radius, 0}, 137.5f * i))));
    }
    return spots;
}

// The end mirrors the start through the centre, so (0, 350) gives a cut down to (0, -350).
PizzaHandler::CutLineData AddCutLine(Node& pizza, std::string name, Vec2 start) {
    Node& line = pizza.AddChild(std::move(name));
    return {line.AddChild("StartPoint", Units(start)), line.AddChild("EndPoint", Units(-start))};
}

/// Back to front.
PizzaPiece& AddPiece(PizzaHandler& pizza) {
    Node& node = pizza.node().AddChild("pizzaGo");
    node.Add<SortingGroup>(0, Masking::Inside);
    auto& piece = node.Add<PizzaPiece>();

    piece._mask = node.AddChild("mask").Add<SpriteMask>();
    piece.SetMask(pizza._pizzaCrops[0].Mask, pizza._pizzaCrops[0].Position);
    // Large enough for what is still falling onto the pizza.
    pizza._tempMask = node.AddChild("tempMask").SetScale(1.6f);
    pizza._tempMask->Add<SpriteMask>(Sprite("pizza/whole_mask"));

    piece._doughCooked = Prop(node, "doughCooked", {.sprite = "pizza/base_baked"});
    piece._doughNormal = Prop(node, "doughNormal", {.sprite = "pizza_tools/dough_ball"});
    pizza._doughBoxCollider = piece._doughNormal->node().Add<BoxCollider>(Units({440, 440}));
    piece._sauceDone = Prop(node, "sauceDone", {});
    pizza._sauceContainer = node.AddChild("sauceContainer");

    pizza._ingredientContainers = AddSpots(node.AddChild("ingredients"), {{69, 69}, {85, 210}, {212, 77}}, 1);
    pizza._toppingContainers = AddSpots(node.AddChild("toppings"), {{4, 248}, {141, 136}, {158, 11}}, 0.85f);
    pizza._spiceContainers = AddSpiceSpots(node.AddChild("spices"));

    piece._cutLine1 = Prop(node, "cutLine1", {.sprite = "pizza/cut_vertical"});
    piece._cutLine2 = Prop(node, "cutLine2", {.sprite = "pizza/cut_horizontal"});
    piece._edges = Prop(node, "edges", {.sprite = "pizza/slice_edges"}).node().SetActive(false);
    return piece;
}

}  // namespace

PizzaHandler& AddPizza(Node& parent) {
    Node& node = parent.AddChild("pizzaHandler");
    node.Add<SortingGroup>();
    auto& pizza = node.Add<PizzaHandler>();

    // Clockwise from the upper right. A mask's origin is its lower left corner.
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, -1), Vec2(-1, -1), Vec2(-1, 0)}) {
        // The corner (0, -1) puts a mask's origin at (0, -380), from where it covers the lower
        // right quarter.
        pizza._pizzaCrops.push_back({Sprite("pizza/quarter_mask"), Units(corner * kMaskSide)});
    }
    pizza._pizzaGo = AddPiece(pizza);
    pizza._bottleContainer = node.AddChild("bottleContainer");
    pizza._cutLineData = {AddCutLine(node, "firstCut", {0, kCutReach}), AddCutLine(node, "secondCut", {-kCutReach, 0})};

    pizza._pizzaCollider2D = node.Add<BoxCollider>(Units(Vec2(2 * kRadius)));
    // The collider spans the whole pizza but starts switched off.
    pizza._pizzaCollider2D->SetEnabled(false);
    return pizza;
}

}  // namespace scenes
