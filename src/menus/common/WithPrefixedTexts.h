#pragma once

#include "assets/locale/LocaleData.h"
#include "engine/core/Fields.h"
#include "engine/widgets/Text.h"
#include "ui/base/UiUtil.h"

namespace vesper {

/// A titled `Dialog` whose Information texts lie under the template's `localePrefix`. When it starts it shows "/Title",
/// and "/Message" if the template names a `message`.
template <class Dialog>
class WithPrefixedTexts : public Dialog {
public:
    void fields(Fields& f) override {
        Dialog::fields(f);
        f("localePrefix", _localePrefix);
        f("message", _message);
        if (!f.reading() || _localePrefix.empty()) return;
        f.require("locale", "Information:" + _localePrefix + "/Title");
    }

protected:
    std::string prefixedText(const char* suffix) const { return UiUtil::informationText(_localePrefix + suffix); }

    void onStart() override {
        Dialog::onStart();
        this->title()->setText(prefixedText("/Title"));
        if (_message) _message->setText(prefixedText("/Message"));
    }

private:
    std::string _localePrefix;
    Ref<Text> _message;
};

}  // namespace vesper
