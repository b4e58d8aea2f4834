// One bubble of the chat: a viewer's picture and a few words.
#pragma once

#include "core/pool/pool_element.h"

class CommentControl : public PoolElement {
public:
    // Set by the scene.
    float timeAnim = 0.3f;
    float widthMaxScaleText = 324;
    float widthScaleText = 40;
    /// The bubble itself, with a canvas group.
    Ref<Node> rect;
    Ref<Node> layout_txt;
    Ref<Text> text_meshPro;
    Ref<Image> img_avatar;
    /// The part that pops in.
    Ref<Node> _localScale;

    Task Init(Sprite avatar);
    /// Shows an entry of a string table, in a box that is as wide as it needs.
    void SetLocalizeString(std::string key);

    void OnMoveUp(Action onCompleted = {});
    void OnDespawn();

    void OnDespawned() override { _moveUp.Kill(); }

private:
    Tween _moveUp;
};

namespace Utilities {

/// Gives the rectangle so much width for each UTF-16 unit of the text, up to a limit.
void WidthTextCalculator(Node& rect_width, std::string_view text, float width_with1character, float max_width);

}  // namespace Utilities
