#pragma once

#include "ui/base/AbstractUIComponent.h"
#include "ui/base/UIBuildParam.h"
#include "ui/base/UIRoot.h"

#include <array>

namespace vesper {

class AbstractUIController;
class Button;
class Graphic;
class InformationButton;

/// The bar at the foot of the home and the world map, with its two submenus and the news button. While a submenu is
/// open or moving, a layer covers the scene, so that a tap there only closes it.
class MainMenu final : public AbstractUIComponent {
public:
    using BuildParam = UIBuildParam<MainMenu>;
    /// What a button does. True is answered with the sound of a decision, false with that of cancelling.
    using Action = std::function<bool()>;

    /// A panel of further buttons.
    struct SubMenu {
        /// Hides it at once.
        void initialize() const;
        /// Either interrupts the other, and does nothing when the panel is already so.
        void open() const;
        void close() const;

        bool isIdle() const;
        /// Open, or on its way there.
        bool isOpening() const;
        /// On the screen, which it also is while it closes.
        bool isActive() const;

        Ref<AbstractUIController> root;
    };

    /// For the dialogs of the menu and of the home.
    const Ref<AbstractUIRoot>& uiRoot() const { return _uiRoot; }
    /// For the dialogs of the world map's places.
    const Ref<AbstractUIRoot>& contentUiRoot() const { return _contentUiRoot; }

    bool blocksContentRaycasts() const;
    void setBlocksContentRaycasts(bool blocks);
    std::array<const SubMenu*, 2> subMenues() const { return {&_presentMenu, &_miscMenu}; }

    using AbstractUIComponent::openDialog;
    template <class Dialog = AbstractDialog>
    bool openDialog(R::Dialog type, bool closeSubMenues) {
        if (closeSubMenues) closeAllSubMenues();
        _uiRoot->createDialog<Dialog>(type);
        return true;
    }

    /// Toggles `next` and closes the other. True when `next` is open now.
    bool switchSubMenu(const SubMenu& next);
    /// Refused while a submenu is moving.
    bool closeAllSubMenues();

    /// A tap on the layer that covers the scene.
    void onClick();
    /// A button without an action is unavailable.
    void setupMenuButton(const Ref<Button>& button, Action action);
    void onClickMenuButton(const Action& action);

    void fields(Fields& f) override;

private:
    struct RootButtons {
        Ref<Button> party, present, profile, misc;

        void fields(Fields& f);
    };
    struct PresentMenu : SubMenu {
        Ref<Button> give, decomposite;

        void fields(Fields& f);
    };
    struct MiscMenu : SubMenu {
        Ref<Button> option, help;

        void fields(Fields& f);
    };

    void onWake() override;
    void setupMenuButtons();
    bool openProfile();
    bool openHelp();
    Routine coWaitSubMenu();

    Ref<AbstractUIRoot> _uiRoot, _contentUiRoot;
    Ref<Graphic> _contentRaycastTarget;
    RootButtons _rootButtons;
    PresentMenu _presentMenu;
    MiscMenu _miscMenu;
    Ref<Object> _informationButtonRoot;
    TemplateOf<InformationButton> _informationButtonPrefab;
    bool _isWaiting = false;
};

}  // namespace vesper
