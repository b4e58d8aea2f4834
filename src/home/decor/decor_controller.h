// Brings the streamer and her room on at home, and keeps them dressed in what the player has chosen.
#pragma once

#include "core/character/motion_state_machine.h"
#include "home/decor/item_changers.h"

namespace Decor {

class DecorController : public Component {
public:
    /// The one in the global registry.
    static DecorController& Current();

    MotionStateMachine& CharacterMotion() const { return *_characterMotion; }

    void OnOptionSelected(int categoryIndex, int optionID);
    void SetupSavedOptions();
    /// Whether the player's money would cover any locked option of the category.
    bool CanAnyBuyOption(int categoryIndex) const;

    void Created() override;
    void Enabled() override;
    void Started() override;
    void Disabled() override;
    void Destroyed() override { tween::KillAll(); }

private:
    std::vector<Ref<IItemChanger>> _itemChangers;
    Ref<MotionStateMachine> _characterMotion;
};

}  // namespace Decor
