/*
 * Builds the signs of being on air: the profile plate, the blinking lamp and the rising emojis.
 * Each function adds its nodes to the parent it is given and keeps no state, so different scenes
 * can use them separately.
 */
#include "scenes/livestream/on_air.h"

#include "scenes/common/loops.h"
#include "scenes/common/profile_plate.h"
#include "scenes/widgets/widgets.h"

namespace scenes {

using Livestream::MiniAvatarPanel;

MiniAvatarPanel& AvatarPanel(Node& screen) {
    const ProfilePlate plate = AddProfilePlate(screen, "avatarPanel");
    // The component goes on the plate's root and borrows the picture and the text that
    // `AddProfilePlate` has made.
    auto& panel = plate.root.Add<MiniAvatarPanel>();
    panel._avatarImage = plate.avatarImage;
    panel._levelText = plate.levelText;
    return panel;
}

void OnAirLamp(Node& parent, Vec2 at) {
    Node& lamp = widgets::Picture(parent, "onAir", {.sprite = "ui/pill_red", .at = at, .size = {210, 80}}).node();
    // The dot dims from 1 to 0.25 at 0.6 s and is back at 1 when the period ends at 1.2 s, so the
    // loop repeats without a jump.
    widgets::Picture(lamp, "dot", {.sprite = "ui/circle", .at = {-66, 0}, .size = {22, 22}})
        .node()
        .Add<Loop>(Loop::Options{.period = 1.2f, .alpha = {{{0, 1}, {0.6f, 0.25f}, {1.2f, 1}}}});
    widgets::Label(
        lamp, "label",
        {.text = "live.on_air", .at = {18, 0}, .size = {136, 60}, .font = 42, .color = kWhite, .wrap = false});
}

Particles& Emojis(Node& screen, bool playOnEnable) {
    std::vector<Sprite> emojis;
    // The heart is listed twice to make it more common: two of the seven entries, against one for
    // each other emoji.
    for (const char* name : {"heart", "heart", "laugh", "love", "star", "thumb", "yum"}) {
        emojis.emplace_back(fmt::format("live/emoji_{}", name));
    }
    // At 1.6 a second and 3 to 3.8 s of life, about five or six emojis are in the air at once.
    return widgets::Group(screen, "emojiFx", {.at = {440, -180}})
        .Add<Particles>(Particles::Options{.sprites = emojis,
                                           .rate = 1.6f,
                                           .playOnEnable = playOnEnable,
                                           .lifetime = {3, 3.8f},
                                           .area = {60, 20},
                                           .speed = {190, 240},
                                           .spread = 6,
                                           .rotation = {-16, 16},
                                           .flutter = 24,
                                           .flutterRate = {0.3f, 0.6f},
                                           .scale = {0.7f, 1},
                                           .endScale = 0.7f,
                                           .growIn = 0.1f,
                                           .fadeOut = 0.3f});
}

}  // namespace scenes
