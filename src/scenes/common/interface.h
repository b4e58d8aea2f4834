// What every scene but the first has around its own screens and popups: its registry, screen manager, money
// counter, tutorial hand, language and no-internet notice.
//
//     Interface ui(root);
//     auto& screen = ui.AddScreen<HomeScreen>("HomeScreen");
//     auto [popup, panel, close, title] = ui.AddDialog<PopupBonus>("PopupBonus", {.title = "bonus.title"});
//
// The screen manager comes last in the canvas, so when it runs each `OnInit`, all else in the canvas has been created,
// as has whatever the scene built before its interface.
#pragma once

#include "core/money/money_manager.h"
#include "core/ui/tutorial_controller.h"
#include "core/ui/ui_manager.h"
#include "scenes/widgets/widgets.h"

namespace scenes {

class Interface {
public:
    // The top row of every screen.
    static constexpr Vec2 kMoneyAt{190, 848};
    static constexpr Vec2 kSettingsAt{440, 848};

    template <class T>
    struct Dialog {
        T& popup;
        Node& panel;
        Ref<Button> close;
        Text& title;
    };

    explicit Interface(Node& root);

    template <class T>
    T& AddScreen(std::string name) {
        T& screen = widgets::Page(_screens, std::move(name)).Add<T>();
        _manager._arrScreens.emplace_back(screen);
        return screen;
    }

    /// A bare page in front of the screens and of the popups added before it.
    template <class T>
    T& AddPopup(std::string name) {
        return Enlist<T>(widgets::Page(_popups, std::move(name)));
    }

    /// A popup that is a card under a ribbon, over a dimmed screen.
    template <class T>
    Dialog<T> AddDialog(std::string name, const widgets::DialogOptions& options) {
        const widgets::DialogFrame frame = widgets::Dialog(_popups, std::move(name), options);
        return {Enlist<T>(frame.root), frame.panel, frame.close, frame.title};
    }

    /// Where the fingertip goes. The hand is drawn where the point is in the tree, so add it after what it points at.
    Node& AddTutorialPoint(EPointType type, Node& parent, Vec2 at);
    /// The two ends of the stream's swipe.
    void AddTutorialSwipe(Vec2 from, Vec2 to);

    Node& screens() const { return _screens; }
    TutorialController& tutorial() const { return _tutorial; }
    MoneyManager& money() const { return _money; }

private:
    template <class T>
    T& Enlist(Node& page) {
        T& popup = page.Add<T>();
        _manager._arrPopups.emplace_back(popup);
        return popup;
    }

    // In the order in which they stand in the canvas.
    Node& _canvas;
    Node& _screens;
    TutorialController& _tutorial;
    Node& _popups;
    MoneyManager& _money;
    UIManager& _manager;
};

/// The round button at the top right.
Button& SettingsButton(Node& screen, std::string name);

/// The coin that flies to the counter.
Template CoinTemplate();

}  // namespace scenes
