/*
 * Registers itself globally on creation and hides the character and background, after which other
 * code reaches it through Current.
 */
#include "core/flow/game_session.h"

#include "core/services/service_locator.h"

GameSession& GameSession::Current() {
    return ServiceLocator::Global().Get<GameSession>();
}

void GameSession::Created() {
    ServiceLocator::Global().Register<GameSession>(*this);
    SetActiveCharacter(false);
    SetActiveBackground(false);
}

void GameSession::SetActiveCharacter(bool active) {
    // A session without a character simply ignores the call.
    if (_mainCharacter) _mainCharacter->SetActive(active);
}

void GameSession::SetActiveBackground(bool active) {
    if (_background) _background->SetActive(active);
}
