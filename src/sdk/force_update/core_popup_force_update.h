// Looks, once the SDK has started up, whether this version of the game is too old, and if so shows the popup.
#pragma once

#include <string_view>

#include "engine/scene/template.h"
#include "engine/task/task.h"

namespace sdk {

class CorePopupForceUpdate final : public engine::Component {
public:
    /// `popup` builds an object with a `VantorPopupForceUpdate`.
    static void Init(const engine::Template& popup);

    /// 1 if `a` is the later, -1 if it is the earlier or either is no version, 0 if the parts that both have agree.
    static int CompareVersion(std::string_view a, std::string_view b);

    explicit CorePopupForceUpdate(engine::Template popup) : _popup(std::move(popup)) {}
    void Created() override { Check(); }

private:
    engine::Routine Check();

    engine::Template _popup;
};

}  // namespace sdk
