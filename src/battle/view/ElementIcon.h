#pragma once

#include "assets/GameEnums.h"
#include "engine/core/Asset.h"
#include "ui/base/AbstractUIComponent.h"
#include "ui/base/UIBuildParam.h"

#include <vector>

namespace vesper {

class Image;
class Sprite;

/// The badge of an element, at its native size. It shows nothing for an element that has no picture.
class ElementIcon final : public AbstractUIComponent {
public:
    using BuildParam = UIBuildParam<ElementIcon>;

    struct ElementSprite {
        ElementType type = ElementType::None;
        AssetPtr<Sprite> sprite;

        void fields(Fields& f);
    };

    ElementType type() const { return _type; }
    void setType(ElementType type);
    void refresh();

    void fields(Fields& f) override;

private:
    void onWake() override;

    Ref<Image> _face;
    /// Of several for one element, the last holds.
    std::vector<ElementSprite> _sprites;
    ElementType _type = ElementType::None;
};

}  // namespace vesper
