/*
 * Gathers the fixed scene paths, durations, distances and amounts that the rest of the game reads,
 * and gives names to the scenes it can boot into. Everything here is a compile-time constant, so a
 * change needs a rebuild.
 */
#pragma once

#include <string_view>

namespace Games {

struct GameConfig {
    static constexpr int PanelHidePosX = 1300;
    /// Of a pop-in or a slide.
    static constexpr float DefaultDuration = 0.36f;

    // SceneLoader is given these full paths, whereas LoadingControl passes the short names from
    // NameOf below; both end up in scene::Load.
    static constexpr auto LiveStreamScene = "Assets/_Game/Scenes/Livestream.scene";
    static constexpr auto PizzaScene = "Assets/_Game/Scenes/Pizza.scene";
    static constexpr auto BubbleTeaGameScene = "Assets/_Game/Scenes/BubbleTeaGame.scene";
    static constexpr auto BurgerGameScene = "Assets/_Game/Scenes/BurgerGame.scene";
    static constexpr auto JobGameScene = "Assets/_Game/Scenes/JobGame.scene";
    static constexpr auto HomeScene = "Assets/_Game/Scenes/Home.scene";
    static constexpr auto RestaurantScene = "Assets/_Game/Scenes/Restaurant.scene";

    static constexpr float SpawnCommentTimer = 0.8f;

    static constexpr float MinDistancePizzaToMouth = 0.5f;
    static constexpr float MinDistanceBubbleToMouth = 0.15f;
    static constexpr float MinDistanceBurgerToMouth = 0.3f;

    static constexpr int InGameMissionReward = 1900;
    static constexpr int BonusMoneyReward = 3000;
    static constexpr int DefaultMoneyReward = 500;

    // The two ends of a range, as with the start times below: keep the minimum no greater than the
    // maximum.
    static constexpr int MinViewers = 5000;
    static constexpr int MaxViewers = 22000;

    static constexpr float BlinkInterval = 0.3f;
    static constexpr float MinStartIconAnim = 2;
    static constexpr float MaxStartIconAnim = 6;
};

}  // namespace Games

using Games::GameConfig;

/// The scenes that the game can boot into.
enum class SceneNames { Loading, Home, BubbleTeaGame, BurgerGame, Pizza, Livestream, JobGame };

constexpr std::string_view NameOf(SceneNames scene) {
    constexpr std::string_view kNames[]{"Loading", "Home",       "BubbleTeaGame", "BurgerGame",
                                        "Pizza",   "Livestream", "JobGame"};
    // The names must stand in the order of the enum: Livestream has the value 5 and so reads
    // kNames[5]. A new scene needs its name at the same position.
    return kNames[static_cast<int>(scene)];
}
