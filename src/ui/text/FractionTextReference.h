#pragma once

#include "engine/core/Fields.h"
#include "engine/widgets/Text.h"

namespace vesper {

/// The two texts of a value that is shown over its maximum.
struct FractionTextReference {
    void set(std::string numeratorText, std::string denominatorText) const {
        numerator->setText(std::move(numeratorText));
        denominator->setText(std::move(denominatorText));
    }
    void set(std::uint32_t numeratorValue, std::uint32_t denominatorValue) const {
        set(std::to_string(numeratorValue), std::to_string(denominatorValue));
    }

    void fields(Fields& f) {
        f("numerator", numerator);
        f("denominator", denominator);
    }

    Ref<Text> numerator, denominator;
};

}  // namespace vesper
