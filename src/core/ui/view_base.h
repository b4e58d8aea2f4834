// Screens and popups. They stay active for the whole of their scene, and are shown and hidden by their canvas group.
#pragma once

#include "core/flow/game_config.h"
#include "framework/prelude.h"

class UIManager;

/// What screens and popups have in common.
class ViewBase : public Component {
public:
    /// Set by the scene, if the view has a native ad: it is active while the view is shown.
    Ref<Node> _nativeAds;

    Ref<UIManager> UiManager;
    /// The node's name while it is hidden.
    std::string objectName;

    /// Leaves it hidden.
    virtual void OnInit(UIManager& manager);
    virtual void OnShow();
    virtual void OnHide();
    virtual void OnRelease() {}
    /// Asked whether it is shown or not. Answers true if it has used the back key up.
    virtual bool OnBack() { return false; }
    virtual const std::string& GetName() const;

protected:
    /// Added if the node has none.
    Ref<CanvasGroup> CvGroup;

private:
    void SetShown(bool shown);
};

class ScreenBase : public ViewBase {
public:
    bool isShowing = false;

    void OnShow() override;
    void OnHide() override;
};

class PopupBase : public ViewBase {
protected:
    // The way most popups come and go. Call one from `OnShow`, the other from `OnHide`.

    /// Shows the popup; its panel swings upright, and then `close` can be pressed and `opened` runs.
    void PopIn(Ref<Node> panel, Ref<Button> close, Action opened = {}, float duration = GameConfig::DefaultDuration);
    /// The panel tips over, and then the popup hides and `closed` runs. Meanwhile none of its buttons answers,
    /// so nothing is bought or paid twice.
    void PopOut(Ref<Node> panel, Ref<Button> close, Action closed = {}, float duration = GameConfig::DefaultDuration);
};

class TabBase : public Component {
public:
    // Set by the scene.
    Ref<CanvasGroup> groupTab;

    virtual void OnInit() {}
    virtual void OnShowTab();
    virtual void OnHideTab();
};

class ScreenHome : public ScreenBase {};
class ScreenInGame : public ScreenBase {};
class PopupLose : public PopupBase {};
class PopupWin : public PopupBase {};
