#pragma once

#include "ui/dialogs/DialogFrame.h"

#include <string>

namespace vesper {

class Image;

/// The frame of the status dialogs. Its share button hands a picture of the status to the share sheet.
class StatusDialogFrame final : public DialogFrame {
public:
    void onClickShare();
    void setAvtiveFooterImage(bool active);

    void fields(Fields& f) override;

private:
    void capture();
    /// `path` is empty when no picture was written.
    void share(const std::string& path);

    Ref<Object> _shareArea;
    Ref<Image> _footerImage;
    /// Of its keys among the `Service` texts.
    std::string _localePrefix;
};

}  // namespace vesper
