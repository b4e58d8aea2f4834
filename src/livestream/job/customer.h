// The one figure that plays every customer. It waits out of sight on one side, and leaves by the other.
#pragma once

#include <string_view>

#include "framework/prelude.h"

namespace JobGame {

class Customer : public Component {
public:
    // Set by the scene. Its last skin is the VIP's.
    Ref<Skeleton> _skeletonAnimation;

    /// Walks to the middle and steps up to the counter.
    Sequence ComeIn();
    Sequence GoOut();
    void SetDefaultPosition() { node().SetLocalPosition(_initialPosition); }

    /// Anyone but the VIP.
    Customer& SetRandomCustomer();
    void SetVipCustomer() { SetSkin("customer_vip"); }
    void SetSkin(std::string_view name);

    void SetAnimation(std::string_view name, bool loop);
    void SetHappyAnim();
    void SetSadAnim();

    void Started() override { _initialPosition = node().localPosition(); }

private:
    Vec2 _initialPosition{0};
    Sequence _sequence;
};

}  // namespace JobGame
