#pragma once

#include "engine/core/Fields.h"
#include "engine/widgets/Text.h"

#include <fmt/format.h>

namespace vesper {

/// The two texts of a time that is still to wait. The minutes do not roll over into hours.
struct CountdownTextReference {
    void set(std::uint32_t seconds) const {
        minuteText->setText(fmt::format("{:02}", seconds / 60));
        secondText->setText(fmt::format("{:02}", seconds % 60));
    }

    void fields(Fields& f) {
        f("minuteText", minuteText);
        f("secondText", secondText);
    }

    Ref<Text> minuteText, secondText;
};

}  // namespace vesper
