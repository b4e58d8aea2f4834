// What one run of the game carries from scene to scene.
#pragma once

#include "framework/prelude.h"

namespace BubbleTeaGame {
class BubbleTeaCup;
}
namespace BurgerGame {
class Burger;
}
namespace Pizza {
class PizzaHandler;
}

class GameSession : public Component {
public:
    // Set by the scene. The character and the background start hidden; a scene that wants them shows them.
    Ref<Node> _mainCharacter;
    Ref<Node> _background;
    /// Ready-made, for the first stream.
    Ref<BurgerGame::Burger> _burgerTutorial;
    Ref<BurgerGame::Burger> _burgerAds;

    // Each waits here from the end of its kitchen until the stream takes it, and is destroyed with the stream.
    Ref<::Pizza::PizzaHandler> Pizza;
    Ref<BubbleTeaGame::BubbleTeaCup> BubbleTeaCup;
    Ref<BurgerGame::Burger> Burger;

    /// A stream has been played to its reward since the game was started.
    bool IsPlayAGame = false;

    /// The one in the global registry.
    static GameSession& Current();

    Ref<Node> MainCharacter() const { return _mainCharacter; }
    Ref<Node> Background() const { return _background; }
    Ref<BurgerGame::Burger> BurgerTutorial() const { return _burgerTutorial; }
    Ref<BurgerGame::Burger> BurgerAds() const { return _burgerAds; }

    void SetActiveCharacter(bool active);
    void SetActiveBackground(bool active);

    void Created() override;
};
