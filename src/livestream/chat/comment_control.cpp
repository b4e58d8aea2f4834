/*
 * Animates one chat bubble and fits its box to the text. Init sets the picture and pops the bubble
 * in, and SetLocalizeString fills in the words and then the width.
 */
#include "livestream/chat/comment_control.h"

#include <algorithm>

#include "core/ui/motion.h"
#include "engine/text/utf8.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

Task CommentControl::Init(Sprite avatar) {
    img_avatar->SetSprite(std::move(avatar));
    // Keeps the content invisible until the pop begins at the end of the frame.
    _localScale->SetScale(0);
    co_await EndOfFrame();
    motion::PopUp(_localScale, Ease::OutBack, 0.2f);
}

void CommentControl::SetLocalizeString(std::string key) {
    text_meshPro->SetText(LocalizedString(std::move(key)));
    Utilities::WidthTextCalculator(*layout_txt, text_meshPro->text(), widthScaleText, widthMaxScaleText);
}

void CommentControl::OnMoveUp(Action onCompleted) {
    // The tween is kept so that OnDespawned can kill it when the bubble goes back to the pool.
    _moveUp = tween::MoveAnchoredY(rect, rect->localPosition().y + 140, timeAnim).OnComplete(std::move(onCompleted));
}

void CommentControl::OnDespawn() {
    tween::Fade(rect->Get<CanvasGroup>(), 0, timeAnim);
}

void Utilities::WidthTextCalculator(Node& rect_width, std::string_view text, float width_with1character,
                                    float max_width) {
    float width = 0;
    // Characters above 0xFFFF take two UTF-16 units. At 40 a unit, two letters and one such
    // character give 4 * 40 = 160; nine letters give 360, which a limit of 324 cuts down.
    for (const char32_t character : utf8::Decode(text)) width += (character > 0xFFFF ? 2 : 1) * width_with1character;
    rect_width.SetSize({std::min(width, max_width), rect_width.size().y});
}
