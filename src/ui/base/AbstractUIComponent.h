#pragma once

#include "app/scenes/IUIBuilder.h"
#include "ui/base/AbstractUIBehaviour.h"

namespace vesper {

class AbstractScene;
class AbstractUIRoot;
class LocaleData;
class LocaleReferenceData;

/// A UI component that knows its scene and the locale texts, and keeps at most one dialog open.
class AbstractUIComponent : public AbstractUIBehaviour {
public:
    Ref<AbstractScene> scene() const;
    Ref<AbstractUIRoot> sceneUiRoot() const;
    static const LocaleData& locale();
    static const LocaleReferenceData& localeRef();

    /// Whether the scene takes input.
    virtual bool checkInteractable();

    /// True until the dialog that this component opened has finished closing.
    bool isOpeningDialog() const { return _openedDialog && !_openedDialog->awaitsDestruction(); }
    /// Calls `createDialog` unless a dialog of this component is still there. False when none was opened.
    bool openDialog(const std::function<Ref<Component>()>& createDialog);

    /// These are the size delta.
    float width() const { return transform().sizeDelta().x; }
    float height() const { return transform().sizeDelta().y; }
    void setWidth(float width) { transform().setSizeDelta({width, height()}); }
    void setHeight(float height) { transform().setSizeDelta({width(), height}); }

    // The edges, in line with the pivot, as anchored positions. Setting one moves the rectangle on both axes.

    Vec2 top() const { return transform().anchoredPosition() + Vec2(0, transform().rect().top()); }
    Vec2 bottom() const { return transform().anchoredPosition() + Vec2(0, transform().rect().bottom()); }
    Vec2 left() const { return transform().anchoredPosition() + Vec2(transform().rect().left(), 0); }
    Vec2 right() const { return transform().anchoredPosition() + Vec2(transform().rect().right(), 0); }
    void setTop(Vec2 top) { transform().setAnchoredPosition(top - Vec2(0, transform().rect().top())); }
    void setBottom(Vec2 bottom) { transform().setAnchoredPosition(bottom - Vec2(0, transform().rect().bottom())); }
    void setLeft(Vec2 left) { transform().setAnchoredPosition(left - Vec2(transform().rect().left(), 0)); }
    void setRight(Vec2 right) { transform().setAnchoredPosition(right - Vec2(transform().rect().right(), 0)); }

private:
    Ref<Component> _openedDialog;
};

/// A UI component that builds its parts when it wakes.
class AbstractUIBuilder : public AbstractUIComponent, public IUIBuilder {
public:
    void buildUI() override {}
    void demolishUI() override {}

protected:
    void onWake() override { buildUI(); }
};

}  // namespace vesper
