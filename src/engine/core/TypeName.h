#pragma once

#include <string>
#include <typeinfo>

namespace vesper {

/// A type's name as the code spells it, without the project's namespace: "R::Dialog".
std::string typeName(const std::type_info& type);

template <class T>
std::string typeName() {
    return typeName(typeid(T));
}

}  // namespace vesper
