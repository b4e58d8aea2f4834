// The hand that shows a new player where to press. Once the tutorial is completed it never comes again.
//
//     tutorial.SetHandPos(EPointType::NextButton).ShowHandTutorial(0.5f);
#pragma once

#include "framework/prelude.h"

enum class EPointType {
    StartGame,
    NextButton,
    FirstItem,
    JobButton,
    RestaurantButton,
    StartJob,
    FirstAnswerJob,
    ConfirmJob,
    LiveFirst,
    LiveSecond,
    MakeButton,
};

class TutorialController : public Component {
public:
    struct TutorialPoint {
        EPointType PointType;
        Ref<Node> Point;
    };

    // Set by the scene.
    Ref<Node> _handTutorial;
    std::vector<TutorialPoint> _tutorialPoints;

    /// The one of this component's scene.
    static TutorialController& Of(const Component& component);

    bool CompletedTutorial() const;

    /// Makes the hand a child of the point, so it comes and goes with the screen that the point is on.
    TutorialController& SetHandPos(EPointType type);
    TutorialController& SetPosition(Vec2 position);
    Ref<Node> GetPoint(EPointType type) const;

    void ShowHandTutorial(float delay);
    /// Swipes from `LiveFirst` to `LiveSecond`, which are siblings of the hand, over and over.
    void ShowLiveHandTutorial(float delay);
    void HideHandTutorial();

    void Created() override;

private:
    void ShowAfter(float delay, Action shown = {});

    /// Every show that is still to come: hiding calls them all off.
    std::vector<Tween> _tutorialTweens;
};
