// The popup that sends the player to the store for a newer version. It speaks the system's language, not the game's.
#pragma once

#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace sdk {

class VantorPopupForceUpdate final : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::Node> groupOkCancel;
    engine::Ref<engine::Node> groupOk;
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textUpdate;
    engine::Ref<engine::Text> textUpdate1;
    engine::Ref<engine::Text> textCancel;

    void ShowOkOnly();
    void ShowOkCancel();
    /// Leaves the template's own texts if the language table has none for this device.
    void UpdateUI();

    /// The popup stays open.
    void ButtonUpdate();
    void ButtonCancel();
};

}  // namespace sdk
