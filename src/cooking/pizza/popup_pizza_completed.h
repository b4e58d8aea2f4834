// Shows the finished pizza off, and leads to the stream.
#pragma once

#include "cooking/celebration.h"
#include "core/ui/view_base.h"

namespace Pizza {

class PopupPizzaCompleted : public PopupBase, public Cooking::Celebration {
public:
    // Set by the scene.
    Ref<Button> _startLiveButton;

    void OnInit(UIManager& manager) override;
    void OnShow() override;
    void OnHide() override;

private:
    void OnButtonStartLiveClicked();
    void StartLive();
};

}  // namespace Pizza
