#pragma once

#include "home/home_popup.h"

class PopupDailyMissions : public HomePopup {};
