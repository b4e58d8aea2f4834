/*
 * Moves and animates the one customer figure. Both walks share _sequence and kill the one before,
 * so that two don't pull at the figure together. They are measured from _initialPosition, which
 * Started() records, so neither may be built before that. Moods play once, so a looping animation
 * has to be set again afterwards.
 */
#include "livestream/job/customer.h"

#include "core/save/data_manager.h"
#include "engine/base/random.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/shortcuts.h"
#include "livestream/job/job_asset.h"

namespace JobGame {
namespace {

constexpr float kWalk = 1;
constexpr float kPause = 0.2f;
constexpr float kStep = 0.5f;

const CustomerAsset& Moods() {
    return *DataManager::Instance().GetAsset<CustomerAsset>();
}

}  // namespace

// Begins again at the waiting place, since GoOut() ends on the other side. From (-6, 0) it walks
// to x 0, then steps up to y 1.
Sequence Customer::ComeIn() {
    _sequence.Kill();
    SetDefaultPosition();
    _sequence = Sequence(this)
                    .Append(tween::MoveLocalX(node(), 0, kWalk))
                    .AppendInterval(kPause)
                    .Append(tween::MoveLocalY(node(), _initialPosition.y + 1, kStep));
    return _sequence;
}

// Steps down before walking to the mirrored x: a start at -6 leaves at 6.
Sequence Customer::GoOut() {
    _sequence.Kill();
    _sequence = Sequence(this)
                    .Append(tween::MoveLocalY(node(), _initialPosition.y, kStep))
                    .AppendInterval(kPause)
                    .Append(tween::MoveLocalX(node(), -_initialPosition.x, kWalk));
    return _sequence;
}

Customer& Customer::SetRandomCustomer() {
    SetSkin(_skeletonAnimation->skinNames().at(Random::Int(0, _skeletonAnimation->skinCount() - 1)));
    return *this;
}

void Customer::SetSkin(std::string_view name) {
    _skeletonAnimation->SetSkin(name);
}

void Customer::SetAnimation(std::string_view name, bool loop) {
    _skeletonAnimation->SetAnimation(name, loop);
}

void Customer::SetHappyAnim() {
    SetAnimation(Moods().GetRandomHappyAnimation(), false);
}

void Customer::SetSadAnim() {
    SetAnimation(Moods().GetRandomSadAnimation(), false);
}

}  // namespace JobGame
