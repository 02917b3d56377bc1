/*
 * Keeps the throw for null handles outside the `Ref` template.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

namespace vesper {

void throwNullRef() {
    throw std::logic_error("use of a null or destroyed Ref");
}

}  // namespace vesper
