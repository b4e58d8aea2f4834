/*
 * Binds each scene's name to the function that builds it. The names are what scenes are looked up
 * by, so RegisterAll has to run before the first lookup.
 */
#include "scenes/scenes.h"

#include "engine/scene/scene.h"

namespace scenes {

void RegisterAll() {
    scene::Register(kFirst, BuildLoading);
    scene::Register("Home", BuildHome);
    scene::Register("BubbleTeaGame", BuildBubbleTeaGame);
    scene::Register("BurgerGame", BuildBurgerGame);
    scene::Register("Pizza", BuildPizza);
    scene::Register("Livestream", BuildLivestream);
    scene::Register("JobGame", BuildJobGame);
    scene::Register("Restaurant", BuildRestaurant);
}

}  // namespace scenes
