#pragma once

#include "assets/GameEnums.h"
#include "data/master/EnumField.h"
#include "engine/core/Ref.h"

#include <vector>

namespace vesper {

class Image;

/// The keepsakes on the shelves at home, one for each spirit.
class MotifList {
public:
    struct Motif {
        EnumField<MagicType, EnumLabels::NotAllowed> typeString;
        Ref<Image> image;

        MagicType type() const { return typeString.value(); }
        void fields(Fields& f);
    };

    /// Null when that spirit has none.
    Ref<Image> get(MagicType type) const;
    /// Hides them all.
    void reset() const;
    /// Shows those of these spirits, and no others.
    void apply(const std::vector<MagicType>& types) const;

    void validate();
    void fields(Fields& f);

private:
    std::vector<Motif> _motifList;
    /// Meteor is in the party from the very start, but is only met in this quest.
    std::string _meteorQuestKey;
};

}  // namespace vesper
