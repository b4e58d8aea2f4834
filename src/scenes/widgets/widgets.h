// The interface kit. Each builder adds one named node to a parent, and returns what a field will point at:
//
//     auto [popup, panel, close, title] = widgets::Dialog(canvas, "PopupBonus", {.title = "bonus.title"});
//     widgets::Picture(panel, "gift", {.sprite = "ui/gift", .at = {0, 110}, .size = {300, 300}});
//     bonus._amountText = widgets::Label(panel, "amountText", {.at = {0, -170}, .font = 84});
//     bonus._receiveButton = widgets::Action(panel, "receiveButton", {.label = "bonus.receive", .at = {0, -310}});
//
// Options always come in one order: what it shows, `at`, `size`, then the rest. `at` is in canvas pixels from the
// parent's centre, y up.
#pragma once

#include "scenes/widgets/basics.h"
#include "scenes/widgets/buttons.h"
#include "scenes/widgets/containers.h"
#include "scenes/widgets/dialog.h"
#include "scenes/widgets/effects.h"
#include "scenes/widgets/indicators.h"
#include "scenes/widgets/palette.h"
