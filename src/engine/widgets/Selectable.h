#pragma once

#include "engine/core/Asset.h"
#include "engine/scene/Component.h"
#include "engine/widgets/pointer/PointerEvent.h"

namespace vesper {

class Image;
class Sprite;

/// Base of the controls: it knows whether it is pressed and whether it may be used, and looks the part.
/// Overrides of the handlers and hooks call these first.
class Selectable : public Component, public PressHandler, public HoverHandler {
public:
    /// How a state differs from the ordinary one. Tint and scale apply to all that is drawn on and below the
    /// control's object; they move no rectangle, so the area that takes the pointer stays as it is.
    struct Look {
        /// Replaces that of the target image.
        AssetPtr<Sprite> sprite{};
        Color tint{};
        float scale = 1;

        void fields(Fields& f);
    };

    /// The control's own flag. A control that is not interactable still keeps the pointer from what is under it.
    bool interactable() const { return _interactable; }
    void setInteractable(bool interactable) { _interactable = interactable; }
    /// The flag together with those of the canvas groups above.
    bool isInteractable() const;

    /// Marks the current one of several tabs or choices. It changes the look, and nothing else.
    bool selected() const { return _selected; }
    void setSelected(bool selected) { _selected = selected; }

    /// True while the pointer that went down on the control is still down, and over it.
    bool isPressed() const { return _pointerDown && _pointerInside && isInteractable(); }

    /// The image whose sprite follows the look: the stored `target`, or else the one on this object.
    Ref<Image> image() const;
    /// As of the last late update.
    const Look& look() const { return *_look; }

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerEnter(const PointerEvent& event) override;
    void onPointerExit(const PointerEvent& event) override;
    void fields(Fields& f) override;

protected:
    virtual bool looksUnavailable() const { return !isInteractable(); }

    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;

private:
    const Look& lookForState() const;
    void show(const Look& look);

    static const Look ordinaryLook;

    Ref<Image> _target;
    Look _pressedLook{.tint = {0.86f, 0.86f, 0.86f, 1}, .scale = 0.97f};
    Look _selectedLook;
    Look _unavailableLook{.tint = {0.6f, 0.6f, 0.66f, 1}};
    const Look* _look = &ordinaryLook;
    bool _interactable = true;
    bool _selected = false;
    bool _pointerDown = false;
    bool _pointerInside = false;
};

}  // namespace vesper
