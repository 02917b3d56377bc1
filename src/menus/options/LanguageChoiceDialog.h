#pragma once

#include "assets/locale/I18N.h"
#include "ui/dialogs/AbstractDialog.h"
#include "ui/lists/AbstractScrollViewOf.h"

namespace vesper {

/// A language, under its own name. The names are authored in two groups, in the game's font and in the system's.
class LanguageChoiceCell final : public AbstractFrameExclusionCell {
public:
    void setup(LanguageType language, bool forceSystemFont);
    LanguageType language() const { return _language; }
    bool forceSystemFont() const { return _forceSystemFont; }

    /// Activates the targets of that name, and no others.
    static void apply(const std::vector<Ref<Object>>& targets, std::string_view name);

    void fields(Fields& f) override;

private:
    void onStart() override;

    /// Their children are named by language code.
    Ref<Object> _normalRoot, _systemRoot;
    LanguageType _language = I18N::defaultLanguage;
    bool _forceSystemFont = false;
};

class LanguageChoiceScrollView final : public AbstractScrollViewOf<LanguageChoiceCell> {};

/// Stores the language that the player picks. The start-up scene shows it before there are any locale texts.
class LanguageChoiceDialog final : public AbstractDialog {
public:
    void onClickLanguage(const Ref<LanguageChoiceCell>& cell);

    void fields(Fields& f) override;

private:
    void onStart() override;

    Ref<LanguageChoiceScrollView> _scrollview;
};

}  // namespace vesper
