#pragma once

#include <string>
#include <vector>

#include "framework/prelude.h"

/// Shows its texts in turn, round and round, on the label on its node. It counts game time.
class TextAnim : public Component {
public:
    // Set by the scene.
    std::vector<std::string> _contents;
    float _timeInterval = 0;

    void Created() override;
    void Tick() override;

private:
    Ref<Text> _tmp;
    std::size_t _id = 0;
    double _targetTime = 0;
};
