/*
 * Plays from a varied save in spells of two minutes, with chance restarts and finishes between
 * them, then finishes and quits.
 */
#include <fmt/core.h>

#include <set>

#include "stress/attempts.h"
#include "stress/game.h"

namespace stress {

void LetMonkeyPlay(Trial& trial, int minutes) {
    constexpr int kMinutesPerSpell = 2;
    Game game(trial);
    trial.result["start"] = game.Vary();
    std::mt19937_64 dice(trial.number);
    std::set<std::string> scenes;
    for (int played = 0; played < minutes; played += kMinutesPerSpell) {
        const playtest::Answer spell = game.Do(fmt::format("monkey {}", kMinutesPerSpell * 60));
        scenes.merge(spell["scenes"].get<std::set<std::string>>());
        // Updated after each spell, so that a trial that throws later still prints how far it got.
        trial.result.update({{"minutes", played + kMinutesPerSpell}, {"scenes", scenes}});

        // 0 restarts, 5 to 7 finish, and 1 to 4 play straight on.
        const auto choice = dice() % 8;
        if (choice == 0) game.Do(fmt::format("restart {}", dice() % (3 * 86400)));
        if (choice > 4) game.Do("finish");
    }
    game.Do("finish");
    game.Do("quit");
}

}  // namespace stress
