#pragma once

#include "ui/base/AbstractUIComponent.h"
#include "ui/base/UIBuildParam.h"

namespace vesper {

class Image;
class MissionData;
class Text;

/// A mission's reward: its picture and count, and a mark once it has been earned.
class MissionIcon final : public AbstractUIComponent {
public:
    using BuildParam = UIBuildParam<MissionIcon>;

    /// A picture for each kind of reward, of which at most one shows.
    struct Icons {
        Ref<Image> present, money;

        void apply(const MissionData& mission) const;
        void applyPresent(std::string_view key) const;
        void fields(Fields& f);
    };

    void setup(const MissionData& mission);
    void applyComplete();

    void fields(Fields& f) override;

private:
    void onWake() override;
    void showClearImage(bool shown);

    Icons _icons;
    Ref<Text> _amount;
    Ref<Image> _clearImage;
    const MissionData* _data = nullptr;
};

}  // namespace vesper
