// What the player hears and feels when a button is pressed.
#pragma once

namespace feedback {

/// The click alone, as close buttons give.
void Click();
/// The click and a light haptic, as most buttons give.
void Tap();
/// The click and a medium haptic, for confirming a purchase.
void FirmTap();

}  // namespace feedback
