// The sheet that slides up over the table: a tab for each category, and a cell for each of that one's options.
#pragma once

#include "home/decor/category_panel.h"
#include "home/decor/option_panel.h"

class HomeScreen;

namespace Decor {

class DecorPanel : public Component {
public:
    // Set by the scene.
    Ref<Node> _panel;
    Ref<Button> _btnClose;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Decor::CategoryPanel> _categoryPanel;
    Ref<Decor::OptionPanel> _optionPanel;
    /// How much further than its own height it sinks.
    float _yOffset = 200;

    Decor::CategoryPanel& CategoryPanel() const { return *_categoryPanel; }
    Decor::OptionPanel& OptionPanel() const { return *_optionPanel; }

    /// Leaves it hidden.
    void OnInit(HomeScreen& homeScreen);
    void OnShow();
    void OnHide();

private:
    void OnButtonCloseClicked();

    Vec2 _initialPosition{0};
    float _hideYPosition = 0;
    Ref<HomeScreen> _homeScreen;
};

}  // namespace Decor
