#pragma once

#include "assets/CachedSpritePaths.h"
#include "menus/main/AbstractMainMenuUI.h"

namespace vesper {

class MagicLocalData;
class PartyEditorCell;
class PartyEditorScrollView;
class PartySetCell;
class PartySetScrollView;

/// Edits the player's parties: two taps exchange what is in two places, across the slots and the reserve.
///
/// The edits live in the two lists until `applyParty`. They are saved when the player turns to another party, and when
/// the dialog has closed.
class PartyEditorDialog final : public WithLockedClose<AbstractMainMenuUI> {
public:
    void onClickUnion();

    void fields(Fields& f) override;

protected:
    void onWake() override;
    void onStart() override;
    void onClosed() override;

private:
    /// Fills both lists from the current party.
    void refresh();
    void refreshUnion();
    void addToReserve(const MagicLocalData* magic);
    void applyParty();

    void onClickCell(Ref<PartyEditorCell> cell);
    void onClickDetail(Ref<PartyEditorCell> cell);
    void onClickSet(Ref<PartySetCell> cell);

    void swap(const Ref<PartyEditorCell>& source, const Ref<PartyEditorCell>& target);
    /// A cell of the reserve that is left without a spirit is removed.
    void apply(const Ref<PartyEditorCell>& cell, const MagicLocalData* magic);

    Ref<Text> _unionName;
    Ref<PartySetScrollView> _partySetView;
    Ref<PartyEditorScrollView> _partyView, _reserveView;
    /// The first of the two taps.
    Ref<PartyEditorCell> _selectedCell;
    CachedSpritePaths _cachedPaths = std::make_shared<std::set<std::string>>();
};

}  // namespace vesper
