// The burger's catalogue, and the dish that is stacked from it.
#pragma once

#include "cooking/burger/burger.h"
#include "cooking/catalogue/item_asset.h"

namespace scenes {

/// From the bottom up: the order of the steps and of the catalogue's lists.
enum class BurgerLayer { BottomBun, Meat, Cheese, Vegetable, Sauce, TopBun, Decor };

/// Where a layer rests, in units from the middle of the finished burger.
Vec2 PointOf(BurgerLayer layer);

std::shared_ptr<const BurgerGame::BurgerAsset> ReadBurgerCatalogue();

/// With its bites, but no ingredients yet.
BurgerGame::Burger& AddEmptyBurger(Node& parent, std::string name);

// For the first stream. They start inactive, at the size that a burger has on the stream's table.
BurgerGame::Burger& AddTutorialBurger(Node& parent);
BurgerGame::Burger& AddAdsBurger(Node& parent);

}  // namespace scenes
