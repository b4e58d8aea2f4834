/*
 * Runs the pizza's four picking steps on one shared template. StartStep fills the bar from the
 * step's asset, a click comes back through OnSelectedItem, and Place, which differs for each step,
 * puts the item on the pizza. The flag _canSelect shuts out further picks while something is still
 * being placed. EndStep hides the bar and reports the step as done, for the sauce only after its
 * animation.
 */
#include "cooking/pizza/picking_steps.h"

#include "cooking/pizza/pizza_game_manager.h"
#include "cooking/pizza/screen_in_game.h"
#include "core/save/data_manager.h"
#include "engine/base/console.h"
#include "framework/audio/audio_manager.h"

namespace Pizza {
namespace {

// Indexed by the numeric value of EItemType, so the order must follow that enum.
constexpr std::string_view kItemNames[]{"sauce", "topping", "ingredient", "spice"};

}  // namespace

template <class Asset, EItemType kType>
const Asset& PickingStep<Asset, kType>::asset() {
    return *DataManager::Instance().GetAsset<Asset>();
}

template <class Asset, EItemType kType>
void PickingStep<Asset, kType>::StartStep() {
    PizzaStepBase::StartStep();
    // Opened anew at each start, in case the last run ended while an item was still being placed.
    _canSelect = true;
    ScreenInGame->GenItem(kType, asset().GetBaseContents(), [this](int id) { OnSelectedItem(id); });
    ScreenInGame->SetActivePanel(true, GameConfig::DefaultDuration);
}

template <class Asset, EItemType kType>
void PickingStep<Asset, kType>::EndStep(const Action& onDone) {
    ScreenInGame->SetActivePanel(false, GameConfig::DefaultDuration);
    PizzaStepBase::EndStep(onDone);
}

template <class Asset, EItemType kType>
void PickingStep<Asset, kType>::OnSelectedItem(int id) {
    // A pick made during placement is dropped, not queued.
    if (!_canSelect) return;
    const Content* row = asset().Find(id);
    if (!row) return console::Error("null id {}", kItemNames[static_cast<int>(kType)]);
    // Stored only once the row is known to exist, so an unknown ID leaves the earlier choice and
    // its highlight as they were.
    _selectedId = id;
    ScreenInGame->SetSelectedItemUI(id);
    Place(*row);
}

// The template's members are defined in this source file, so each combination used elsewhere has
// to be instantiated here. A new kind of step without such a line would fail to link.
template class PickingStep<SauceAsset, EItemType::Sauce>;
template class PickingStep<IngredientAsset, EItemType::Ingredient>;
template class PickingStep<ToppingAsset, EItemType::Topping>;
template class PickingStep<SpiceAsset, EItemType::Spice>;

void StepChooseSauce::StartStep() {
    GameManager->PizzaAnimator().SetAnimation(EAnimationSpineType::pizza_sauce, false);
    PickingStep::StartStep();
}

void StepChooseSauce::Place(const SauceContent& row) {
    ScreenInGame->SetActiveNextButton(true);
    GameManager->SetActivePizzaAnim(true);
    GameManager->PizzaAnimator().SetSkin(row.Name);
}

void StepChooseSauce::EndStep(const Action& onDone) {
    AudioManager::Instance().PlaySound(ESound::sauce, 1, 1);
    // The shared PickingStep::EndStep is not called, as it would report the step as done at once.
    // The bar is hidden here, and the base class is told when the animation ends.
    ScreenInGame->SetActivePanel(false, GameConfig::DefaultDuration);
    // The callback runs after this method has returned, so onDone is captured by value, not
    // through the reference.
    GameManager->PizzaAnimator().PlayAnimation(EAnimationSpineType::pizza_sauce, false, [this, onDone] {
        AudioManager::Instance().StopSound(ESound::sauce);
        // The result of Find is used unchecked, so a sauce must have been picked before the step
        // ends. Place brings up Next after such a pick.
        GameManager->PizzaHandler().PizzaPiece().SetSauce(asset().Find(_selectedId)->SauceSprite);
        // Before the next step starts, which may want the animation for itself.
        GameManager->SetActivePizzaAnim(false);
        PizzaStepBase::EndStep(onDone);
    });
}

void StepIngredient::Place(const IngredientContent& row) {
    // Closed before spawning, so that the flag ends up true even if the callback runs immediately.
    _canSelect = false;
    ScreenInGame->SetActiveNextButton(true);
    GameManager->PizzaHandler().SpawnIngredients(row.Prefab, [this] { _canSelect = true; });
}

void StepTopping::Place(const ToppingContent& row) {
    _canSelect = false;
    // Next is offered straight away, while another topping has to wait for the callback.
    ScreenInGame->SetActiveNextButton(true);
    GameManager->PizzaHandler().SpawnToppings(row.Prefab, [this] { _canSelect = true; });
}

void StepSpice::StartStep() {
    PickingStep::StartStep();
    GameManager->HandAnimator().node().SetLocalPosition({0.5f, 2.5f});
    GameManager->HandAnimator().SetAnimation(EAnimationSpineType::sprinkle_spices, false);
}

void StepSpice::Place(const SpiceContent& row) {
    AudioManager::Instance().PlaySound(ESound::spice);
    _canSelect = false;
    // Unlike the ingredients and toppings, spice holds Next back until the sprinkling is over, so
    // the step is not ended through it while the hand and the sound are still running.
    ScreenInGame->SetActiveNextButton(false);
    GameManager->SetActiveHandAnim(true);
    GameManager->HandAnimator().PlayAnimation(EAnimationSpineType::sprinkle_spices, false);
    GameManager->PizzaHandler().SpawnSpice(row.SpiceBottle, row.Prefab, row.Spices, [this] {
        AudioManager::Instance().StopSound(ESound::spice);
        ScreenInGame->SetActiveNextButton(true);
        _canSelect = true;
    });
}

void StepSpice::EndStep(const Action& onDone) {
    // The hand is hidden before the shared ending, which may lead straight into the next step.
    GameManager->SetActiveHandAnim(false);
    PickingStep::EndStep(onDone);
}

}  // namespace Pizza
