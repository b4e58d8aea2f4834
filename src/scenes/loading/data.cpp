// The catalogues and the save records.
#include "cooking/catalogue/unlock_record.h"
#include "cooking/pizza/data_pizza.h"
#include "core/save/data_level.h"
#include "core/save/data_user.h"
#include "home/decor/data_decor.h"
#include "scenes/bubble_tea/catalogue.h"
#include "scenes/burger/burger_dish.h"
#include "scenes/home/home_parts.h"
#include "scenes/home/popups.h"
#include "scenes/job/job_catalogue.h"
#include "scenes/livestream/chat.h"
#include "scenes/loading/services.h"
#include "scenes/pizza/pizza_catalogue.h"
#include "scenes/restaurant/menu.h"

namespace scenes {

// Gives `DataManager` its two lists: assets that are read from files, and records that belong to
// the player.
void BuildData(Node& services, ESaveType saveType) {
    Node& node = services.AddChild("DataManager");
    auto& data = node.Add<DataManager>();
    data.SaveType = saveType;
    // What is listed here is what `GetAsset` can be asked for, such as the `CommentAsset` that
    // `Chat` needs.
    data.AssetsList = {
        ReadBubbleTeaCatalogue(), ReadBurgerCatalogue(), ReadComments(),      ReadViewerNames(), ReadDecor(),
        ReadJobItems(),           ReadJobRounds(),       ReadCustomerMoods(), ReadMenu(),        ReadLuckyWheel(),
    };
    // This comes after the assignment, which replaces the whole list and would drop anything added
    // before it.
    AddPizzaCatalogues(data);
    // The records are components of the manager's own node, so they last as long as it does.
    data.GameDatasList = {
        node.Add<DataUser>(),
        node.Add<Decor::DataDecor>(),
        node.Add<DataLevel>(),
        node.Add<BubbleTeaGame::DataBubbleTea>(),
        node.Add<BurgerGame::DataBurger>(),
        node.Add<Pizza::DataPizza>(),
    };
}

}  // namespace scenes
