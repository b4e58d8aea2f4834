#pragma once

#include "home/home_popup.h"

class PopupBonus : public HomePopup {};
