#pragma once

#include "home/hub/base_button.h"

/// The side button of the missions: it has a red dot while a reward is waiting.
class DailyButton : public BaseButton {
public:
    // Set by the scene.
    Ref<Node> _notiIcon;

    void SetNotiIcon(bool isActive) { _notiIcon->SetActive(isActive); }

    void Tick() override;
};
