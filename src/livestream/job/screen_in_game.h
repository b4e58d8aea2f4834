// The job's board. It shows what the controller decides, as sequences to which the controller chains its next step.
// Whatever a sequence needs is set up when it is built; only the motions wait for their turn.
#pragma once

#include "core/ui/view_base.h"
#include "livestream/job/answer_panel.h"
#include "livestream/job/board_widgets.h"
#include "livestream/job/question_panel.h"

namespace JobGame {

class ScreenInGame : public ScreenBase {
public:
    // Set by the scene.
    Ref<Button> _btnBack;
    Ref<TextStart> _textStart;
    Ref<QuestionPanel> _questionPanel;
    Ref<AnswerPanel> _answerPanel;
    Ref<TimeProgressBar> _timeProgressBar;
    Ref<RoundText> _roundText;
    Ref<Node> _vipArrival;

    QuestionPanel& questionPanel() const { return *_questionPanel; }
    TimeProgressBar& timeProgressBar() const { return *_timeProgressBar; }

    void OnInit(UIManager& manager) override;
    void OnShow() override;

    Sequence StartGame();
    /// Ends as the clock starts.
    Sequence StartRound();
    Sequence EndRound();
    Sequence StartVipRound();
    void SetActiveButtonBack(bool active);

    void Enabled() override;
    void Disabled() override;

private:
    void SetDefaultVipArrival() { _vipArrival->SetScale(0).SetActive(false); }
    Tween ShowVipArrival() { return ScaleIn(_vipArrival, 0.8f, Ease::OutBack); }
    Tween HideVipArrival() { return ScaleOut(_vipArrival, 0.8f, Ease::InBack); }

    void HandleForTutorial();
    void OnRoundChangedCallback(int round) { _roundText->SetRoundText(round + 1); }
    void OnTimeOutCallback();
    void OnButtonBackClicked();

    /// The tutorial's guided round has been set up.
    bool _isFirstRound = false;
};

}  // namespace JobGame
