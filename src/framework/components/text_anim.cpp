#include "framework/components/text_anim.h"

#include "engine/base/time.h"
#include "engine/ui/text.h"

namespace {

/// Frames that add up to the interval may fall short of it by a rounding error.
constexpr double kSlack = 1e-6;

}  // namespace

void TextAnim::Created() {
    _tmp = node().Get<Text>();
}

void TextAnim::Tick() {
    if (_contents.empty() || Time::now() + kSlack < _targetTime) return;
    _targetTime = Time::now() + _timeInterval;
    _id %= _contents.size();
    _tmp->SetText(_contents[_id++]);
}
