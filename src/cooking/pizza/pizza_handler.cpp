/*
 * Puts what the kitchen steps choose on the pizza, then turns the same object into slices that are
 * dragged to a mouth and eaten. The ingredient, topping and spice tasks empty each spot before
 * filling it and call `onDone` at their end. `SetUpPizza` fills the list of slices that the mouse
 * handlers walk, so until then a press finds nothing to take. A press takes the next slice, a drag
 * may eat it, and the release puts it back in its place.
 */
#include "cooking/pizza/pizza_handler.h"

#include <cmath>
#include <utility>

#include "cooking/pizza/pizza_game_manager.h"
#include "engine/base/console.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/clone.h"
#include "engine/tween/shortcuts.h"
#include "framework/audio/audio_manager.h"
#include "framework/extensions/tranform_extension.h"
#include "framework/frame_work_utility.h"

namespace Pizza {
namespace {

using Framework::TranformExtension::DestroyAllChildren;

Node& Replace(Node& spot, const Template& item) {
    DestroyAllChildren(spot);
    return item.Instantiate(spot);
}

}  // namespace

void PizzaHandler::Initialized() {
    _pizzaGameManager = PizzaGameManager::Of(*this);
    EnableBoxDough(false);
    // The rest positions have to be read here, before `SpawnSpice` moves the spots to the bottle.
    // Read later, they could be places in mid-flight.
    _positionCached.clear();
    for (const Ref<Node>& spot : _spiceContainers) {
        DestroyAllChildren(*spot);
        _positionCached.push_back(spot->localPosition());
    }
    _tempMask->SetActive(true);
    _pizzaGo->SetActiveDoughNormal(true);
    _pizzaGo->SetActiveDoughCooked(false);
}

void PizzaHandler::EnableBoxDough(bool enable) {
    _doughBoxCollider->SetEnabled(enable);
}

void PizzaHandler::PlayAnimationDough(const Sprite& doneDough, const Action& onDoneCallback) {
    // The flat dough is hidden while the animations play in its place. After 5 seconds they are
    // switched off and it returns, wearing the sprite of the finished dough.
    _pizzaGo->SetActiveDoughNormal(false);
    _pizzaGameManager->SetActiveHandAnim(true);
    _pizzaGameManager->PizzaAnimator().PlayAnimation(EAnimationSpineType::flour, false);
    _pizzaGameManager->HandAnimator().PlayAnimation(EAnimationSpineType::make_pizza, false);
    tween::DelayedCall(this, 5, [this, doneDough, onDoneCallback] {
        _pizzaGameManager->SetActivePizzaAnim(false);
        _pizzaGameManager->SetActiveHandAnim(false);
        _pizzaGo->SetActiveDoughNormal(true);
        _doughBoxCollider->node().Get<SpriteRenderer>()->SetSprite(doneDough);
        Run(onDoneCallback);
    });
}

Node& PizzaHandler::SpawnSauce(const Template& sauce, Vec2 position) {
    return Replace(*_sauceContainer, sauce).SetLocalPosition(position);
}

Task PizzaHandler::SpawnIngredients(Template item, Action onDone) {
    co_await Fill(_ingredientContainers, item, onDone);
}

Task PizzaHandler::SpawnToppings(Template item, Action onDone) {
    co_await Fill(_toppingContainers, item, onDone);
}

// The arguments are taken by value because the task suspends between pieces: its own copies last
// until it resumes, whatever becomes of the caller's.
Task PizzaHandler::Fill(std::vector<Ref<Node>> spots, Template item, Action onDone) {
    for (const Ref<Node>& spot : spots) {
        // Each piece grows from nothing one unit above its spot, and only when full size does it
        // drop, with the sound at the start of the fall.
        const Ref<Node> piece = Replace(*spot, item).SetLocalPosition({0, 1}).SetScale(0);
        tween::Scale(piece, 1, GameConfig::DefaultDuration).OnComplete([piece] {
            tween::MoveLocalY(piece, 0, GameConfig::DefaultDuration);
            AudioManager::Instance().PlaySound(ESound::drop_lid);
        });
        // This wait staggers the pieces and does not wait for them to land. With five spots,
        // `onDone` runs about 0.5 s after the start, 0.1 s after the last piece began to grow.
        co_await Seconds(0.1);
    }
    Run(onDone);
}

// Takes about 2.2 s up to `onDone`: 0.1 s before the bottle appears, 1 s for the first shake and
// 1.1 s for the second. A flake flies for at most 0.4 s, so each batch has landed before the next
// wait ends.
Task PizzaHandler::SpawnSpice(Template bottle, Template flake, std::vector<Sprite> spices, Action onDone) {
    if (_currentSpiceBottle) _currentSpiceBottle->Destroy();
    co_await Seconds(0.1);

    _currentSpiceBottle = bottle.Instantiate(*_bottleContainer).SetLocalPosition({0, 2.5f});
    for (const Ref<Node>& spot : _spiceContainers) {
        // The spots themselves move to the bottle with their flakes, so that the flakes seem to
        // come out of it.
        spot->SetWorldPosition(_currentSpiceBottle->worldPosition());
        Replace(*spot, flake).Get<SpriteRenderer>()->SetSprite(Random::Pick(spices));
    }

    // The rest positions are dealt out anew among the spots, so the first shake lands all over the
    // pizza and not on the first spots of the list. It is still the same set of positions, so no
    // two flakes share one spot's place.
    FrameWorkUtility::Shuffle(_positionCached);
    // Multiplying before dividing keeps the share from rounding to zero: 10 spots give 4 now and 6
    // later, and 7 spots give 28 / 10 = 2 now and 5 later.
    const std::size_t firstShake = _spiceContainers.size() * 4 / 10;
    ScatterSpice(0, firstShake);
    co_await Seconds(1);
    ScatterSpice(firstShake, _spiceContainers.size());
    co_await Seconds(1.1);

    if (_currentSpiceBottle) _currentSpiceBottle->Destroy();
    Run(onDone);
}

void PizzaHandler::ScatterSpice(std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        tween::MoveLocal(_spiceContainers[i], _positionCached[i], Random::Float(0.3f, 0.4f));
    }
}

