#pragma once

#include "assets/CachedSpritePaths.h"
#include "assets/GameEnums.h"
#include "ui/lists/AbstractScrollViewOf.h"

namespace vesper {

class CharacterFace;
class Image;
class MagicLocalData;
class MagicSpriteReference;
class NumberImageText;
class Text;

/// A place in the party or in the reserve.
struct PartyEditorCellData {
    CachedSpritePaths cachedPaths;
    /// The slot's number, from 1; 0 in the reserve.
    uint32_t index = 0;
    /// Null for an empty place.
    const MagicLocalData* magic = nullptr;

    void swap(PartyEditorCellData& other) noexcept { std::swap(magic, other.magic); }
};

/// Shows who is in one place, with a button for that spirit's status.
class PartyEditorCell final : public AbstractFrameExclusionDataCell<std::shared_ptr<PartyEditorCellData>> {
public:
    void refresh() override;
    /// Shows or hides all but the slot's number. The caption of an empty place shows only while they are hidden, since
    /// the card is not opaque enough to cover it.
    void enableContents(bool enabled);

    void onClickDetail();
    Event<Ref<PartyEditorCell>>& actionOnClickDetail() { return _actionOnClickDetail; }

    void fields(Fields& f) override;

protected:
    void onWake() override;
    void onSetup() override;

private:
    void showSpirit(const MagicLocalData& magic);

    Ref<Object> _root;
    Ref<Object> _vacancy;
    Ref<NumberImageText> _indexText;
    Ref<Image> _mark;
    Ref<CharacterFace> _face;
    Ref<Text> _nameText, _likabilityText;
    AssetPtr<MagicSpriteReference> _refrence;
    Event<Ref<PartyEditorCell>> _actionOnClickDetail;
};

/// The party's slots, or the reserve.
class PartyEditorScrollView final : public AbstractScrollViewOf<std::shared_ptr<PartyEditorCellData>, PartyEditorCell> {
public:
    /// One for each cell, `Invalid` for an empty one.
    std::vector<MagicType> magicTypes() const;
    uint32_t magicCount() const;

    Event<Ref<PartyEditorCell>>& actionOnClickCellDetail() { return _actionOnClickCellDetail; }

protected:
    void setupCell(Ref<PartyEditorCell> cell) override;

private:
    Event<Ref<PartyEditorCell>> _actionOnClickCellDetail;
};

}  // namespace vesper
