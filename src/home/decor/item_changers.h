// What puts a decor option on show. The room and the streamer outlive the home scene, and so does what is put on them.
#pragma once

#include <string_view>

#include "framework/prelude.h"

namespace Decor {

class IItemChanger {
public:
    virtual ~IItemChanger() = default;
    /// It serves the category of this name.
    virtual std::string_view Kind() const = 0;
    virtual void ChangeItem(int categoryIndex, int optionID) = 0;
};

class SpriteChanger : public Component, public IItemChanger {
public:
    // Set by the scene.
    Ref<SpriteRenderer> _spriteRenderer;

    void ChangeItem(int categoryIndex, int optionID) override;
};

class BackgroundChanger : public SpriteChanger {
public:
    std::string_view Kind() const override { return "BackgroundChanger"; }
};

class TableChanger : public SpriteChanger {
public:
    std::string_view Kind() const override { return "TableChanger"; }
};

/// A skin is named "character/outfit". Each of the two changers replaces its half and keeps the other.
class SkinChanger : public Component, public IItemChanger {
public:
    // Set by the scene.
    Ref<Skeleton> _skeletonAnimation;

protected:
    std::string GetCurrentSkinFolder() const;
    std::string GetCurrentSkin() const;
    void Wear(const std::string& character, const std::string& outfit);
};

class CharacterChanger : public SkinChanger {
public:
    std::string_view Kind() const override { return "CharacterChanger"; }
    void ChangeItem(int categoryIndex, int optionID) override;
};

class OutfitChanger : public SkinChanger {
public:
    std::string_view Kind() const override { return "OutfitChanger"; }
    void ChangeItem(int categoryIndex, int optionID) override;
};

}  // namespace Decor
