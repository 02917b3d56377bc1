#pragma once

#include "news/InfoManager.h"
#include "ui/dialogs/CommonDialogs.h"
#include "ui/lists/AbstractSavingScrollView.h"

namespace vesper {

class Image;

/// The title of a page, marked while it is unread news.
class NoticeSelectionCell final : public AbstractFrameExclusionDataCell<InfomationDataPtr> {
public:
    void refresh() override;
    void fields(Fields& f) override;

protected:
    void onWake() override;
    void onSetup() override;
    void onDecided() override;

private:
    Ref<Text> _helpName;
    Ref<Image> _newImage;
};

class NoticeSelectionScrollView final : public AbstractSavingScrollView<InfomationDataPtr, NoticeSelectionCell> {};

/// Lists the help pages or the news, above links to the maker's pages.
class NoticeSelectionDialog final : public AbstractFrameExclusionCommonDialog {
public:
    void setup(bool isHelp) { _isHelp = isHelp; }
    using AbstractDialog::setup;

    void onClickTwitterButton() { openLink("url/twitter"); }
    void onClickBrambleonSiteButton() { openLink("url/brambleon"); }
    void onClickReview();

    void fields(Fields& f) override;

protected:
    void onStart() override;

private:
    void openPage(Ref<NoticeSelectionCell> cell);
    void openLink(std::string_view key);
    /// Plays the button's sound when the tap counts.
    bool acceptTap();

    Ref<NoticeSelectionScrollView> _noticeSelectionScrollView;
    bool _isHelp = false;
};

}  // namespace vesper
