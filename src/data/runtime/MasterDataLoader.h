#pragma once

#include "assets/R.h"

#include <functional>
#include <vector>

namespace vesper {

struct RuntimeTables;

/// Loads the reference tables, the texts and the master data into empty `RuntimeTables`, in the one order that works.
/// Its routine pauses after each piece of work, so that the start-up screen keeps moving; when `isAsync` is off it
/// waits for nothing else, and can be run to its end at once.
class MasterDataLoader {
public:
    MasterDataLoader(RuntimeTables& tables, bool isAsync) : _tables(tables), _isAsync(isAsync) {}

    Routine run();

    /// The table that `run` stopped at, because no save can be read without it. Any other table that does not load is
    /// left empty.
    std::optional<R::MasterData> missingTable() const { return _missingTable; }

private:
    template <class Container>
    using Callback = std::function<void(RuntimeTables&, decltype(std::declval<Container&>().content()))>;

    template <class T>
    Routine coLoad(R::Address address, bool caching, AssetPtr<T>* loaded);
    template <class Container>
    Routine loadMasterData(R::MasterData table, std::vector<Callback<Container>> callbacks);

    Routine initLocaleData();
    Routine initSystemData();
    Routine initHelpData();
    Routine initPlayerData();
    Routine initEnemyData();
    Routine initPresentData();
    Routine initQuestData();
    Routine initEventData();
    Routine initMagicData();
    Routine initTarotData();
    Routine initProgressData();
    Routine initEndingData();
    Routine initIAPData();
    Routine initMiscData();

    RuntimeTables& _tables;
    bool _isAsync;
    std::optional<R::MasterData> _missingTable;
};

}  // namespace vesper