PizzaHandler& PizzaHandler::SetLayer(engine::Layer layer) {
    node().SetLayerOfTree(layer);
    return *this;
}

PizzaHandler& PizzaHandler::SetUpPizza() {
    // The whole-pizza mask, the cut lines and the edges are set before the cloning, so that the
    // copies take over the same state. With the mask still on, each copy would show the whole
    // pizza.
    _tempMask->SetActive(false);
    _pizzaGo->SetActiveCutLines(false);
    _pizzaGo->_edges->SetActive(true);
    _pizzaPieces = {_pizzaGo};
    // Counts from 1 because `_pizzaGo` is itself the first slice and already wears the first mask.
    for (int i = 1; i < kMaxPiece; ++i) {
        const PizzaCrop& crop = _pizzaCrops.at(i);
        Node& slice = Clone(_pizzaGo->node(), node()).SetName(fmt::format("slice{}", i));
        _pizzaPieces.emplace_back(slice.Get<Pizza::PizzaPiece>()->SetMask(crop.Mask, crop.Position));
    }
    _pizzaCollider2D->SetEnabled(true);
    return *this;
}

PizzaHandler& PizzaHandler::RegisterEatPizza(Action onEatingPizza, Action onEatingCompleted) {
    _onEatingPizza = std::move(onEatingPizza);
    _onEatingCompleted = std::move(onEatingCompleted);
    return *this;
}

void PizzaHandler::Refresh() {
    // Letting go first puts a slice still in hand back in its place and clears the eaten flag.
    // Eaten slices then need only be shown again.
    OnMouseUpHandle();
    for (const auto& slice : _pizzaPieces) slice->node().SetActive(true);
    _currentIndexPiece = 0;
}

void PizzaHandler::OnMouseDownHandle() {
    if (_currentIndexPiece >= std::ssize(_pizzaPieces)) return;
    _currentPizzaPiece = _pizzaPieces[_currentIndexPiece];
    Node& slice = _currentPizzaPiece->node().MoveToFront();
    _grip.Take(slice);
    _beforeDragPos = slice.localPosition();

    // It is the tip that has to reach the mouth, so the slice turns to go tip first.
    const Vec2 middle = _currentPizzaPiece->middle();
    // The angle runs from the tip to the middle of the slice. A middle at (1, 1) lies at 45
    // degrees, so the slice turns by -135, which brings the middle straight below the tip.
    tween::Rotate(slice, -90 - glm::degrees(std::atan2(middle.y, middle.x)), 0.2f);
}

void PizzaHandler::OnMouseUpHandle() {
    _isEaten = false;
    if (!_currentPizzaPiece) return;
    // The slice is let go before it is reset, so a second release changes no slice. The turn has
    // to be killed too, or it would go on rotating the slice after the reset.
    Node& slice = std::exchange(_currentPizzaPiece, nullptr)->node();
    tween::Kill(slice);
    slice.SetLocalPosition(_beforeDragPos).SetRotation(0);
}

void PizzaHandler::OnMouseDragHandle(Vec2 targetPosition) {
    if (!_currentPizzaPiece) return;
    Node& slice = _currentPizzaPiece->node();
    _grip.Carry(slice);
    const float distance = glm::distance(slice.worldPosition(), targetPosition);
    // The slice stays the current one until the release, so further drags still get here after the
    // bite. The flag keeps one press from eating twice.
    if (distance < GameConfig::MinDistancePizzaToMouth && !_isEaten) EatPizza();
}

void PizzaHandler::EatPizza() {
    _isEaten = true;
    Run(_onEatingPizza);
    _currentPizzaPiece->node().SetActive(false);
    // The count goes up before `_onEatingCompleted` runs, so a `Refresh` called from there keeps
    // its zero. Bites 1 to 3 return here; the fourth completes the pizza.
    if (++_currentIndexPiece < kMaxPiece) return;
    Run(_onEatingCompleted);
    console::Error("Pizza is eaten");
}

}  // namespace Pizza
