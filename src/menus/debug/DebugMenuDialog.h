#pragma once

#include "menus/debug/DebugMenuItemData.h"
#include "ui/dialogs/CommonDialogs.h"
#include "ui/lists/AbstractDataCell.h"
#include "ui/lists/AbstractSavingScrollView.h"

#include <stack>

namespace vesper {

/// The name of a row, marked when it is a group.
class DebugMenuItemCell final : public AbstractDataCell<DebugMenuItemPtr> {
public:
    void fields(Fields& f) override;

private:
    void onSetup() override;

    Ref<Text> _nameText;
    Ref<Object> _groupMark;
};

class DebugMenuItemScrollView final : public AbstractSavingScrollView<DebugMenuItemPtr, DebugMenuItemCell> {};

/// Walks a tree of debug actions. The game never opens it, so it has no dialog key: a developer creates it from the
/// template "commons:DebugMenuDialog" and hands it a tree.
class DebugMenuDialog final : public AbstractCommonDialog {
public:
    struct Param {
        DebugMenuGroupPtr root;
    };

    void setup(Param param);
    using AbstractDialog::setup;
    void setupItems(DebugMenuGroupPtr group);

    void onDecideItem(const Ref<DebugMenuItemCell>& cell);
    /// Up one level; from the root, out of the menu.
    void onClickBack();

    void fields(Fields& f) override;

private:
    void onWake() override;
    void onUpdate() override;

    Ref<DebugMenuItemScrollView> _view;
    Ref<Text> _description;
    Param _param;
    DebugMenuGroupPtr _currentGroup;
    std::stack<DebugMenuGroupPtr> _parentStack;
};

}  // namespace vesper
