/*
 * Puts a chosen option on show, either as a sprite or as half of a skeleton's skin name. The skin
 * changers keep no state of their own: they read the other half back from the skin being worn and
 * join the two again.
 */
#include "home/decor/item_changers.h"

#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "home/decor/decor_asset.h"

namespace Decor {

void SpriteChanger::ChangeItem(int categoryIndex, int optionID) {
    _spriteRenderer->SetSprite(DecorAsset::Current().GetOption(categoryIndex, optionID).ImageSprite);
}

// Takes what stands before the first slash: "a/b" gives "a", and a name with no slash gives an
// empty string.
std::string SkinChanger::GetCurrentSkinFolder() const {
    const std::string& skin = _skeletonAnimation->skinName();
    const std::size_t slash = skin.find('/');
    return slash == std::string::npos ? "" : skin.substr(0, slash);
}

std::string SkinChanger::GetCurrentSkin() const {
    const std::string& skin = _skeletonAnimation->skinName();
    const std::size_t slash = skin.find('/');
    return slash == std::string::npos ? "" : skin.substr(slash + 1);
}

void SkinChanger::Wear(const std::string& character, const std::string& outfit) {
    _skeletonAnimation->SetSkin(character + "/" + outfit);
}

// From "a/b", choosing a character with the skin name "c" gives "c/b".
void CharacterChanger::ChangeItem(int categoryIndex, int optionID) {
    Wear(DecorAsset::Current().GetOption(categoryIndex, optionID).SkinName, GetCurrentSkin());
}

void OutfitChanger::ChangeItem(int categoryIndex, int optionID) {
    Wear(GetCurrentSkinFolder(), DecorAsset::Current().GetOption(categoryIndex, optionID).SkinName);
}

}  // namespace Decor
