/*
 * Makes type names readable by demangling them and cutting out two scope prefixes wherever they
 * occur.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace vesper {

std::string typeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    // When demangling fails the pointer is null, and the mangled name serves instead.
    std::string name = demangled ? demangled.get() : type.name();
    for (const std::string_view scope : {"vesper::", "(anonymous namespace)::"}) {
        for (auto at = name.find(scope); at != std::string::npos; at = name.find(scope)) name.erase(at, scope.size());
    }
    return name;
}

}  // namespace vesper
