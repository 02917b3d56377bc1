#pragma once

#include "assets/R.h"
#include "engine/scene/Template.h"
#include "ui/base/AbstractUIBehaviour.h"

#include <vector>

namespace vesper {

class AbstractDialog;
class CanvasGroup;
class CommonSimpleDialog;
class CommonYesNoDialog;
class DialogBackground;

/// The top of a scene's UI. It makes every dialog of the scene, each over a dim background of its own, so that a
/// newer one covers the older ones.
class AbstractUIRoot : public AbstractUIBehaviour {
public:
    /// Null without a template. The caller fills the dialog in the same frame, before it shows.
    template <class Dialog>
    Ref<Dialog> createDialog(const TemplateOf<Dialog>& prefab) {
        return instantiateDialog(prefab.asset()).template as<Dialog>();
    }
    template <class Dialog>
    Ref<Dialog> createDialog(R::Dialog key) {
        return createDialog(R::load<Dialog>(key));
    }

    virtual Ref<CommonSimpleDialog> createSimpleDialog() = 0;
    virtual Ref<CommonYesNoDialog> createYesNoDialog() = 0;
    Ref<CommonSimpleDialog> showInformation(std::string title, std::string message);
    Ref<CommonYesNoDialog> showYesNoDialog(std::string title, std::string message);

    /// Oldest first. A dialog is listed until it is destroyed, so also while it closes.
    const std::vector<Ref<AbstractDialog>>& dialogs() const { return _dialogs; }
    bool hasDialogs() const { return !_dialogs.empty(); }
    /// Forces each to close, and forgets it at once.
    void closeAllDialogs();
    /// Without animations, and without their closing events.
    void destroyAllDialogs();

    const Ref<Object>& dialogRoot() const { return _dialogRoot; }
    const Ref<CanvasGroup>& canvasGroup() const { return _canvasGroup; }
    /// Whether the controls under the root answer.
    bool interactable() const;
    void setInteractable(bool interactable);

    void fields(Fields& f) override;

protected:
    virtual Ref<DialogBackground> instantiateDialogBackground();

private:
    Ref<Component> instantiateDialog(const AssetPtr<Template>& prefab);
    void onDestroyDialog(const Ref<AbstractDialog>& dialog);

    Ref<CanvasGroup> _canvasGroup;
    Ref<Object> _dialogRoot;
    TemplateOf<DialogBackground> _dialogBackgroundPrefab;
    std::vector<Ref<AbstractDialog>> _dialogs;
};

/// A root whose stock dialogs are the game's common ones.
class SimpleUIRoot : public AbstractUIRoot {
public:
    Ref<CommonSimpleDialog> createSimpleDialog() override;
    Ref<CommonYesNoDialog> createYesNoDialog() override;
};

/// A root with a layer for cut-ins.
class UIRoot : public SimpleUIRoot {
public:
    const Ref<Object>& cutInRoot() const { return _cutInRoot; }

    void fields(Fields& f) override;

private:
    Ref<Object> _cutInRoot;
};

}  // namespace vesper
