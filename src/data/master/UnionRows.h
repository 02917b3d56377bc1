#pragma once

#include "assets/AbstractMasterData.h"
#include "assets/ResourceKeys.h"
#include "data/master/DataEnums.h"
#include "data/master/EnumField.h"

namespace vesper {

/// The spirits that a union can be formed from.
struct UnionConditionParam : AbstractMasterData {
    bool fire = false;
    bool water = false;
    bool wind = false;
    bool light = false;
    bool dark = false;
    bool meteor = false;
    bool heal = false;
    bool poison = false;
    bool time = false;
    bool absorb = false;

    bool contains(MagicType type) const;
    std::vector<MagicType> types() const;
    bool containsAll(const std::vector<MagicType>& types) const;
    /// Whether enough of `types` are contained to fill a party.
    bool isAvailable(const std::vector<MagicType>& types) const;

    void fields(Fields& f);
};

/// A special move of the whole party.
struct UnionMasterData : AbstractMasterData {
    std::string key;
    /// A Name text.
    std::string name;
    /// An Information text.
    std::string descriptionKey;
    EnumField<UnionType> typeString;
    /// The size of its gauge.
    uint32_t point = 1;
    EnumField<ElementType> elementString;
    /// The spirit whose power `AttackBySinglePower` uses.
    EnumField<MagicType> referenceString;
    /// A factor for attacks, and a percentage of maximum HP for a heal.
    uint32_t value = 0;
    /// Healed afterwards: a percentage of maximum HP, and points of MP.
    uint32_t healHp = 0;
    uint32_t healMp = 0;
    EnumField<R::Effect> effectString;
    UnionConditionParam condition;

    UnionType type() const { return typeString.value(); }
    ElementType element() const { return elementString.value(); }
    MagicType reference() const { return referenceString.value(); }
    std::optional<R::Effect> effect() const { return effectString.optional(); }

    void fields(Fields& f);
    Children children() override;
    void onXmlDeserialized() override;
};

/// The prefix of the texts that union cut-ins use in one quest.
struct UnionLocaleMasterData : AbstractMasterData {
    std::string questKey;
    std::string localeKey;

    void fields(Fields& f);
    void onXmlDeserialized() override;
};

}  // namespace vesper
