/*
 * Places one hand at points that the scene supplies, and shows it after a delay. Whether the
 * tutorial is completed is read from the player's saved data when a show is requested, not when
 * its delay ends. Pending shows are kept in a list so that hiding can cancel them together with
 * the hand's motion.
 */
#include "core/ui/tutorial_controller.h"

#include <algorithm>

#include "core/save/data_user.h"
#include "core/services/service_locator.h"
#include "engine/tween/shortcuts.h"

TutorialController& TutorialController::Of(const Component& component) {
    return ServiceLocator::ForSceneOf(component).Get<TutorialController>();
}

void TutorialController::Created() {
    // `Of` looks the controller up in this registry, so it depends on this step.
    ServiceLocator::ForSceneOf(*this).Register<TutorialController>(*this);
    _handTutorial->SetActive(false);
}

bool TutorialController::CompletedTutorial() const {
    return DataUser::Current().HasCompletedTutorial();
}

TutorialController& TutorialController::SetHandPos(EPointType type) {
    // If the point is missing or the tutorial is completed, the hand stays where it is and the
    // call chain still goes on.
    if (const Ref<Node> point = GetPoint(type); point && !CompletedTutorial()) {
        _handTutorial->SetParent(*point, Node::Keep::Local).SetLocalPosition(Vec2(0)).SetScale(1);
    }
    return *this;
}

TutorialController& TutorialController::SetPosition(Vec2 position) {
    _handTutorial->SetLocalPosition(position);
    return *this;
}

Ref<Node> TutorialController::GetPoint(EPointType type) const {
    const auto point = std::ranges::find(_tutorialPoints, type, &TutorialPoint::PointType);
    return point == _tutorialPoints.end() ? nullptr : point->Point;
}

void TutorialController::ShowHandTutorial(float delay) {
    ShowAfter(delay);
}

void TutorialController::ShowLiveHandTutorial(float delay) {
    ShowAfter(delay, [this] {
        // Positions are read when the delay ends, not when the show is requested. Both live points
        // have to be in the scene's list.
        SetPosition(GetPoint(EPointType::LiveFirst)->localPosition());
        // A swipe that is already looping is stopped, so that only one moves the hand.
        tween::Kill(_handTutorial);
        tween::MoveLocal(_handTutorial, GetPoint(EPointType::LiveSecond)->localPosition(), 1.5f)
            .SetLoops(Tween::kForever);
    });
}

void TutorialController::ShowAfter(float delay, Action shown) {
    if (CompletedTutorial()) return;
    _tutorialTweens.push_back(tween::DelayedCall(this, delay, [this, shown = std::move(shown)] {
        _handTutorial->SetActive(true);
        Run(shown);
    }));
}

void TutorialController::HideHandTutorial() {
    // Without this, a show whose delay ends later would bring the hand back.
    for (const Tween& pending : _tutorialTweens) pending.Kill();
    _tutorialTweens.clear();
    tween::Kill(_handTutorial);
    _handTutorial->SetActive(false);
}
