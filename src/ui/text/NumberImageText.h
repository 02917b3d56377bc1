#pragma once

#include "engine/widgets/Graphic.h"

#include <deque>
#include <string>

namespace vesper {

class Image;
class NumberSpriteReference;

/// Shows digits and signs as pictures: a copy of `element` under `root` for each character, in this graphic's
/// colour. It draws nothing itself, and leaves it to the root's layout to put the copies in a row.
class NumberImageText : public Graphic {
public:
    const std::string& text() const { return _text; }
    void setText(std::string text);
    void setValue(std::int32_t value);
    void setValue(std::uint32_t value);
    void setValue(float value);

    void refresh();
    void applyColor();

    void setVerticesDirty() override;
    void fields(Fields& f) override;

protected:
    void onStart() override;
    void populateMesh(Mesh&) override {}

private:
    Object& root() const { return _root ? *_root : object(); }

    AssetPtr<NumberSpriteReference> _sprites;
    Ref<Object> _root;
    Ref<Image> _element;
    std::string _text;
    /// Oldest first.
    std::deque<Ref<Image>> _elements;
};

}  // namespace vesper
