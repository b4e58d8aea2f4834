#pragma once

#include "core/ui/view_base.h"
#include "home/rating/review_client.h"

/// Asks the player for stars. Closing it is no answer: only the Rate button keeps it from coming again.
class RateUs : public PopupBase {
public:
    // Set by the scene.
    std::vector<Ref<Button>> btnArray;
    std::vector<Ref<Image>> imgArray;
    Sprite goldStar;
    Sprite silverStar;
    Ref<Button> btnRate;
    Ref<Button> btnClose;
    Ref<Node> _panel;
    Ref<ReviewClient> _reviewClient;

    void OnInit(UIManager& manager) override;
    void OnShow() override;
    void OnHide() override;

    // A star is its position, from 0.
    void OnChooseStar(int star);
    Routine RateForUs(int star);

private:
    Routine I_Choose();

    int rateCount = 0;
};
