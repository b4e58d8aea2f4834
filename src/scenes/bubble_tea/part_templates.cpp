/*
 * Makes the Templates from which a cup and its parts are built once they are picked. A cup joins
 * painted tea, a buoyant trigger and a solid outline, which share the same two fill levels. The
 * parts that fall get a body, and their layers decide what they can touch: pearls and toppings
 * swim in the liquid, while lid and straw pass through it to reach the cup. SeparatePartLayers has
 * to be called for that to hold.
 */
#include "scenes/bubble_tea/part_templates.h"

#include "cooking/bubble_tea/bubble_tea_game_config.h"
#include "engine/particles/particles.h"
#include "engine/physics/body.h"
#include "engine/physics/buoyancy.h"
#include "engine/physics/physics.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/texture.h"
#include "scenes/bubble_tea/effects.h"
#include "scenes/bubble_tea/measures.h"
#include "scenes/common/loops.h"
#include "scenes/common/world.h"

namespace scenes::tea {
namespace {

using namespace BubbleTeaGame;

/// The tea and what swims in it.
constexpr Layer kContentsLayer("Contents");
/// The lid and the straw.
constexpr Layer kFittingLayer("Fitting");
/// The lid's underside.
constexpr Layer kSealLayer("Seal");

// The other densities are set against this one. A floating pearl has 2 x 0.88 = 1.76 and a topping
// 2 x 0.66 = 1.32, so both rise, while a plain pearl at 2 x 1.7 = 3.4 sinks.
constexpr float kTeaDensity = 2;
constexpr float kWallThickness = 12;
/// How far from a wall's line things come to rest.
constexpr float kWallClearance = kWallThickness / 2 + 2;

/// The painted tea, seen only inside the cup and below a rippling level.
void AddTea(Cup& cup, Node& base, const std::string& drawing) {
    constexpr Vec2 kPaintSize{560, 480};
    constexpr float kWavelength = 160;

    Node& inside = base.AddChild("inside");
    // The two nested groups keep two masks apart. This one is cut to the shape of the cup, and the
    // one inside it to the level of the tea, so paint shows only where both allow it.
    inside.Add<SortingGroup>(kTea, Masking::Inside);
    inside.Add<SpriteMask>(Sprite(drawing + "_mask"));
    Node& tea = inside.AddChild("tea");
    tea.Add<SortingGroup>();

    cup._teaRenderer = Prop(tea, "teaRenderer", {.sprite = "", .at = {0, kPaintSize.y / 2}});
    // Each cup gets a texture of its own, so recolouring one tea leaves others alone. With its
    // middle at 240 the paint reaches from the base up to 480, just over the full level of 465.
    cup._teaRenderer->SetSprite(Sprite(std::make_shared<Texture>(1, 90, kWhite), kPaintSize));
    cup._teaRenderer->SetMasking(Masking::Inside);

    auto& fizz = tea.AddChild("fizz", Units({0, 120}))
                     .Add<Particles>(Particles::Options{
                         .sprites = {Sprite("tea/fizz")},
                         .rate = 2.5f,
                         .lifetime = {2.5f, 3.5f},
                         .area = {260, 180},
                         .speed = {70, 110},
                         .spread = 0,
                         .flutter = 8,
                         .scale = {0.5f, 1},
                         .growIn = 0.2f,
                     });
    fizz.SetOrder(1).SetMasking(Masking::Inside).SetAlpha(0.7f);

    // Deep enough to cover the cup however far it is overfilled.
    constexpr Vec2 kDepths{kPaintSize.x, 2000};
    cup._teaMask = tea.AddChild("teaMask");
    // The block's middle lies at -1016, so its top is 16 pixels below the level, and the wave's
    // own mask forms the edge above it.
    cup._teaMask->AddChild("depths", Units({0, -kDepths.y / 2 - 16}))
        .SetScale(kDepths)
        .Add<SpriteMask>(Sprite::White());
    Node& wave = cup._teaMask->AddChild("wave");
    wave.Add<SpriteMask>(Sprite("tea/wave"));
    // The wave travels exactly one wavelength, 160 pixels, in each period of 2, so the jump back
    // to the start cannot be seen.
    wave.Add<Loop>(
        Loop::Options{.period = 2, .travel = {{{0, 0, 0.5f}, {2, 1, 0.5f}}}, .offset = Units({kWavelength, 0})});
    Prop(wave, "foam", {.sprite = "tea/wave", .at = {0, 2}, .order = 2}).SetAlpha(0.4f);

    cup._fillFirstStepAmount = Units(kFirstLevel);
    cup._fillSecondStepAmount = Units(kFullLevel);
}

/// What bears things up. Its origin is the surface of a full cup.
void AddLiquid(Cup& cup, Node& base) {
    Node& liquid = base.AddChild("buoyancyEffector", Units({0, kFullLevel})).SetLayer(kContentsLayer);
    // Measured from the full surface, the box reaches down 465 pixels, which is exactly to the
    // cup's base.
    cup._buoyancyCollider = liquid.Add<BoxCollider>(
        Units({600, kFullLevel}), Collider::Options{.offset = Units({0, -kFullLevel / 2}), .trigger = true});
    // The surface starts at the first level, 156 - 465 = -309 pixels from this node's origin.
    cup._buoyancyEffector = liquid.Add<Buoyancy>(
        Buoyancy::Options{.surfaceLevel = Units(kFirstLevel - kFullLevel), .density = kTeaDensity, .linearDrag = 4});

    // The drops do not play by themselves: Plop, on the same node as the trigger, starts a burst
    // when something falls in fast enough.
    auto& drops = liquid.AddChild("drops").Add<Particles>(Particles::Options{
        .sprites = {Sprite("tea/droplet")},
        .bursts = {{.count = 5}},
        .loop = false,
        .playOnEnable = false,
        .lifetime = {0.45f, 0.6f},
        .area = {180, 0},
        .speed = {520, 860},
        .spread = 36,
        .gravity = 2600,
        .scale = {0.6f, 1.2f},
    });
    drops.SetOrder(kSplash);
    liquid.Add<Plop>(*cup._teaRenderer, drops);
}

void AddBody(Cup& cup, Node& base, const std::vector<Vec2>& rightWall) {
    std::vector<Vec2> wall;
    for (const Vec2 point : rightWall) wall.push_back(Units(point));
    // Walks back from the floor to the rim with x negated, so the outline is one open line from
    // the right rim down and up to the left rim. Points (250, 540), (180, 0) are followed by
    // (-180, 0), (-250, 540). The index is tested before it is lowered, which lets an unsigned
    // count reach 0 and stop.
    for (std::size_t i = rightWall.size(); i-- > 0;) wall.emplace_back(-wall[i].x, wall[i].y);
    cup._cupCollider = base.AddChild("cupCollider")
                           .SetLayer(kCupLayer)
                           .Add<PolylineCollider>(wall, Units(kWallThickness), Collider::Options{.friction = 0.1f});
}

/// A part that falls. Its collider is left to the caller.
template <class Part>
Part& AddItem(Node& node, const std::string& drawing, Order order, Layer layer, const Body::Options& body) {
    node.SetLayer(layer).Add<SpriteRenderer>(Sprite(drawing), order);
    Part& part = node.Add<Part>();
    part.Rb = node.Add<Body>(body);
    return part;
}

/// A box that stands on a height in its node.
BoxCollider& AddSlab(Node& node, Vec2 size, float bottom, float density) {
    // The collider is placed by its middle, so a slab 40 high with its bottom at 8 is offset by
    // 28.
    const Vec2 middle{0, bottom + size.y / 2};
    return node.Add<BoxCollider>(Units(size), Collider::Options{.offset = Units(middle), .density = density});
}

}  // namespace

Template CupTemplate(const std::string& drawing, CupShape shape) {
    // The shape is held by the builder and only read, so one template can build any number of
    // cups.
    return Template("Cup", [drawing, shape = std::move(shape)](Node& node) {
        Cup& cup = node.Add<Cup>();
        cup._dragAndRotate = node.Add<DragAndRotate>();
        cup._gradientColorChanger = node.Add<GradientColorChanger>();

        Node& base = node.AddChild("base", Units(kBase));
        Prop(base, "back", {.sprite = drawing + "_back", .order = kCupBack});
        AddTea(cup, base, drawing);
        // Comes after AddTea, because the Plop added here takes the tea's renderer from the cup.
        AddLiquid(cup, base);
        AddBody(cup, base, shape.wall);
        Prop(base, "front", {.sprite = drawing + "_front", .order = kCupFront});
        cup._labelHolder = base.AddChild("labelHolder", Units({0, shape.labelHeight}));
    });
}

Template PearlTemplate(const std::string& drawing, bool floats) {
    return Template("Bubble", [drawing, floats](Node& node) {
        const float density = kTeaDensity * (floats ? 0.88f : 1.7f);
        AddItem<Bubble>(node, drawing, kPearls, kContentsLayer, {}).ItemCollider = node.Add<CircleCollider>(
            Units(27), Collider::Options{.friction = 0.15f, .bounciness = 0.3f, .density = density});
    });
}

Template ToppingTemplate(const std::string& drawing) {
    return Template("Topping", [drawing](Node& node) {
        // Rounded below, so that it pushes floating pearls aside and does not ride on them.
        std::vector<Vec2> hull{{-122, 45}, {122, 45}, {122, -25}, {85, -58}, {-85, -58}, {-122, -25}};
        for (Vec2& point : hull) point = Units(point);
        // Damped, so that it has stopped bobbing before a lid can come down on it.
        constexpr Body::Options kBody{.gravityScale = 1.3f, .linearDamping = 3.5f, .freezeRotation = true};
        AddItem<Topping>(node, drawing, kTopping, kContentsLayer, kBody).ItemCollider =
            node.Add<PolygonCollider>(hull, Collider::Options{.friction = 0.05f, .density = kTeaDensity * 0.66f});
    });
}

Template LidTemplate(const std::string& drawing) {
    return Template("Lid", [drawing](Node& node) {
        // Far heavier than anything that might be in its way.
        constexpr float kDensity = 40;
        Lid& lid = AddItem<Lid>(node, drawing, kLid, kFittingLayer, {.gravityScale = 3, .freezeRotation = true});
        // The bottom is 12 / 2 + 2 = 8 above the lid's origin, which makes up for the wall's
        // thickness: when the slab rests on the rim, the origin is about level with the rim's
        // line.
        lid.ItemCollider = AddSlab(node, {600, 40}, kWallClearance, kDensity);
        // This lower box reaches 45 pixels below the lid's origin. On its own layer it passes the
        // cup's walls but still meets the contents, so it presses down whatever stands too high.
        lid._secondCollider = AddSlab(node.AddChild("secondCollider").SetLayer(kSealLayer), {440, 90}, -45, kDensity);
    });
}

Template StrawTemplate(const std::string& drawing) {
    return Template("Straw", [drawing](Node& node) {
        auto& straw = AddItem<Straw>(node, drawing, kStraw, kFittingLayer, {.gravityScale = 2, .freezeRotation = true});
        // Only the lowest 100 pixels of the straw are solid, which is enough for it to land on the
        // cup's floor. The tip is a bare marker 850 pixels up.
        straw.ItemCollider = AddSlab(node, {50, 100}, 0, 1);
        straw.Tip = node.AddChild("Tip", Units({0, kStrawLength}));
    });
}

Template LabelTemplate(const std::string& drawing) {
    return Template("Label", [drawing](Node& node) {
        node.Add<Label>();
        // Slapped on: it comes from in front, and gives a little.
        Prop(node, "sticker", {.sprite = drawing, .order = kLabel})
            .node()
            .Add<Loop>(Loop::Options{.scale = {{{0, 1.7f, -4}, {0.16f, 0.88f}, {0.28f, 1.05f}, {0.38f, 1}}}});
    });
}

// What is left after these rules is what matters: lid and straw still collide with the cup, and
// the lid's underside still collides with the contents.
void SeparatePartLayers() {
    Physics::IgnoreCollisions(kFittingLayer, kFittingLayer);
    Physics::IgnoreCollisions(kFittingLayer, kContentsLayer);
    Physics::IgnoreCollisions(kFittingLayer, kSealLayer);
    Physics::IgnoreCollisions(kSealLayer, kCupLayer);
}

}  // namespace scenes::tea
