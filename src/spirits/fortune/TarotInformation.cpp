/*
 * Writes out a card's name and one row for each of its effects. `TarotInformation` copies a
 * template row per effect and hands it the effect's data, and `TarotEffectInformation` fills the
 * target and value into localised texts. Neither owns the data it points to, so that must outlive
 * the display.
 */
#include "spirits/fortune/TarotInformation.h"

#include "app/util/StringExtension.h"
#include "assets/locale/LocaleDictionary.h"
#include "assets/locale/LocaleReferenceData.h"
#include "data/runtime/DataManager.h"
#include "engine/widgets/Text.h"

namespace vesper {
namespace {

std::string nameOfTarget(MagicType target) {
    // A target that is not in the table of magics is named by the text for all of them.
    if (dataManager().magics().find(target)) return LocaleReferenceData::current().getCharacterName(target);
    return LocaleData::current().getTextOrEmpty(LocaleCategory::Name, "magic_all");
}

}  // namespace

void TarotEffectInformation::setData(const TarotSpecMasterData* data) {
    _data = data;
    refresh();
}

void TarotEffectInformation::refresh() {
    const TarotSpecLocaleMasterData* keys =
        _data ? dataManager().tarotSpecLocales().find(_data->effectType()) : nullptr;
    // Covers both a row without data and an effect type without texts, so nothing below needs to
    // check `_data`.
    if (!keys) {
        _effect->setText("");
        _value->setText("");
        return;
    }
    const LocaleDictionary args{{"name", nameOfTarget(_data->effectTarget())}, {"value", _data->effectValue}};
    const auto texts = locale()[LocaleCategory::Information];
    _effect->setText(replaceText(texts.getText(keys->localeKey), args));
    _value->setText(replaceText(texts.getText(keys->unitLocaleKey), args));
}

std::string TarotEffectInformation::replaceText(const std::optional<std::string>& text, const LocaleDictionary& args) {
    // A missing text shows as a dash, which sets it apart from the blank row of missing data.
    return text ? StringExtension::formatByName(*text, args) : "-";
}

void TarotEffectInformation::fields(Fields& f) {
    AbstractUIComponent::fields(f);
    f("effect", _effect);
    f("value", _value);
}

void TarotEffectInformation::onStart() {
    AbstractUIComponent::onStart();
    // Blanks whatever the texts held before. With data, `setData` has refreshed the row already.
    if (!_data) refresh();
}

void TarotInformation::setData(const TarotData* data) {
    // The same card again is skipped, which spares its rows from being destroyed and made anew.
    if (std::exchange(_data, data) != data) refresh();
}

void TarotInformation::refresh() {
    // The exchange empties `_effects` at once, so the new rows are added to a clean list, and
    // without a card it stays empty.
    for (const Ref<TarotEffectInformation>& row : std::exchange(_effects, {})) {
        // It lasts until the frame ends, and must not take room from the new rows.
        row->object().setActive(false);
        row->object().destroy();
    }
    _title->setText(_data ? _data->name() : "");
    if (!_data) return;

    for (const TarotSpecMasterData* spec : _data->children()) {
        _effects.push_back(_effectOriginal.instantiate(_effectRoot));
        _effects.back()->setData(spec);
    }
}

void TarotInformation::fields(Fields& f) {
    AbstractUIComponent::fields(f);
    f("title", _title);
    f("effectRoot", _effectRoot);
    f("effectOriginal", _effectOriginal);
}

void TarotInformation::onStart() {
    AbstractUIComponent::onStart();
    // Clears the title if no card was set before the start; `setData(nullptr)` would not do so, as
    // it sees no change.
    if (!_data) refresh();
}

}  // namespace vesper
