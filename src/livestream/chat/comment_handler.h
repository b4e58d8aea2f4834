// The chat: bubbles that rise one after another, and among them a donation now and then.
#pragma once

#include "livestream/chat/chat_assets.h"
#include "livestream/chat/comment_control.h"

class CommentHandler : public Component {
public:
    // A bubble's way through its parent, and its size there.
    static constexpr float kLeft = 60;
    static constexpr float kTop = 1000;
    static constexpr float kScale = 1.3f;

    static constexpr int kDonation = 100;

    /// While this is on, bubbles come by themselves.
    bool IsEnableToSpawnComment = false;

    // Set by the scene.
    /// The height at which a bubble sets out.
    float _distanceComment = 200;
    Template _prefabComment;
    Template _prefabDonateComment;
    Ref<Node> _commentParent;
    const CommentAsset* _asset = nullptr;
    std::vector<Sprite> _spriteAvatar;

    void SpawnCommentLive();
    /// One of the things that are said before the stream begins.
    void SpawnCommentStart();
    void SpawnCommentLive(std::string key, Sprite sprite, Ref<Node> commentParent, float scaleCmt);
    /// The bubble alone: it pays nothing.
    void SpawnDonateComment(Sprite sprite, float scaleCmt);

    /// Begins the count towards the next donation again.
    void Refresh() { _commentCount = 0; }
    void ClearComment() {}

    void Tick() override;

private:
    void Donate();
    CommentControl& Launch(const Template& prefab, Sprite avatar, Ref<Node> parent, float scale);
    Sprite RandomAvatar() const;

    double _targetTime = 0;
    int _commentCount = 0;
    int _maxComment = 5;
};
