/*
 * Demangles a type's name on the first request and keeps it in a map under a lock; the short name
 * is a view into the kept one.
 */
#include "engine/base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace engine {
namespace {

std::string Spell(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                       std::free);
    std::string name = plain ? plain.get() : type.name();
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.erase(at, 1)[at] = '.';
    return name;
}

}  // namespace

const std::string& FullTypeName(const std::type_info& type) {
    static std::mutex mutex;
    static std::unordered_map<const std::type_info*, std::string> names;
    const std::scoped_lock lock(mutex);
    auto [entry, isNew] = names.try_emplace(&type);
    if (isNew) entry->second = Spell(type);
    // The map leaves its entries in place as it grows, so the reference outlasts the lock.
    return entry->second;
}

std::string_view ShortTypeName(const std::type_info& type) {
    const std::string_view full = FullTypeName(type);
    // Searches backwards from the first '<', so "Shop.Box<Shop.Basket>" gives "Box<Shop.Basket>".
    // Without a point, npos + 1 wraps to 0.
    return full.substr(full.rfind('.', full.find('<')) + 1);
}

}  // namespace engine
