// What the viewers say, and what they are called.
#pragma once

#include <string>
#include <vector>

#include "core/save/game_data.h"

struct CommentContent {
    std::string Content;
};

struct CommentAsset : GameAsset {
    /// The names of two string tables: for the stream, and for the wait before it.
    std::string CommentsLiveTable;
    std::string CommentsStartTable;
    std::vector<std::string> Contents;
    /// Comments with ";" between them, for `Cut`.
    std::string comment;

    // Each answers the key of an entry.
    std::string GetRandomCommentLiveID() const;
    std::string GetRandomCommentStartID() const;

    const std::string& PickRandomContent() const;
    /// Appends the pieces of `comment` to `Contents`, empty ones too.
    void Cut();
};

struct ViewerNameAsset : GameAsset {
    std::vector<std::string> Contents;
    /// Names with "," between them, for `Cut`.
    std::string ViewerName;

    const std::string& PickRandomContent() const;
    /// Appends the pieces of `ViewerName` to `Contents`, empty ones too.
    void Cut();
};
