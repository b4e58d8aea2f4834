#pragma once

#include "home/home_popup.h"

class LuckyWheelPopup : public HomePopup {};
