/*
 * Exercises the helper functions and compile-time type checks of the framework on small made-up
 * types, nodes and scenes. `Size` and `Belt` describe themselves through `Members` and
 * `SerializedFields`, and the helpers for enums, type checks and component copies read those
 * descriptions. The type checks are static assertions, so a wrong answer stops the build. The
 * other tests call helpers directly, and the scene test at the end drives routines over several
 * frames and records each callback.
 */
#include <array>
#include <map>

#include "framework/attributes.h"
#include "framework/components/blanks.h"
#include "framework/extensions/animator_extension.h"
#include "framework/extensions/color_extension.h"
#include "framework/extensions/component_extension.h"
#include "framework/extensions/date_time_extension.h"
#include "framework/extensions/dictionary_extension.h"
#include "framework/extensions/enum_helper.h"
#include "framework/extensions/math_utils.h"
#include "framework/extensions/path_utils.h"
#include "framework/extensions/renderer_extension.h"
#include "framework/extensions/scene_utils.h"
#include "framework/extensions/speed_tester.h"
#include "framework/extensions/tranform_extension.h"
#include "support/engine_test.h"

using namespace Framework;

namespace {

using ExtensionsTest = EngineTest;

enum class Size { Large = 5, Small = 1 };
// The argument only selects the overload for the enum. Large comes first although its value is
// higher, so the tests can tell this order from a sorted one.
constexpr auto Members(Size) {
    return std::array{EnumMember{Size::Large, "Large"}, EnumMember{Size::Small, "Small"}};
}

struct Belt : Component {
    float speed = 0;
    static constexpr auto SerializedFields() { return std::tuple{Field{"speed", &Belt::speed}}; }
};
// It adds nothing, but being a type of its own it shows whether a helper asks for the exact type
// or accepts a derived one.
struct FastBelt : Belt {};

using namespace TypeExtensions;
static_assert(IsSerializable<Belt> && IsSerializable<Size> && IsSerializable<Vec2> && IsSerializable<std::string>);
static_assert(!IsSerializable<Renderer> && !IsSerializable<std::map<int, int>>);
static_assert(InheritsFrom<FastBelt, Component> && !InheritsFrom<Belt, FastBelt>);
// The second argument is a template without its parameters, so this asks about a base made from it
// with whatever argument.
static_assert(InheritsFromGeneric<GameManager, MonoSingleton> && !InheritsFromGeneric<Belt, MonoSingleton>);
static_assert(std::tuple_size_v<decltype(GetSerializedFields<Belt>())> == 1);

TEST_F(ExtensionsTest, TheTwoSearchesFindDifferentChildrenFirst) {
    using namespace TranformExtension;
    Node& cup = root().AddChild("StrawCup");
    const Ref<Node> deep = cup.AddChild("lid").AddChild("BigStraw");
    const Ref<Node> shallow = cup.AddChild("SpareStraw").SetActive(false);
    // Breadth first meets SpareStraw one level down, inactive or not, before BigStraw two levels
    // down. Depth first goes through the lid before it comes to SpareStraw.
    EXPECT_EQ(FindDeepChildBFS(cup, "Straw", EStringMatchType::Contains), shallow);
    EXPECT_EQ(FindDeepChildDFS(cup, "Straw", EStringMatchType::Contains), deep);
    EXPECT_EQ(FindDeepChildBFS(cup, "BigStraw"), deep);
    EXPECT_FALSE(FindDeepChildBFS(cup, "StrawCup") || FindDeepChildDFS(cup, {}, EStringMatchType::Contains));
    // The inactive child is left out, and the node below the lid is no direct child.
    EXPECT_EQ(GetChildCount(cup, false), 1);
}

TEST_F(ExtensionsTest, ListsAreShuffledFairlyAndLoseNothing) {
    std::map<std::string, int> orders;
    for (int i = 0; i < 6000; ++i) {
        std::string letters = "abc";
        IListExtension::Shuffle(letters);
        ++orders[letters];
    }
    EXPECT_EQ(orders.size(), 6);
    // Three letters have 6 orders, so each is due 1000 times. Swapping each place with any of the
    // three would have 27 equally likely outcomes, which 6 orders cannot share evenly: they would
    // come near 889 or 1111 times, outside the allowance.
    for (const auto& [order, times] : orders) EXPECT_NEAR(times, 1000, 100) << order;

    std::vector list{1, 2, 4};
    int sum = 0;
    while (!list.empty()) sum += IListExtension::RemoveRandom(list);
    // Three items drawn from 1, 2 and 4 add up to 7 only if each came once.
    EXPECT_EQ(sum, 7);
    EXPECT_THROW(IListExtension::RemoveRandom(list), std::out_of_range);
    EXPECT_THROW(IListExtension::RandomItem(list), std::out_of_range);
}

TEST_F(ExtensionsTest, LookUps) {
    const std::map<int, char> letters{{1, 'a'}, {2, 'b'}, {3, 'b'}};
    EXPECT_EQ(DictionaryExtension::GetKeysByValue(letters, 'b'), (std::vector{2, 3}));
    EXPECT_EQ(DictionaryExtension::TryGetKeyByValue(letters, 'b'), 2);
    // The members keep the order of `Members`, not that of their values.
    EXPECT_EQ(EnumHelper::ConvertToListInt<Size>(), (std::vector{5, 1}));
    EXPECT_EQ(EnumHelper::ConvertToDictionaryKeyInt<Size>().front().second, "Large");
    EXPECT_EQ(EnumHelper::ConvertToDictionaryKeyString<Size>().back().second, 1);

    using enum Animator::ParameterType;
    const Animator animator{{{"speed", Float}, {"", Bool}}, {std::make_shared<AnimationClip>("Idle")}};
    EXPECT_TRUE(AnimatorExtension::HasParameterOfType(animator, "speed", Float));
    EXPECT_FALSE(AnimatorExtension::HasParameterOfType(animator, "speed", Int));
    EXPECT_FALSE(AnimatorExtension::HasParameterOfType(animator, "", Bool));
    // Case is ignored, and the result is the animator's own clip. The last check goes by identity
    // instead: another clip of the same name does not count as contained.
    EXPECT_EQ(AnimatorExtension::TryGetAnimation(animator, "IDLE"), animator.clips[0]);
    EXPECT_FALSE(AnimatorExtension::ContainsAnimation(animator, AnimationClip{"Idle"}));
}

// `Remap` does not clamp: 15 lies 1.5 ranges above 0, which gives 100 + 1.5 x 100. The distance is
// to the segment, so (7, 4) is measured from its end (4, 0) and gives 5, not 4; a segment of no
// length acts as a point. Halves round to the even digit: 12.5 to 12, 37.5 to 38.
TEST_F(ExtensionsTest, Maths) {
    using namespace MathUtils;
    // Each pair holds a result and what it should be. `ClampAngle` takes off or adds one turn at
    // most: -730 becomes -370, which is clamped to -45. `AngleBetween2D` turns clockwise from the
    // first vector to the second, so swapping them gives 270 for 90. `GetAngle` looks from its
    // second point to the first, and in three dimensions it ignores the height.
    const std::vector<std::pair<float, float>> cases{
        {Remap(15, 0, 10, 100, 200), 250},
        {ClampAngle(370, -45, 45), 10},
        {ClampAngle(-730, -45, 45), -45},
        {AngleBetween2D({0, 2}, {3, 0}), 90},
        {AngleBetween2D({3, 0}, {0, 2}), 270},
        {AngleBetween2D({0, 0}, {1, 0}), 0},
        {DirectionFromAngle(90).x, 1},
        {DirectionFromAngle2D(90).y, 1},
        {GetAngle(Vec2(1, 3), Vec2(1, 1)), 90},
        {GetAngle(glm::vec3(0, 9, 0), glm::vec3(0, 0, 1)), -90},
        {DistanceBetweenPointAndLine<Vec2>({1, 2}, {0, 0}, {4, 0}), 2},
        {DistanceBetweenPointAndLine<Vec2>({7, 4}, {0, 0}, {4, 0}), 5},
        {DistanceBetweenPointAndLine<Vec2>({3, 4}, {0, 0}, {0, 0}), 5},
        {NormalizeFloat(0.125f, 2), 0.12f},
        {NormalizeFloat(0.375f, 2), 0.38f},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_NEAR(cases[i].first, cases[i].second, 1e-4) << "case " << i;
}

TEST_F(ExtensionsTest, ColoursDatesBoxesFoldersAndStopwatches) {
    using namespace std::chrono;
    // 1.5 is cut to 1 and gives FF, 0.5 x 255 = 127.5 rounds to 128 or 80, and 0.04 x 255 = 10.2
    // gives 0A. Alpha is left out.
    EXPECT_EQ(ColorExtension::ToHtmlStringRGB({1.5f, 0.5f, 0.04f, 0}), "FF800A");

    const local_days day(2027y / March / 10);
    EXPECT_TRUE(DateTimeExtension::ChangeTime(day + 23h, 8, 30) == day + 8h + 30min);
    EXPECT_THROW(DateTimeExtension::ChangeTime(day, 24, 0), std::out_of_range);

    // Boxes that share just a corner count as intersecting.
    EXPECT_TRUE(RectExtension::Intersects({{0, 0}, {1, 1}}, {{1, 1}, {2, 2}}));
    // Its centre lies on the corner of the view, so a part of it still shows until it is moved 2
    // to the right.
    auto& coin = root().AddChild("coin", Camera::view().max).Add<SpriteRenderer>(Sprite("ui/coin"));
    EXPECT_TRUE(RendererExtension::IsVisibleFromCamera(coin));
    TranformExtension::AddPosX(coin.node(), 2);
    EXPECT_FALSE(RendererExtension::IsVisibleFromCamera(coin));

    // This must come first, as the call without an argument creates the folder.
    EXPECT_FALSE(exists(PathUtils::GetDownloadFolderPath(false)));
    EXPECT_TRUE(is_directory(PathUtils::GetDownloadFolderPath()));

    SpeedTester::StartTest("bake");
    EXPECT_TRUE(SpeedTester::EndTest("bake"));
    // Ending a test forgets it, so a second end finds none.
    EXPECT_FALSE(SpeedTester::EndTest("bake"));
}

TEST_F(ExtensionsTest, AComponentIsCopiedOntoOneOfExactlyItsType) {
    auto& original = root().AddChild("original").Add<Belt>();
    Node& destination = root().AddChild("destination");
    const auto& other = destination.Add<FastBelt>();
    original.speed = 2;
    // The destination holds a `FastBelt`, which is a `Belt` too but not exactly one, so a new
    // component is added. The second copy finds that one and writes into it, hence the same
    // address.
    const Belt& copy = ComponentExtension::CopyComponent(original, destination);
    EXPECT_EQ(copy.speed, 2);
    original.speed = 3;
    EXPECT_EQ(&ComponentExtension::CopyComponent(original, destination), &copy);
    EXPECT_EQ(copy.speed, 3);
    EXPECT_EQ(other.speed, 0);
}

TEST_F(ExtensionsTest, ScenesAreLoadedBesideOrInPlaceOfOneAnotherAndUnloaded) {
    using namespace SceneUtils;
    Ref<Node> oven, table;
    scene::Register("Kitchen", [&](Node& root) { oven = root.AddChild("oven"); });
    scene::Register("Hall", [&](Node& root) { table = root.AddChild("table"); });
    // The component sits on the kept root so that it outlives the scenes being replaced while it
    // runs their routines.
    auto& self = scene::KeptRoot().Add<Component>();
    std::string heard;
    // The digits tell whether each scene's node is alive, since a `Ref` turns false once its node
    // is destroyed.
    const Action hear = [&] { heard += fmt::format("{}:{:d}{:d} ", scene::Name(), bool(oven), bool(table)); };
    const auto finish = [this](const Routine&) { Frames(3); };

    finish(CRLoadSceneAsync(self, "Kitchen", false, false, hear));
    finish(CRLoadSceneAsync(self, "Hall", true, false, hear));
    finish(CRUnloadSceneAsync(self, "Hall", hear));
    finish(CRUnloadSceneAsync(self, 99, hear));
    // The first flag loads beside the scenes already there, and the second makes the new one
    // current: Hall:11 here, but Kitchen:11 when it was false.
    finish(CRLoadSceneAsync(self, "Hall", true, true, hear));
    finish(CRUnloadSceneAsync(self, "Kitchen", hear));
    finish(CRLoadSceneAsync(self, 0, false, false, hear));
    finish(CRLoadSceneAsync(self, "", false, false, hear));
    finish(CRUnloadSceneAsync(self, "", hear));
    // The seven entries come from the first seven calls, and the last two add none. Unloading the
    // unknown index 99 changes nothing but still calls back. Index 0 is Kitchen, the first
    // registered.
    EXPECT_EQ(heard, "Kitchen:10 Kitchen:11 Kitchen:10 Kitchen:10 Hall:11 Hall:01 Kitchen:10 ");
    EXPECT_TRUE(log.Logged("Invalid sceneName: "));
}

}  // namespace
