#include "sdk/vantor_main.h"

void VantorMain::Init() {
    *InitState = ExecState::Succeed;
}
