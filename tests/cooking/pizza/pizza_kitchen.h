// The real game, taken straight to the pizza's kitchen.
#pragma once

#include "cooking/pizza/pizza_handler.h"
#include "core/flow/game_config.h"
#include "core/flow/scene_loader.h"
#include "support/game_test.h"

struct PizzaKitchen : GameTest {
    PizzaKitchen() { Play(R"(services {"consent": "granted", "fill": false})"); }

    /// Ends with the dough waiting for its tap.
    void Enter() {
        Play("until scene Home\nwait 3");
        SceneLoader::Current().FadeIn(GameConfig::PizzaScene);
        Play("until scene Pizza\nuntil tappable ScreenInGame/btnSettings");
    }

    /// Ends with the sauces on offer.
    void Knead() {
        Play("tap doughNormal");
        Next();
        Wait(0.5);
    }

    void Next() { Play("until tappable nextButton\ntap nextButton"); }
    void Tap(int cell) { Play(fmt::format("tap ItemContent[{}]/selectedButton", cell)); }

    /// Goes through a picking step, without waiting for anything to land.
    void Choose(int cell) {
        Play("until tappable ItemContent[0]/selectedButton\nwait 0.4");
        Tap(cell);
        Next();
    }

    Pizza::PizzaHandler& pizza() { return *Find("pizzaHandler").Get<Pizza::PizzaHandler>(); }
};
