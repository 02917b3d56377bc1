#pragma once

#include "data/master/TarotTable.h"
#include "data/runtime/AbstractGroupData.h"

namespace vesper {

/// A card, whose children are its effects.
class TarotData final : public AbstractGroupData<TarotSpecMasterData> {
public:
    TarotData(const TarotMasterData& master, uint32_t index) : _master(&master), _index(index) {}

    const TarotMasterData& master() const { return *_master; }
    uint32_t index() const { return _index; }
    TarotType type() const { return _master->type(); }
    uint32_t rarity() const { return _master->rarity; }
    std::string name() const { return text(LocaleCategory::Name, _master->name); }

    /// Whether the player has the spirits that its effects need. Only then can it be drawn.
    bool available() const;
    /// One of its fortunes, at random.
    std::string nextMessage() const;

private:
    const TarotMasterData* _master;
    uint32_t _index;
};

}  // namespace vesper
