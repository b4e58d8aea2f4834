// What the job's scene is put together from.
#pragma once

#include "scenes/common/interface.h"

namespace scenes {

void AddJobBoard(Interface& ui);
void AddJobIntroduction(Interface& ui);
void AddJobBill(Interface& ui);

/// One icon of an order.
Template QuestionItemTemplate();
Template AnswerMaskTemplate();

}  // namespace scenes
