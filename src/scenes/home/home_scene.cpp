#include "core/character/motion_state_machine.h"
#include "core/flow/game_session.h"
#include "scenes/common/interface.h"
#include "scenes/scenes.h"

void scenes::BuildHome(Node& root) {
    Interface ui(root);
    GameSession::Current().SetActiveCharacter(true);
    GameSession::Current().SetActiveBackground(true);
    auto& motion = MotionStateMachine::OfMainCharacter();
    motion.ChangeState(motion.IdleState, true);
}
