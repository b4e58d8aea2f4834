/*
 * Keeps one entry for each touching pair of colliders, whichever way round the pair is given, and
 * tells the components of both nodes. `Note` only records, so it can run inside the solver;
 * `Report` comes after the notes of a frame, ends what has lapsed and then announces what is new.
 * Only triggers hear of an end.
 */
#include "engine/physics/contacts.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// Things that are settling part and meet again all the time. That is one collision, not many.
constexpr float kSettlingSeconds = 0.15f;

void TellBoth(Collider& a, Collider& b, void (Component::*callback)(Collider&)) {
    TellComponents(a.node(), [&](Component& component) { (component.*callback)(b); });
    TellComponents(b.node(), [&](Component& component) { (component.*callback)(a); });
}

}  // namespace

void Contacts::Ignore(Layer a, Layer b) {
    if (std::ranges::find(_ignored, std::pair(a, b)) == _ignored.end()) {
        _ignored.insert(_ignored.end(), {{a, b}, {b, a}});
    }
}

bool Contacts::Ignores(const Node& a, const Node& b) const {
    return std::ranges::find(_ignored, std::pair(a.layer(), b.layer())) != _ignored.end();
}

void Contacts::Note(Collider& a, Collider& b) {
    for (Contact& contact : _contacts) {
        if ((contact.a.get() == &a && contact.b.get() == &b) || (contact.a.get() == &b && contact.b.get() == &a)) {
            contact.noted = true;
            return;
        }
    }
    _contacts.push_back({a, b, a.trigger() || b.trigger()});
}

// A callback may end other contacts, so in both of these the list is searched afresh after each.

template <class Predicate>
void Contacts::EndIf(Predicate over) {
    for (auto next = std::ranges::find_if(_contacts, over); next != _contacts.end();
         next = std::ranges::find_if(_contacts, over)) {
        // Copied and erased before the callbacks run, since they may change the list and make
        // `next` invalid.
        const Contact ended = *next;
        _contacts.erase(next);
        if (ended.trigger && ended.announced) TellBoth(*ended.a, *ended.b, &Component::TriggerExited);
    }
}

void Contacts::Report(float seconds) {
    for (Contact& contact : _contacts) {
        // A noted contact starts again from 0. In frames of 0.1 seconds, an unnoted collision
        // reaches 0.1, then 0.2, and ends there, past 0.15; a trigger ends at 0.1 already.
        contact.secondsApart = std::exchange(contact.noted, false) ? 0 : contact.secondsApart + seconds;
    }
    EndIf([](const Contact& contact) { return contact.secondsApart > (contact.trigger ? 0 : kSettlingSeconds); });

    const auto nextNew = [this] { return std::ranges::find(_contacts, false, &Contact::announced); };
    for (auto next = nextNew(); next != _contacts.end(); next = nextNew()) {
        // Set before the callbacks, so that the search afterwards, or one started by a callback,
        // does not find this contact again.
        next->announced = true;
        TellBoth(*next->a, *next->b, next->trigger ? &Component::TriggerEntered : &Component::CollisionEntered);
    }
}

void Contacts::EndAllOf(const Collider& collider) {
    EndIf([&](const Contact& contact) { return contact.a.get() == &collider || contact.b.get() == &collider; });
}

}  // namespace engine
