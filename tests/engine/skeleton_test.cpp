/*
 * Runs a small rig written as JSON through the parser and checks the pose, sprites, events and
 * error messages that come out. Each fixture parses that JSON anew and hangs its skeleton under
 * the test's root, so no test sees another's state. Poses are read as the hand bone's world
 * position, sprites by slot name or as painted quads, and time is advanced with Frames and Wait.
 */
#include "engine/skeleton/skeleton.h"

#include <nlohmann/json.hpp>

#include "engine/base/assets.h"
#include "engine/render/painter.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// The hand lies 192 rig units from the root, which is one world unit, and the move in "reach" is
// added to that. "raise" states no duration, so it ends with its last key at 1 s.
const auto kArm = nlohmann::json::parse(R"({
    "bones": [{"name": "root"}, {"name": "hand", "parent": "root", "at": [192, 0]}],
    "slots": [{"name": "held", "bone": "hand", "attachment": "a"}],
    "attachments": {"held": {"a": "ui/coin"}},
    "parts": {"first": {"held": {"a": "ui/gift", "b": "ui/gift"}}, "second": {"held": {"b": "ui/coin"}}},
    "skins": [{"name": "plain"}, {"name": "fancy", "parts": ["first", "second"]}],
    "animations": {
        "raise": {"bones": {"root": {"rotate": [[0, 0], [1, 90, "Linear"]]}},
                  "slots": {"held": {"attachment": [[0.5, "b"]]}}},
        "reach": {"duration": 0.5, "bones": {"hand": {"move": [[0, 192, 0]]}}}}})");

class SkeletonTest : public EngineTest {
protected:
    bool HandIsAt(Vec2 point) const { return glm::distance(arm.BoneWorldPosition("hand"), point) < 0.01f; }

    Skeleton& arm = root().AddChild("arm").Add<Skeleton>(std::make_shared<Rig>(Rig::Parse(kArm)));
};

TEST_F(SkeletonTest, PlaysPausesHoldsItsEndAndGlidesIntoTheNextAnimation) {
    arm.SetAnimation("raise", false);
    arm.SetTimeScale(2);
    // At 60 frames a second this is 0.25 s, doubled to 0.5 s by the time scale: half the turn, or
    // 45 degrees.
    Frames(15);
    arm.SetTrackTimeScale(0);
    Frames(30);
    EXPECT_TRUE(HandIsAt({0.707f, 0.707f}));
    arm.SetTrackTimeScale(1);
    Wait(2);
    EXPECT_TRUE(HandIsAt({0, 1}));

    arm.SetAnimation("reach", false);
    arm.SetTrackTimeScale(0);
    EXPECT_TRUE(HandIsAt({0, 1}));
    // The track is stopped, yet the glide from the old pose finishes, so the blend must not run on
    // the track's clock.
    Wait(0.2);
    EXPECT_TRUE(HandIsAt({2, 0}));
}

TEST_F(SkeletonTest, ASkinOverridesItsPartsInOrderAndTheyTheSharedAttachments) {
    EXPECT_EQ(arm.SlotSprite("held").name(), "ui/coin");
    arm.SetAnimation("raise", false);
    arm.SetSkin("fancy");
    EXPECT_EQ(arm.SlotSprite("held").name(), "ui/gift");
    // Past 0.5 s the slot shows "b", for which "second" overrides the gift of "first". The plain
    // skin has no "b" at all, hence no quad below.
    Wait(0.6);
    EXPECT_EQ(arm.SlotSprite("held").name(), "ui/coin");
    EXPECT_EQ(Painter().PaintScene().quads().size(), 1u);
    arm.SetSkin(0);
    EXPECT_EQ(Painter().PaintScene().quads().size(), 0u);
    EXPECT_THROW(arm.SetSkin("plaid"), std::out_of_range);
}

TEST_F(SkeletonTest, HandlersCanChainAnimationsAndALoopCompletesEachTimeRound) {
    std::string story;
    arm.onStart.Subscribe(arm, [&] { story += fmt::format("<{}", arm.animationName()); });
    arm.onComplete.Subscribe(arm, [&] {
        story += '>';
        if (!arm.loop()) arm.SetAnimation("reach", true);
    });
    arm.SetAnimation("raise", false);
    EXPECT_EQ(story, "<raise");
    // "raise" completes at 1 s, then the 0.5 s loop completes at 1.5 s and 2 s.
    Wait(2.2);
    EXPECT_EQ(story, "<raise><reach>>");
}

TEST_F(SkeletonTest, ABrokenRigSaysWhereItIsBroken) {
    const std::array<const char*, 3> cases[] = {
        {"/bones/1/parent", "hand", R"(bones[1]: There is no bone "hand")"},
        {"/skins/1/parts/0", "third", R"(skins[1]: parts[0]: There is no part "third")"},
        {"/animations/raise/bones/root/rotate/1/2", "Wobbly",
         "animations.raise: bones.root: rotate[1]: There is no ease"},
        {"/parts/first/held/a", "ui/nothing", "first.held"},
    };
    for (const auto& [where, value, complaint] : cases) {
        auto broken = kArm;
        broken[nlohmann::json::json_pointer(where)] = value;
        try {
            Rig::Parse(broken);
            ADD_FAILURE() << where;
        } catch (const AssetError& error) {
            EXPECT_PRED_FORMAT2(testing::IsSubstring, complaint, error.what());
        }
    }
}

TEST_F(SkeletonTest, EveryShippedRigLoads) {
    for (const auto& file : std::filesystem::directory_iterator(assets::Path("skeletons"))) {
        EXPECT_FALSE(Rig::Load(file.path().stem().string())->animations.empty()) << file;
    }
}

}  // namespace
}  // namespace engine
