#include "app/util/CustomExpression.h"

#include <cstdint>

/// Any text gives a number, no expression or an `ExpressionError`, and nothing else.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const auto expression = vesper::CustomExpression::parse({reinterpret_cast<const char*>(data), size});
        if (expression) expression->evaluate({{"", 0.0f}, {"a", -2.5f}, {"level", 99.0f}});
    } catch (const vesper::ExpressionError&) {
        return 0;
    }
    return 0;
}
