/*
 * Feeds the chat while IsEnableToSpawnComment is on. Tick waits out a timer, then launches either
 * a comment or, once _maxComment comments have gone by, a donation that also pays money. Both
 * kinds of bubble go through Launch, which takes one from the pool, sends it up and returns it to
 * the pool at the top.
 */
#include "livestream/chat/comment_handler.h"

#include "core/flow/game_config.h"
#include "core/money/money_manager.h"
#include "core/money/resource_report.h"
#include "core/pool/pool_manager.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/tween/shortcuts.h"
#include "framework/audio/audio_manager.h"

void CommentHandler::Tick() {
    if (!IsEnableToSpawnComment || Time::now() <= _targetTime) return;
    AudioManager::Instance().PlaySound(ESound::comment);
    _targetTime = Time::now() + GameConfig::SpawnCommentTimer;
    // With _maxComment at 5, five comments come first and the sixth turn is a donation, which
    // resets the count and draws a new limit.
    if (_commentCount < _maxComment) {
        ++_commentCount;
        SpawnCommentLive();
    } else {
        Donate();
    }
}

void CommentHandler::Donate() {
    _commentCount = 0;
    _maxComment = Random::Int(5, 8);
    SpawnDonateComment(RandomAvatar(), kScale);
    MoneyManager::Instance().CollectMoney(kDonation, 1);
    ResourceReport{.flow = FlowType::Sink, .itemType = "live", .currency = "donate", .amount = kDonation}.Submit();
}

void CommentHandler::SpawnCommentLive() {
    std::string key = _asset->GetRandomCommentLiveID();
    SpawnCommentLive(std::move(key), RandomAvatar(), _commentParent, kScale);
}

void CommentHandler::SpawnCommentStart() {
    std::string key = _asset->GetRandomCommentStartID();
    SpawnCommentLive(std::move(key), RandomAvatar(), _commentParent, kScale);
}

void CommentHandler::SpawnCommentLive(std::string key, Sprite sprite, Ref<Node> commentParent, float scaleCmt) {
    // The text is set after the launch, on the bubble Launch returns. A donation bubble gets no
    // text here and shows what its prefab holds.
    Launch(_prefabComment, std::move(sprite), commentParent, scaleCmt).SetLocalizeString(std::move(key));
}

void CommentHandler::SpawnDonateComment(Sprite sprite, float scaleCmt) {
    Launch(_prefabDonateComment, std::move(sprite), _commentParent, scaleCmt);
}

CommentControl& CommentHandler::Launch(const Template& prefab, Sprite avatar, Ref<Node> parent, float scale) {
    auto& bubble = PoolManager::Instance().Spawn<CommentControl>(prefab, parent);
    bubble.Init(std::move(avatar));
    // A bubble from the pool may still have a tween from its last use, which would fight the new
    // climb.
    tween::Kill(bubble.rect);
    // This scales the whole bubble, while Init animates _localScale, so the pop does not disturb
    // the size.
    bubble.rect->SetScale(scale).SetLocalPosition({kLeft, _distanceComment});
    // A linear climb keeps the gaps between bubbles constant. From 200 to 1000 in 6 seconds is
    // about 133 units a second, so bubbles launched a second apart stay about 133 units apart.
    tween::MoveAnchoredY(bubble.rect, kTop, 6).SetEase(Ease::Linear).OnComplete([&bubble] { bubble.DespawnSelf(); });
    return bubble;
}

Sprite CommentHandler::RandomAvatar() const {
    return Random::Pick(_spriteAvatar);
}
