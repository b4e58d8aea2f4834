/*
 * Fades canvas groups and logs exceptions.
 */
#include "framework/frame_work_utility.h"

#include "engine/base/console.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/canvas_group.h"

namespace FrameWorkUtility {

void SetActive(Ref<CanvasGroup> group, bool isActive, float fadeTime) {
    // A fade still running would otherwise go on pulling the group towards its own end while the
    // new one runs.
    tween::Kill(group);
    tween::Fade(group, isActive ? 1 : 0, fadeTime);
    group->SetBlocksPresses(isActive);
}

void Log(const std::exception& exception) {
    console::Error("[Exception]{}", exception.what());
}

}  // namespace FrameWorkUtility
