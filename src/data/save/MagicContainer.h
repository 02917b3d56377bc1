#pragma once

#include "data/save/MagicLocalData.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace vesper {

/// The player's spirits in display order, one of each type, and the three parties made of them. A spirit's record
/// stays where it is however the list changes.
class MagicContainer {
public:
    using Predicate = std::function<bool(const MagicLocalData&)>;
    /// Never holds null.
    using List = std::vector<MagicLocalData*>;

    /// Slots, each holding a spirit or nothing.
    class Party {
    public:
        const MagicContainer* container() const { return _container; }
        void setContainer(const MagicContainer* container) { _container = container; }

        /// One for each slot, `Invalid` for an empty one.
        std::vector<MagicType> types() const;
        /// A spirit that the player does not have gets no slot.
        void setTypes(const std::vector<MagicType>& types);
        /// The spirits that can take part.
        uint32_t count() const;
        /// Empties the slots of those that cannot.
        void refresh();

        void fields(Fields& f);

    private:
        std::vector<std::string> _magics;
        const MagicContainer* _container = nullptr;
    };

    MagicContainer() { refreshParties(); }
    /// The parties point back here.
    MagicContainer(const MagicContainer&) = delete;
    MagicContainer& operator=(const MagicContainer&) = delete;

    /// Puts it last, in place of any spirit of its type.
    MagicLocalData& add(const MagicLocalData& magic);
    /// Null when there is none.
    MagicLocalData* get(MagicType type, bool skipDisabled = false) const;
    /// Wraps round in both directions; null when there are no spirits.
    MagicLocalData* get(int index) const;
    MagicLocalData* operator[](MagicType type) const { return get(type); }
    MagicLocalData* operator[](int index) const { return get(index); }

    uint32_t count() const { return static_cast<uint32_t>(_magics.size()); }
    uint32_t enabledCount() const { return static_cast<uint32_t>(enabledMagics().size()); }
    /// There are enough spirits to fill a party.
    bool canUseUnion() const;
    bool isEnabled(MagicType type) const { return get(type, true) != nullptr; }
    bool contains(MagicType type) const { return _magicTable.contains(type); }
    /// That very record.
    bool contains(const MagicLocalData& magic) const { return get(magic.type()) == &magic; }
    bool contains(const Predicate& predicate) const { return !enumerate(predicate).empty(); }

    List all() const;
    List enabledMagics() const { return enumerate(&MagicLocalData::enabled); }
    std::vector<MagicType> enabledMagicTypes() const;
    List enumerate(const Predicate& predicate) const;
    void forEach(const std::function<void(MagicLocalData&)>& action) const;

    bool remove(MagicType type);
    bool remove(const MagicLocalData& magic) { return contains(magic) && remove(magic.type()); }
    void removeAll(const Predicate& predicate);
    /// Leaves the parties as they are.
    void clear();
    /// Does nothing unless both are there.
    void swap(MagicType type1, MagicType type2);
    /// By type.
    void sort();

    uint32_t currentPartyIndex() const { return _currentPartyIndex; }
    void setCurrentPartyIndex(uint32_t index);
    Party& currentParty() { return getParty(_currentPartyIndex); }
    const Party& currentParty() const { return getParty(_currentPartyIndex); }
    Party& getParty(uint32_t index) { return _parties.at(index); }
    const Party& getParty(uint32_t index) const { return _parties.at(index); }
    /// Makes it three parties, of usable spirits only.
    void refreshParties();

    void fields(Fields& f);
    void afterRead();

private:
    std::vector<std::shared_ptr<MagicLocalData>> _magics;
    std::map<MagicType, MagicLocalData*> _magicTable;
    std::vector<Party> _parties;
    uint32_t _currentPartyIndex = 0;
};

}  // namespace vesper
