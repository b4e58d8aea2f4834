/*
 * Checks through SDL's own state when the screen saver may run: while the game is unfocused or
 * paused, and after kIdleSeconds without input. Every check advances one frame first, since the
 * state is brought up to date by the frame and not by the call that changed the phone.
 */
#include <SDL.h>

#include "engine/window/screen_saver.h"
#include "engine/window/window.h"
#include "support/game_test.h"

using namespace engine;

namespace {

/// The game with a window of its own, which is what holds the screen saver off.
class TheScreenSaver : public GameTest {
protected:
    TheScreenSaver() { Play("wait 1"); }

    /// After the next frame.
    bool allowed() {
        phone.Frame();
        return SDL_IsScreenSaverEnabled() == SDL_TRUE;
    }

    playtest::Phone& phone = driver.phone();
    Window window{{.hidden = true}};
};

TEST_F(TheScreenSaver, RunsWhileTheGameIsAway) {
    EXPECT_FALSE(allowed()) << "played";
    phone.SetFocused(false);
    EXPECT_TRUE(allowed()) << "without the focus";
    // Paused before the focus returns, so that the pause alone is left as the reason.
    phone.SetPaused(true);
    phone.SetFocused(true);
    EXPECT_TRUE(allowed()) << "minimised, or paused";
    phone.SetPaused(false);
    EXPECT_FALSE(allowed()) << "back again";
}

TEST_F(TheScreenSaver, RunsOnceTheGameIsLeftUntouched) {
    const double idle = ScreenSaver::kIdleSeconds;
    // By the check more than kIdleSeconds have passed in all, but only kIdleSeconds - 1 since the
    // move. One more second completes the wait.
    phone.Wait(idle / 2);
    phone.Send({InputEvent::Kind::Move, {10, 10}});
    phone.Wait(idle - 1);
    EXPECT_FALSE(allowed()) << "the wait begins at the last input";
    phone.Wait(1);
    EXPECT_TRUE(allowed()) << "left idle";
    phone.Send({InputEvent::Kind::Move, {20, 20}});
    EXPECT_FALSE(allowed()) << "touched again";

    phone.SetFocused(false);
    phone.Wait(idle);
    phone.SetFocused(true);
    EXPECT_FALSE(allowed()) << "the return is a touch";
}

}  // namespace
