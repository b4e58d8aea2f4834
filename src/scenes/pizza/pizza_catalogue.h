#pragma once

#include "core/save/data_manager.h"

namespace scenes {

/// The sauces, ingredients, toppings and spices of assets/data/pizza.json.
void AddPizzaCatalogues(DataManager& data);

}  // namespace scenes
