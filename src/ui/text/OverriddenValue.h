#pragma once

#include "engine/core/Fields.h"

#include <functional>

namespace vesper {

/// A setting that is either overridden with a value or left alone. It is authored as the bare value, and left
/// alone by being absent or null.
template <class T>
struct OverriddenValue {
    OverriddenValue() = default;
    OverriddenValue(T overridingValue) : overridden(true), value(std::move(overridingValue)) {}

    /// Hands `action` this value if it is overridden, else the default's if that is.
    void apply(const std::function<void(const T&)>& action, const OverriddenValue* defaultValue = nullptr) const {
        if (!action) return;
        if (overridden) {
            action(value);
        } else if (defaultValue) {
            defaultValue->apply(action);
        }
    }

    void visit(Fields& f) {
        overridden = f.present(overridden);
        if (overridden) f.value(value);
    }

    bool overridden = false;
    T value{};
};

using OverriddenBool = OverriddenValue<bool>;
using OverriddenInt = OverriddenValue<std::int32_t>;
using OverriddenUint = OverriddenValue<std::uint32_t>;
using OverriddenLong = OverriddenValue<std::int64_t>;
using OverriddenUlong = OverriddenValue<std::uint64_t>;
using OverriddenFloat = OverriddenValue<float>;
using OverriddenDouble = OverriddenValue<double>;
using OverriddenString = OverriddenValue<std::string>;
using OverriddenVector2 = OverriddenValue<Vec2>;
using OverriddenVector4 = OverriddenValue<std::array<float, 4>>;
using OverriddenVector3 = OverriddenVector4;
using OverriddenColor = OverriddenValue<Color>;
template <class T>
using OverriddenListBase = OverriddenValue<std::vector<T>>;
template <class T>
using OverriddenArrayBase = OverriddenListBase<T>;

}  // namespace vesper
