/*
 * Places parts, lets physics drop them, and uses their collisions to play sounds and settle them.
 * Parts are pooled, so Setup in Bubble, Topping and Lid also resets what an earlier use left
 * behind. Lid and Straw respond to the cup's layer alone, while Topping responds to whatever it
 * meets first.
 */
#include "cooking/bubble_tea/parts.h"

#include "cooking/bubble_tea/bubble_tea_cup.h"
#include "cooking/bubble_tea/bubble_tea_game_config.h"
#include "core/flow/game_config.h"
#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/tween/shortcuts.h"
#include "framework/audio/audio_manager.h"

namespace BubbleTeaGame {
namespace {

bool IsCup(const Collider& collider) {
    return collider.node().layer() == kCupLayer;
}

void Center(Node& part) {
    part.SetLocalPosition({0, part.localPosition().y});
}

}  // namespace

// Final, unlike SetActiveCollider: afterwards there is no body or collider left for another Setup
// or landing.
void ItemBase::RemoveCollider() {
    Rb->Destroy();
    ItemCollider->Destroy();
}

void ItemBase::SetActiveCollider(bool active) {
    Rb->SetType(active ? Body::Type::Dynamic : Body::Type::Static);
    Rb->SetSimulated(active);
    ItemCollider->SetEnabled(active);
}

void Bubble::Setup(Vec2 position) {
    ItemBase::Setup(position);
    node().SetRotation(Random::Int(-90, 90));
    // Cleared before PlaySound, which would otherwise stay silent for a reused pearl.
    _isDropped = false;
    PlaySound();
}

void Bubble::PlaySound() {
    if (_isDropped) return;
    AudioManager::Instance().PlaySound(ESound::drop_straw, 1, Random::Float(0.8f, 1));
    _isDropped = true;
}

void Bubble::Vibrating() {
    tween::Kill(node());
    tween::ShakePosition(node(), 0.05f, 0.03f);
}

void Topping::Setup(Vec2 position) {
    ItemBase::Setup(position);
    _isDropped = false;
}

void Topping::CollisionEntered(Collider&) {
    if (_isDropped) return;
    AudioManager::Instance().PlaySound(ESound::drop_straw);
    _isDropped = true;
}

void Lid::Created() {
    // Read before the scale goes to 0, or Setup would grow the lid to nothing.
    _initialScale = node().scale();
    SetDefaultScale();
}

void Lid::Setup(Vec2 position) {
    ItemBase::Setup(position);
    // Held still while it pops in; the end of the tween lets it fall. Landing switches the
    // collider off, so a reused lid gets it back there too.
    Rb->SetType(Body::Type::Static);
    tween::Kill(node());
    SetDefaultScale();
    tween::Scale(node(), _initialScale, GameConfig::DefaultDuration).SetEase(Ease::OutBack).OnComplete([this] {
        ItemCollider->SetEnabled(true);
        Rb->SetType(Body::Type::Dynamic);
    });
}

void Lid::CollisionEntered(Collider& other) {
    if (!IsCup(other)) return;
    AudioManager::Instance().PlaySound(ESound::drop_lid);
    Rb->SetType(Body::Type::Static);
    ItemCollider->SetEnabled(false);
    tween::Kill(node());
    // A quick player is already tilting the cup under it.
    Center(node());
}

void Lid::RemoveCollider() {
    ItemBase::RemoveCollider();
    _secondCollider->Destroy();
}

void Straw::Setup(Vec2 position) {
    ItemBase::Setup(position);
    // Overrides the x of `position`: the straw starts at world x 0 wherever its holder is, and
    // keeps its height.
    node().SetWorldPosition({0, node().worldPosition().y});
}

// There is no flag like Topping's, so a further contact with the cup repeats the sound and the
// shaking. The straw must sit below a BubbleTeaCup in the node tree.
void Straw::CollisionEntered(Collider& other) {
    if (!IsCup(other)) return;
    AudioManager::Instance().PlaySound(ESound::drop_straw);
    Center(node());
    node().GetInParents<BubbleTeaCup>()->BubbleVibrating();
}

}  // namespace BubbleTeaGame
