// The chat's looks and its data, for the stream and for the wait before it.
#pragma once

#include <memory>

#include "livestream/chat/comment_handler.h"

namespace scenes {

struct ChatOptions {
    /// Where a bubble's left end sets out. A bubble is 70 high and at most 420 wide; they follow each other 82 apart.
    Vec2 at{0};
    /// How far above that it has faded away; 615 at most.
    float reach = 615;
};

/// It takes no presses.
CommentHandler& Chat(Node& parent, std::string name, const ChatOptions& options);

std::shared_ptr<const CommentAsset> ReadComments();
std::shared_ptr<const ViewerNameAsset> ReadViewerNames();

}  // namespace scenes
