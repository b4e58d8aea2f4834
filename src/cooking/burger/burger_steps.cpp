/*
 * Shows a strip of items for a step and turns a pick into an ingredient under the burger's node.
 * OnInit must come first, as it finds the screen and panel the other methods use. CurrentItem is
 * the one ingredient a step holds, and a new pick replaces it. StepSauce differs: it plays an
 * animation already in the scene and holds Next back until that ends.
 */
#include "cooking/burger/burger_steps.h"

#include "core/pool/pool_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/tween/shortcuts.h"
#include "framework/audio/audio_manager.h"

namespace BurgerGame {

void StepBase::OnInit(BurgerController& controller) {
    Controller = controller;
    Screen = IUIManager::Of(*this).GetScreen<ScreenInGame>();
    ItemPanel = Screen->ItemPanel();
}

void StepBase::OnStart() {
    ItemPanel->CreateItemUIList(Controller->currentList().DataList);
    ItemPanel->OnShow();
}

void StepBase::OnUpdateStep(int itemID) {
    Screen->SetActiveButtonNextStep(true);
    CreateNewItem(itemID);
    ItemPanel->SetSelectedItemUI(itemID);
}

void StepBase::OnComplete(Action onCompleted) {
    ItemPanel->OnHide(std::move(onCompleted));
}

Node& StepBase::CreateNewItem(int itemID) {
    Node& item = CreateItem(Controller->currentList().GetDataByID(itemID)->Prefab, Controller->BurgerHolder().node());
    // The hook by which a kind of step places its new item, called once the item is already under
    // the burger.
    SetupItem(item);
    return item;
}

Node& StepBase::CreateItem(const Template& prefab, Node& parent) {
    PoolManager& pools = PoolManager::Instance();
    if (CurrentItem) pools.DespawnObject(*CurrentItem);
    CurrentItem = pools.SpawnObject(prefab, Vec2(0), 0, parent);
    return *CurrentItem;
}

void StepBase::Drop(Node& item, float aside) {
    constexpr float kLeg = 0.5f;
    const Vec2 point = Point->localPosition();
    // Read before the scale is set to 0, or the item would grow back to nothing.
    const Vec2 initialScale = item.scale();
    // A quick second pick may arrive in mid-drop; the old sequence must not go on moving an item
    // that has been despawned.
    ItemSequence.Kill();
    item.SetScale(0).SetLocalPosition(point + Vec2(aside, 0.5f));
    // From 0.5 above the point it rises to 1.5 while growing, then falls onto the point and loses
    // its sideways offset. Each leg takes 0.5, so the sound comes after 1.
    ItemSequence = Sequence(this)
                       .Append(tween::Scale(item, initialScale, kLeg).SetEase(Ease::OutBack))
                       .Join(tween::MoveLocalY(item, point.y + 1.5f, kLeg).SetEase(Ease::OutBack))
                       .Append(tween::MoveLocal(item, point, kLeg).SetEase(Ease::OutCubic))
                       .OnComplete([] { AudioManager::Instance().PlaySound(ESound::drop); });
}

void StepBottomBun::OnStart() {
    StepBase::OnStart();
    // Not awaited, so the strip can be used during the wait.
    PrePick(0);
}

Task StepBottomBun::PrePick(int itemID) {
    ItemPanel->SetSelectedItemUI(itemID);
    co_await Seconds(1.5);
    // The player has picked a bun in the meantime, and that choice stands.
    if (CurrentItem) co_return;
    CreateNewItem(itemID);
    Screen->SetActiveButtonNextStep(true);
}

void StepSauce::OnInit(BurgerController& controller) {
    StepBase::OnInit(controller);
    // The sauce is part of the scene, not spawned from a pool, and StepSauce::OnUpdateStep never
    // calls CreateItem, which would despawn it.
    CurrentItem = _sauce->node();
    _sauce->AddCallback(WhileAlive(this, [this] { OnSauceAnimationComplete(); }));
    _sauce->SetActive(false);
}

void StepSauce::OnStart() {
    StepBase::OnStart();
    _sauce->SetActive(true);
}

void StepSauce::OnUpdateStep(int itemID) {
    // Stopped first, so that a pick during a squeeze starts the sound afresh.
    AudioManager::Instance().StopSound(ESound::squeeze);
    AudioManager::Instance().PlaySound(ESound::squeeze);
    Screen->SetActiveButtonNextStep(false);
    ItemPanel->SetSelectedItemUI(itemID);
    // Skins are offset by one from the strip: its first item, index 0, uses skin 1.
    _sauce->ChangeSkinByIndex(ItemPanel->GetItemIndexByID(itemID) + 1);
}

void StepSauce::OnSauceAnimationComplete() {
    AudioManager::Instance().StopSound(ESound::squeeze);
    Screen->SetActiveButtonNextStep(true);
}

}  // namespace BurgerGame
