/*
 * Declares one builder for each scene, which fills the root node it is given, and RegisterAll,
 * which names them.
 */
#pragma once

#include "framework/prelude.h"

namespace scenes {

inline constexpr auto kFirst = "Loading";

void RegisterAll();

void BuildLoading(Node& root);
void BuildHome(Node& root);
void BuildBubbleTeaGame(Node& root);
void BuildBurgerGame(Node& root);
void BuildPizza(Node& root);
void BuildLivestream(Node& root);
void BuildJobGame(Node& root);
void BuildRestaurant(Node& root);

}  // namespace scenes
