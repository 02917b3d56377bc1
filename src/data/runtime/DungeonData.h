#pragma once

#include "data/runtime/QuestData.h"

namespace vesper {

/// A place on the world map, whose children are its quests.
class DungeonData final : public AbstractGroupData<QuestData> {
public:
    explicit DungeonData(const DungeonMasterData& master) : _master(&master) {}

    const DungeonMasterData& master() const { return *_master; }
    const std::string& key() const { return _master->key; }
    std::string name() const { return displayName(LocaleCategory::Quest, _master->name); }
    DungeonType type() const { return _master->type(); }
    BGMType bgm() const { return _master->bgm(); }
    const std::string& background() const { return _master->background; }
    const std::string& foreground() const { return _master->foreground; }
    bool linksHome() const { return _master->linksHome; }
    std::vector<std::string> linkKeys() const { return _master->linkKeys(); }

    const std::vector<const QuestData*>& quests() const { return children(); }
    /// Those offered in the current language.
    std::vector<const QuestData*> enabledQuests() const;

    /// It has a quest to offer.
    bool appeared() const;
    /// Every quest that has appeared so far is completed.
    bool completed() const;
    /// Every quest is completed, with all its missions.
    bool completedMissions() const;

private:
    const DungeonMasterData* _master;
};

}  // namespace vesper
