/*
 * Connects an animated channel to the getters and setters of the objects it changes. `all` builds
 * the bindings for a channel of one object, and `drive` writes a mixture of two sampled values
 * through them. A binding reads the rest value when it starts to be driven and writes it back when
 * neither state drives it any more. The mode tells whether a sample is added to that rest value,
 * multiplies it or replaces it.
 */
#include "engine/animation/Binding.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"

namespace vesper {
namespace {

using Mode = Binding::Mode;

/// A float that `owner` gets and sets.
template <class Owner, class Get, class Set>
Binding bindNumber(Tracked& target, Owner& owner, Mode mode, Get get, Set set) {
    // Both functions hold a plain reference to the owner, so `drive` checks the target before it
    // calls them.
    return {&target, mode, [&owner, get] { return (owner.*get)(); },
            [&owner, set](float value) { (owner.*set)(value); }};
}

/// One component of a vector or a colour that `owner` gets and sets.
template <class Owner, class Get, class Set, class Value>
Binding bindPart(Tracked& target, Owner& owner, Mode mode, Get get, Set set, float Value::* part) {
    return {&target, mode, [&owner, get, part] { return (owner.*get)().*part; },
            [&owner, get, set, part](float value) {
                // Reads the whole value afresh at each write. X and Y have separate bindings, and
                // writing back an older copy would undo the other's change.
                Value whole = (owner.*get)();
                whole.*part = value;
                (owner.*set)(whole);
            }};
}

/// The object's own widget, or else everything in the world that it holds.
std::vector<Binding> bindColor(Object& object, Mode mode, float Color::* part) {
    if (const Ref<Graphic> graphic = object.get<Graphic>()) {
        return {bindPart(*graphic, *graphic, mode, &Graphic::color, &Graphic::setColor, part)};
    }
    std::vector<Binding> bindings;
    // Each drawable gets its own binding and so its own rest value; fading them together keeps
    // their differences in alpha.
    for (const Ref<WorldDrawable>& drawable : object.getAllInChildren<WorldDrawable>(true)) {
        bindings.push_back(bindPart(*drawable, *drawable, mode, &WorldDrawable::color, &WorldDrawable::setColor, part));
    }
    return bindings;
}

/// The value is an index into the controller's sprites; at rest it is -1, the sprite that was there before.
template <class Holder>
Binding bindSprite(Holder& holder, const AnimatorController& controller) {
    // The getter stores the sprite and the setter restores it, so both must share one place that
    // outlives this call.
    const auto rest = std::make_shared<AssetPtr<Sprite>>();
    return {&holder, Mode::Replace,
            [&holder, rest] {
                *rest = holder.sprite();
                return -1.f;
            },
            [&holder, rest, &controller](float index) {
                holder.setSprite(index < 0 ? *rest : controller.sprites()[static_cast<std::size_t>(index)]);
            }};
}

}  // namespace

std::vector<Binding> Binding::all(Object& object, Channel channel, const AnimatorController& controller) {
    Transform& transform = object.transform();
    // Picks x when the channel is the first of its pair, and y otherwise.
    const auto axis = [&](Channel first, Mode mode, auto get, auto set) -> std::vector<Binding> {
        return {bindPart(object, transform, mode, get, set, channel == first ? &Vec2::x : &Vec2::y)};
    };
    const Ref<Image> image = object.get<Image>();

    switch (channel) {
        case Channel::X:
        case Channel::Y:
            return axis(Channel::X, Mode::Add, &Transform::anchoredPosition, &Transform::setAnchoredPosition);
        case Channel::ScaleX:
        case Channel::ScaleY:
            return axis(Channel::ScaleX, Mode::Multiply, &Transform::localScale, &Transform::setLocalScale);
        case Channel::Width:
        case Channel::Height:
            return axis(Channel::Width, Mode::Replace, &Transform::sizeDelta, &Transform::setSizeDelta);
        case Channel::Rotation:
            return {bindNumber(object, transform, Mode::Add, &Transform::rotation, &Transform::setRotation)};
        case Channel::Active:
            // A sample is a float, so 0.5 and above means active.
            return {{&object, Mode::Replace, [&object] { return object.activeSelf() ? 1.f : 0.f; },
                     [&object](float value) { object.setActive(value >= 0.5f); }}};
        case Channel::Alpha:
            // A canvas group takes precedence, and its alpha is replaced. Without one, the sample
            // multiplies the alpha of the object's own colours.
            if (const Ref<CanvasGroup> group = object.get<CanvasGroup>()) {
                return {bindNumber(*group, *group, Mode::Replace, &CanvasGroup::alpha, &CanvasGroup::setAlpha)};
            }
            return bindColor(object, Mode::Multiply, &Color::a);
        case Channel::Red: return bindColor(object, Mode::Replace, &Color::r);
        case Channel::Green: return bindColor(object, Mode::Replace, &Color::g);
        case Channel::Blue: return bindColor(object, Mode::Replace, &Color::b);
        case Channel::Fill:
            if (image) return {bindNumber(*image, *image, Mode::Replace, &Image::fillAmount, &Image::setFillAmount)};
            break;
        case Channel::Picture:
            if (image) return {bindSprite(*image, controller)};
            if (const Ref<SpriteRenderer> renderer = object.get<SpriteRenderer>())
                return {bindSprite(*renderer, controller)};
            break;
    }
    // Reached when the object lacks the component that the channel needs; the empty list marks the
    // track as unbound.
    return {};
}

void Binding::drive(std::optional<float> from, std::optional<float> to, float weight) {
    if (!_target) return;
    if (!from && !to) {
        // The rest value is cleared as it is written back, so the next drive reads a fresh one.
        if (_rest) _write(*std::exchange(_rest, std::nullopt));
        return;
    }
    // Read only before the first write. Reading again while driven would take the animated value
    // as rest, and an added offset would pile up. It must also precede `resolve`, which relies on
    // it.
    if (!_rest) _rest = _read();
    // With a rest of 100 in Add mode, a sample of 10 fading at weight 0.25 into a state without
    // this track gives 107.5, between 110 and 100.
    _write(mix(resolve(from), resolve(to), weight));
}

float Binding::resolve(std::optional<float> value) const {
    if (!value) return *_rest;
    if (_mode == Mode::Add) return *_rest + *value;
    return _mode == Mode::Multiply ? *_rest * *value : *value;
}

}  // namespace vesper
