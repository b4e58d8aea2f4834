/*
 * Loops a default animation from the start, then breaks in with a single trick at random
 * intervals. Play resets the clock and draws the next wait, so every animation begins a new
 * interval.
 */
#include "home/hub/icon_anim.h"

#include "core/flow/game_config.h"
#include "core/progress/profile_manager.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/skeleton/skeleton.h"

namespace {

std::string_view NameOf(EIconAnim animation) {
    // The enum's value is the index, so both lists must keep the same order: spin is 11 and finds
    // "spin".
    constexpr std::string_view kNames[]{"bonus",       "bonus2", "daily", "daily2",     "decor",
                                        "decor2",      "decor3", "job",   "job2",       "restaurant",
                                        "restaurant2", "spin",   "spin2", "start_live", "start_live2"};
    return kNames[static_cast<int>(animation)];
}

}  // namespace

void IconAnim::Created() {
    _iconAnimator = node().Get<Skeleton>();
}

void IconAnim::Started() {
    Play(_defaultAnim, true);
}

void IconAnim::Tick() {
    // The clock runs on while CanPlay is false, so an overdue trick starts on the first tick that
    // allows it.
    if (_countdown >= _duration && CanPlay()) Play(_animPlay, false);
    _countdown += Time::delta();
}

bool IconAnim::CanPlay() const {
    return _canPlay && ProfileManager::Current().User.Level >= _levelToPlay;
}

void IconAnim::Play(EIconAnim animation, bool loop) {
    _countdown = 0;
    _duration = Random::Float(GameConfig::MinStartIconAnim, GameConfig::MaxStartIconAnim);
    _iconAnimator->SetAnimation(NameOf(animation), loop);
}
