#pragma once

#include <string>
#include <typeinfo>

namespace kitchen {

// The demangled name of a type with its namespaces, enclosing classes and
// template arguments removed: kitchen::GameSettings -> "GameSettings".
std::string ShortTypeName(const std::type_info& type);

template <class T>
const std::string& ShortTypeName() {
    static const std::string name = ShortTypeName(typeid(T));
    return name;
}

}  // namespace kitchen
