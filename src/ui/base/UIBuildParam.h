#pragma once

#include "app/scenes/IUIBuilder.h"
#include "app/util/ObjectExtensions.h"
#include "engine/scene/Template.h"

namespace vesper {

/// A slot that holds one copy of a template under an anchor, authored as `{root: Anchor, original: Template}`.
/// Without both it does nothing.
template <class T>
class UIBuildParam : public IUIBuildParam {
public:
    UIBuildParam() = default;
    UIBuildParam(Ref<Object> root, TemplateOf<T> original) : _root(std::move(root)), _original(std::move(original)) {}

    Ref<Object> root() const { return _root; }
    const TemplateOf<T>& original() const { return _original; }
    /// Null until built.
    Ref<T> child() const { return _child; }

    /// Makes the copy, in place of whatever is under the anchor, unless it is already there.
    Ref<T> build() {
        if (!_root || !_original) return nullptr;
        if (!_child) {
            demolish();
            _child = _original.instantiate(_root);
        }
        return _child;
    }

    Ref<Component> buildComponent() override { return build(); }

    void demolish() override {
        if (!_root || !_original) return;
        TransformExtension::destroyChildren(*_root);
        _child = nullptr;
    }

    void fields(Fields& f) {
        f("root", _root);
        f("original", _original);
    }

private:
    Ref<Object> _root;
    TemplateOf<T> _original;
    Ref<T> _child;
};

}  // namespace vesper
