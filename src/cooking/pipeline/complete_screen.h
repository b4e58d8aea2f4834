// Celebrates the finished dish, and after a while offers the way on.
#pragma once

#include "cooking/celebration.h"
#include "core/ui/view_base.h"

namespace Cooking {

class CompleteScreen : public ScreenBase, public Celebration {
public:
    // Set by the scene.
    Ref<Node> _background;
    Ref<Button> _btnNext;

    /// Raised once, however often the player presses.
    Event<> OnButtonNextTrigger;

    void OnInit(UIManager& manager) override;
    void OnShow() override;
    void OnHide() override;

protected:
    /// `mode` is what the time spent in this kitchen is reported as.
    explicit CompleteScreen(std::string mode) : _mode(std::move(mode)) {}

    virtual void OfferWayOn() { ShowButtonNext(*_btnNext); }
    static void ShowButtonNext(Button& button);
    void OnBtnNextClicked();
    virtual void Leave() { NextGame(); }
    void NextGame();

private:
    std::string _mode;
    bool _leaving = false;
};

}  // namespace Cooking
