// Which colliders touch which. It hears of that while the solver runs, and tells the game afterwards.
#pragma once

#include <vector>

#include "engine/base/console.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace engine {

class Contacts {
public:
    void Ignore(Layer a, Layer b);
    bool Ignores(const Node& a, const Node& b) const;

    /// The two touch at present.
    void Note(Collider& a, Collider& b);
    /// Ends the contacts that were not noted in the `seconds` just simulated, and announces the new ones.
    void Report(float seconds);
    void EndAllOf(const Collider& collider);

private:
    struct Contact {
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger;
        bool noted = true;
        bool announced = false;
        float secondsApart = 0;
    };

    template <class Predicate>
    void EndIf(Predicate over);

    std::vector<std::pair<Layer, Layer>> _ignored;
    std::vector<Contact> _contacts;
};

/// Runs a callback on each enabled component of a node. The callback may add more.
template <class Tell>
void TellComponents(const Node& node, Tell tell) {
    for (std::size_t i = 0, count = node.components().size(); i < count; ++i) {
        if (Component& component = *node.components()[i]; component.enabled()) {
            console::Guarded([&] { tell(component); });
        }
    }
}

}  // namespace engine
