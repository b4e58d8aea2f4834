/*
 * Lets the player pick stars and confirm them with the Rate button. A star's press stores its
 * position and repaints the row, after which Rate can be pressed; that records the answer and
 * closes the popup after a short wait. Each showing starts again from silver stars.
 */
#include "home/rating/rate_us.h"

#include "core/save/data_user.h"
#include "core/ui/feedback.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace {

constexpr float kSecondsPerStar = 0.1f;
constexpr int kLastStarWithoutReview = 4;

}  // namespace

void RateUs::OnInit(UIManager& manager) {
    PopupBase::OnInit(manager);
    for (int star = 0; star < std::ssize(btnArray); ++star) {
        btnArray[star]->onClick.Subscribe(this, [this, star] { OnChooseStar(star); });
    }
    btnRate->onClick.Subscribe(this, [this] {
        feedback::Tap();
        RateForUs(rateCount);
    });
    btnClose->onClick.Subscribe(this, [this] {
        feedback::Tap();
        OnHide();
    });
    OnHide();
}

void RateUs::OnShow() {
    // A routine left from the last showing could otherwise recolour the stars or enable Rate after
    // the reset below.
    StopAllRoutines();
    PopIn(_panel, nullptr);
    rateCount = 0;
    for (const Ref<Image>& star : imgArray) star->SetSprite(silverStar);
    btnRate->SetInteractable(false);
}

void RateUs::OnHide() {
    PopOut(_panel, nullptr);
}

void RateUs::OnChooseStar(int star) {
    rateCount = star;
    I_Choose();
}

Routine RateUs::I_Choose() {
    for (int star = 0; star < std::ssize(imgArray); ++star) {
        imgArray[star]->SetSprite(star <= rateCount ? goldStar : silverStar);
        co_await Seconds(kSecondsPerStar);
    }
    // Rate waits for the whole row: five stars at 0.1 seconds each take half a second.
    btnRate->SetInteractable(true);
}

Routine RateUs::RateForUs(int star) {
    DataUser::Current().SetRateUs(true);
    rateCount = star;
    CvGroup->SetInteractable(false);
    if (star > kLastStarWithoutReview) _reviewClient->StartRequestReview();
    // The wait grows with the star's position: 3 gives 0.3 + 0.5 seconds, and 0.95 with the line
    // below.
    co_await Seconds(star * kSecondsPerStar + 0.5f);
    co_await Seconds(0.15f);
    OnHide();
}
