// The customer's order: a row of icons, with an arrow over the one to serve next.
#pragma once

#include <vector>

#include "core/pool/pool_element.h"
#include "livestream/job/job_asset.h"

namespace JobGame {

class QuestionItem : public PoolElement {
public:
    // Set by the scene.
    Ref<Image> _itemIcon;
    Ref<Image> _shadow;
    /// Veils the icon until it has been served.
    Ref<Image> _mask;
    Ref<Node> _correctIcon;
    Ref<Node> _wrongIcon;
    Ref<Node> _arrow;

    void Setup(int id, const Sprite& icon);
    void SetIcon(const Sprite& icon);
    void SetArrowActive(bool active);
    void SetActiveCorrect(bool isCorrect);
    void PunchScale();
    bool CheckAnswer(int id) const { return id == _id; }

private:
    int _id = 0;
};

class QuestionPanel : public Component {
public:
    // Set by the scene.
    Ref<CanvasGroup> _canvasGroup;
    Ref<Node> _contentParent;

    void OnInit();
    /// Draws a new order for the current round.
    Tween OnShow();
    Tween OnHide();

    QuestionItem& GetQuestionItem(int index) const { return *_questionItems.at(index); }
    void SetArrowActiveAll(bool active);

    void Enabled() override;
    void Disabled() override;

private:
    void Setup();
    void HandleQuestionNumber();
    void HandleForTutorial(const std::vector<JobItemData>& answers);
    void OnQuestionChangedCallback(int question);

    std::vector<Ref<QuestionItem>> _questionItems;
    /// The tutorial's fixed order has been set up.
    bool _isFirstRound = false;
};

}  // namespace JobGame
