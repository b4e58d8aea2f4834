#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

/// A type's name with its namespaces, joined by points: "Shop.Basket".
const std::string& FullTypeName(const std::type_info& type);

/// A type's name without its namespaces: "Basket".
std::string_view ShortTypeName(const std::type_info& type);

}  // namespace engine
