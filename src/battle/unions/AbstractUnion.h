#pragma once

#include "battle/BattleContext.h"
#include "data/master/UnionRows.h"

namespace vesper {

class MagicLocalData;

/// The joint move of a full party. Its gauge belongs to the player.
class AbstractUnion : public BattleContext {
public:
    explicit AbstractUnion(const UnionMasterData& master) : _master(&master) {}
    virtual ~AbstractUnion() = default;

    const UnionMasterData& master() const { return *_master; }
    UnionType type() const { return _master->type(); }
    std::string name() const;
    uint32_t point() const { return _master->point; }
    ElementType element() const { return _master->element(); }
    uint32_t value() const { return _master->value; }
    uint32_t healHp() const { return _master->healHp; }
    uint32_t healMp() const { return _master->healMp; }
    std::optional<R::Effect> effect() const { return _master->effect(); }

    /// Null when the player cannot use the spirit that the row names.
    const MagicLocalData* referencedMagic() const;
    /// The party's likability levels together.
    static uint32_t totalLevel();

    virtual TaskPtr createTaskOnUse() const = 0;
    /// The healing that follows; null when there is none.
    TaskPtr createBonusTask() const;

private:
    const UnionMasterData* _master;
};

}  // namespace vesper
