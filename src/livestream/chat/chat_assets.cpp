/*
 * Hands out random chat texts and viewer names, either as keys from a locale table or as pieces
 * that Cut has split from one long string.
 */
#include "livestream/chat/chat_assets.h"

#include "engine/base/random.h"
#include "engine/locale/locales.h"

namespace {

std::string RandomKey(std::string_view table) {
    const std::vector<std::string> keys = Locales::Keys(table);
    return Random::Pick(keys);
}

void AppendPieces(std::vector<std::string>& pieces, std::string_view text, char separator) {
    for (std::size_t begin = 0; begin <= text.size();) {
        // "a;;b" gives "a", "" and "b", with begin at 0, 2 and 3. When no separator is left, find
        // returns npos and substr stops at the end of the text. The <= lets a trailing separator,
        // or an empty text, yield one empty piece.
        begin += pieces.emplace_back(text.substr(begin, text.find(separator, begin) - begin)).size() + 1;
    }
}

}  // namespace

std::string CommentAsset::GetRandomCommentLiveID() const {
    return RandomKey(CommentsLiveTable);
}

std::string CommentAsset::GetRandomCommentStartID() const {
    return RandomKey(CommentsStartTable);
}

const std::string& CommentAsset::PickRandomContent() const {
    return Random::Pick(Contents);
}

void CommentAsset::Cut() {
    // Contents is not cleared first, so a second call adds the same pieces again.
    AppendPieces(Contents, comment, ';');
}

const std::string& ViewerNameAsset::PickRandomContent() const {
    return Random::Pick(Contents);
}

void ViewerNameAsset::Cut() {
    AppendPieces(Contents, ViewerName, ',');
}
