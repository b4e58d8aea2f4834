#pragma once

#include "core/ui/view_base.h"

/// A popup that tells whoever opened it when it has gone.
class HomePopup : public PopupBase {
public:
    /// Runs after every hide.
    Action _actionHide;

    void ShowWithHideAction(Action actionHide) { _actionHide = std::move(actionHide); }
};
