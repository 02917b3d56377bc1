#pragma once

#include "data/master/NoticeTable.h"
#include "data/runtime/AbstractRuntimeData.h"

namespace vesper {

/// A page that the notice dialogs can list and show. Downloaded news derives from it to supply its own texts.
class InfomationData : public AbstractRuntimeData {
public:
    InfomationData(InfomationMasterData master, uint32_t index) : _master(std::move(master)), _index(index) {}
    InfomationData(const InfomationData&) = default;
    InfomationData& operator=(const InfomationData&) = default;
    virtual ~InfomationData() = default;

    const InfomationMasterData& master() const { return _master; }
    /// Its place in lists.
    uint32_t index() const { return _index; }

    virtual std::string title() const { return formattedText(LocaleCategory::Notice, _master.title); }
    virtual std::string description() const { return formattedText(LocaleCategory::Notice, _master.description); }

private:
    InfomationMasterData _master;
    uint32_t _index;
};

/// A page of help.
class HelpData final : public InfomationData {
public:
    HelpData(const HelpMasterData& master, uint32_t index) : InfomationData(master, index), _help(&master) {}

    const HelpMasterData& master() const { return *_help; }
    bool isStatusEffect() const { return _help->isStatusEffect; }

private:
    const HelpMasterData* _help;
};

/// A status effect's entry on its help page.
class StatusEffectLocaleData : public AbstractRuntimeData {
public:
    StatusEffectLocaleData(const StatusEffectLocaleMasterData& master, uint32_t index)
        : _master(&master), _index(index) {}

    const StatusEffectLocaleMasterData& master() const { return *_master; }
    /// Its place on the page.
    uint32_t index() const { return _index; }

private:
    const StatusEffectLocaleMasterData* _master;
    uint32_t _index;
};

}  // namespace vesper
