#pragma once

#include "data/master/EventCharacterTable.h"
#include "engine/core/Event.h"
#include "engine/widgets/pointer/PointerEvent.h"
#include "ui/actors/Character.h"

namespace vesper {

enum class SortingLayer;

/// Someone who acts in a story event or stands at home. On an event stage it walks to its place by itself, and is
/// drawn in the front or the back row as the stage says; at home it stays where it is put.
class EventCharacter : public Character, public ClickHandler {
public:
    /// `sprite` names the picture of an `Enemy`. Afterwards the player looks to the right, and everyone else who is
    /// real to the left.
    virtual void setup(EventCharacterType type, const std::string& sprite = {});

    EventCharacterType type() const { return _data.type(); }
    const EventCharacterMasterData& data() const { return _data; }
    const std::vector<Ref<SpriteRenderer>>& sprites() const { return _sprites; }
    /// The body that goes with the row; null when the template's is to stay.
    virtual AssetPtr<Sprite> getSprite() const;

    Event<>& actionOnClick() { return _actionOnClick; }
    void onPointerClick(const PointerEvent& event) override;
    virtual void onClick();

    void destroyAfterExit(bool isQuick = false) override;
    void destroyAfterEscape() override;

    void fields(Fields& f) override;

protected:
    virtual void refreshLayer(bool forced);
    void setSortingLayer(SortingLayer layer);

    void onWake() override;
    void onUpdate() override;

private:
    void beginLeaving();

    /// The renderers whose sorting layer follows the place on the stage.
    std::vector<Ref<SpriteRenderer>> _sprites;
    AssetPtr<Sprite> _defaultSprite;
    EventCharacterMasterData _data;
    bool _isForward = true;
    bool _isExit = false;
    Event<> _actionOnClick;
};

}  // namespace vesper
