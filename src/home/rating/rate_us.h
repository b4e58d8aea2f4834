#pragma once

#include "home/home_popup.h"

class RateUs : public HomePopup {};
