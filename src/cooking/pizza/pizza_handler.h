// The pizza. In its kitchen it takes whatever the steps put on it; on stream it is four slices, one for each press.
#pragma once

#include <vector>

#include "cooking/draggable.h"
#include "cooking/pizza/pizza_piece.h"

namespace Pizza {

class PizzaGameManager;

class PizzaHandler : public Component, public IDraggable {
public:
    struct CutLineData {
        Ref<Node> StartPoint;
        Ref<Node> EndPoint;
    };

    struct PizzaCrop {
        Sprite Mask;
        Vec2 Position{0};
    };

    static constexpr int kMaxPiece = 4;

    // Set by the scene. The spots and `_tempMask` are inside `_pizzaGo`, so that each slice has its share of them.
    Ref<Collider> _doughBoxCollider;
    Ref<Node> _sauceContainer;
    Ref<Node> _bottleContainer;
    std::vector<Ref<Node>> _toppingContainers;
    std::vector<Ref<Node>> _ingredientContainers;
    std::vector<Ref<Node>> _spiceContainers;
    std::vector<CutLineData> _cutLineData;
    /// One for each slice. The first is the mask that `_pizzaGo` wears from the start.
    std::vector<PizzaCrop> _pizzaCrops;
    Ref<Collider> _pizzaCollider2D;
    Ref<Pizza::PizzaPiece> _pizzaGo;
    /// Lets the whole pizza show until it is sliced.
    Ref<Node> _tempMask;

    // In the kitchen.

    void Initialized();
    void EnableBoxDough(bool enable);
    bool IsSelectBoxDough(Ref<Collider> collider) const { return collider == _doughBoxCollider; }
    void PlayAnimationDough(const Sprite& doneDough, const Action& onDoneCallback);
    Node& SpawnSauce(const Template& sauce, Vec2 position);
    // Each replaces what its previous call placed.
    Task SpawnIngredients(Template item, Action onDone);
    Task SpawnToppings(Template item, Action onDone);
    Task SpawnSpice(Template bottle, Template flake, std::vector<Sprite> spices, Action onDone);
    void Cooked(float duration) { _pizzaGo->Cooked(duration); }

    const std::vector<CutLineData>& GetCutLine() const { return _cutLineData; }
    Pizza::PizzaPiece& PizzaPiece() const { return *_pizzaGo; }
    engine::Layer Layer() const { return node().layer(); }
    PizzaHandler& SetLayer(engine::Layer layer);

    // On stream.

    /// Makes the slices. Once only.
    PizzaHandler& SetUpPizza();
    PizzaHandler& RegisterEatPizza(Action onEatingPizza, Action onEatingCompleted);
    /// Makes it whole again.
    void Refresh();

    void OnMouseDownHandle() override;
    void OnMouseUpHandle() override;
    void OnMouseDragHandle(Vec2 targetPosition) override;

private:
    Task Fill(std::vector<Ref<Node>> spots, Template item, Action onDone);
    void ScatterSpice(std::size_t from, std::size_t to);
    void EatPizza();

    Ref<PizzaGameManager> _pizzaGameManager;
    /// Where the spice spots rest.
    std::vector<Vec2> _positionCached;
    Ref<Node> _currentSpiceBottle;

    std::vector<Ref<Pizza::PizzaPiece>> _pizzaPieces;
    Ref<Pizza::PizzaPiece> _currentPizzaPiece;
    int _currentIndexPiece = 0;
    FingerGrip _grip;
    Vec2 _beforeDragPos{0};
    /// A slice has gone during this press.
    bool _isEaten = false;
    Action _onEatingPizza;
    Action _onEatingCompleted;
};

}  // namespace Pizza
