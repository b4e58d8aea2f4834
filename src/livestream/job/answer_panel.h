// The three buttons by which an order is served. They rise from below when the shift begins.
#pragma once

#include <functional>
#include <vector>

#include "core/pool/pool_element.h"
#include "engine/render/sprite.h"

namespace JobGame {

class ScreenInGame;

class AnswerItem : public Component {
public:
    // Set by the scene.
    Ref<Button> _btnAnswer;
    Ref<Image> _background;
    Ref<Image> _icon;
    Sprite _iconEnable;
    Sprite _iconDisable;

    int Id() const { return _id; }
    const Sprite& GetIcon() const;

    AnswerItem& OnInit();
    void AddListener(std::function<void(AnswerItem&)> onClick);
    void Setup(const Sprite& icon, int id);
    void SetInteractable(bool interactable);
    void SetParent(Node& parent) { node().SetParent(parent); }
    /// Rises to its place.
    Tween OnShow(float duration);
    /// Drops out of sight at once.
    void OnHide();

private:
    int _id = 0;
    Vec2 _initialPosition{0};
};

/// The copy of an answer's icon that floats away when it is tapped.
class AnswerMask : public PoolElement {
public:
    // Set by the scene.
    Ref<Image> _maskImage;

    void SetMask(const Sprite& sprite);
    void SetLocalPosition(Vec2 position) { node().SetLocalPosition(position); }
    /// Ends back in the pool.
    void FadeOut();
};

class AnswerPanel : public Component {
public:
    // Set by the scene.
    Ref<CanvasGroup> _canvasGroup;
    std::vector<Ref<AnswerItem>> _answerItems;

    AnswerPanel& OnInit();
    AnswerPanel& SetScreenInGame(ScreenInGame& screen);
    Sequence OnShow();
    void OnHide();

    void SetInteractable(bool interactable);
    /// Only the middle one answers.
    void SetupForTutorial();

private:
    void SetupAnswerItems();
    Sequence AppearAnswerItems();
    void DisappearAnswerItems();

    void OnAnswerItemClicked(AnswerItem& item);
    void HandleAnswerClicked(AnswerItem& item);
    void CreateAnswerMask(const Sprite& sprite, Vec2 position);
    static void HandleAnswered(bool isCorrect);

    Ref<ScreenInGame> _screenInGame;
};

}  // namespace JobGame
