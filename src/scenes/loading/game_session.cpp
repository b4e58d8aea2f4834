// The streamer and her room, which the home, the stream and the restaurant share.
#include "core/flow/game_session.h"

#include "core/character/motion_state_machine.h"
#include "engine/physics/collider.h"
#include "scenes/burger/burger_dish.h"
#include "scenes/common/orders.h"
#include "scenes/common/world.h"
#include "scenes/loading/services.h"

namespace scenes {
namespace {

constexpr Vec2 kTableEdge{0, -310};
// Measured from the streamer's node, which stands at the table's edge. The mouth is therefore at
// -310 + 350 = 40 on the screen, the same point as `kMouth` in the stream's scene, so the two must
// change together.
constexpr Vec2 kMouthAboveTable{0, 350};

Node& BuildRoom(Node& session) {
    Node& background = session.AddChild("background");
    Prop(background, "room", {.sprite = "rooms/pink", .order = order::kRoom, .layer = SortingLayer::Background});
    Prop(background, "table", {.sprite = "tables/gingham", .order = order::kTable, .layer = SortingLayer::Background});
    return background;
}

Node& BuildStreamer(Node& session) {
    Node& streamer = session.AddChild("mainCharacter", Units(kTableEdge));
    // The streamer shares the Background layer with the room and the table, so only the order
    // decides which of them is in front.
    streamer.Add<Skeleton>("streamer").SetSortingLayer(SortingLayer::Background).SetOrder(order::kStreamer);
    auto& animator = streamer.Add<SpineAnimationHandler>();
    auto& motion = streamer.Add<MotionStateMachine>();
    motion._animator = animator;
    motion._characterMouth = streamer.AddChild("characterMouth", Units(kMouthAboveTable)).SetTag("Target");
    // A trigger reports what enters the mouth without pushing it away.
    motion._characterMouth->Add<CircleCollider>(Units(70), Collider::Options{.trigger = true});
    return streamer;
}

}  // namespace

// All of it hangs from the session's node and not from a scene, so each scene finds the same room,
// streamer and burgers.
void BuildGameSession(Node& services) {
    Node& node = services.AddChild("GameSession");
    auto& session = node.Add<GameSession>();
    session._background = BuildRoom(node);
    session._mainCharacter = BuildStreamer(node);
    session._burgerTutorial = AddTutorialBurger(node);
    session._burgerAds = AddAdsBurger(node);
}

}  // namespace scenes
