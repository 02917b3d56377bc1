#pragma once

#include "ui/dialogs/CommonDialogs.h"

namespace vesper {

class Image;
class InfomationData;
class ScrollRect;
class StatusEffectDescriptionScrollView;

/// One page of help or news: a picture and a message, or the list of the status effects.
class NoticeDescriptionDialog final : public AbstractCommonSimpleDialog {
public:
    static Ref<NoticeDescriptionDialog> open(AbstractUIRoot& root, const InfomationData& page);
    /// Null when the notice table has no such help page.
    static Ref<NoticeDescriptionDialog> openHelp(AbstractUIRoot& root, std::string_view key);

    void setup(const InfomationData& data);
    using AbstractDialog::setup;

    void fields(Fields& f) override;

private:
    void applyLayout(const InfomationData& data);
    void showStatusEffects();
    void showMessage(const InfomationData& data);

    Ref<Image> _image;
    Ref<Text> _message;
    Ref<ScrollRect> _scrollRect;
    Ref<Object> _noticeRoot;
    Ref<StatusEffectDescriptionScrollView> _statusEffectScrollView;
};

}  // namespace vesper
