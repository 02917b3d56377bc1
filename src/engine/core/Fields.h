#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vesper {

/// The visitor to which a type declares its stored fields, once, for templates, copies, tables and saves:
///
///     void Gauge::fields(Fields& f) {
///         Component::fields(f);
///         f("speed", _speed);
///         f("fill", _fill);
///     }
///
/// A field is a bool, number, text, enum, `Vec2`, `Color`, `Rect`, `Ref` or `AssetPtr`; a record (a type with
/// `fields`, and optionally `beforeWrite()` and `afterRead()`); or a `vector`, `array`, `optional` or
/// `shared_ptr` of those. A type that is stored as one plain value declares `visit(Fields&)` instead.
class Fields {
public:
    enum class Mode { Read, Write };

    /// How a `Ref<T>` finds its target: gives true when `candidate` is a `T`.
    struct ReferenceType {
        bool (*matches)(Tracked& candidate);
        const std::type_info& type;
    };

    virtual ~Fields() = default;

    /// True when values flow into the fields.
    bool reading() const { return _mode == Mode::Read; }

    template <class T>
    void operator()(std::string_view key, T& field) {
        if (!enterField(key)) return;
        value(field);
        leave();
    }

    /// Visits one value at the current place.
    template <class T>
    void value(T& field);

    /// Whether the value at the current place is a single scalar, for types that have a short authored form.
    virtual bool atScalar() const { return false; }

    /// Refuses the value at the current place. `bake` reports it with file and line; saves ignore it.
    virtual void refuse(std::string_view /*reason*/) {}
    /// Has `bake` check that `name` exists in `catalogue`: "handler", "locale" (named "Category:key") or an asset kind.
    virtual void require(std::string_view /*catalogue*/, std::string_view /*name*/) {}

    // What a visitor implements. Declarations of fields have no use for these.

    /// False when reading and the key is absent.
    virtual bool enterField(std::string_view key) = 0;
    virtual void enterElement(std::size_t index) = 0;
    virtual void leave() = 0;
    /// False when reading and something else is there.
    virtual bool beginRecord() = 0;
    virtual void endRecord() {}
    /// Gives the size of the list: the stored one when reading, none when something else is there.
    virtual std::optional<std::size_t> beginList(std::size_t size) = 0;
    /// Gives whether an optional value is there.
    virtual bool present(bool isPresent) = 0;

    virtual void boolean(bool& field) = 0;
    virtual void integer(std::int64_t& field, std::int64_t min, std::int64_t max) = 0;
    virtual void unsignedInteger(std::uint64_t& field) = 0;
    virtual void real(double& field, bool singlePrecision) = 0;
    virtual void text(std::string& field) = 0;
    virtual void enumeration(int& field, const EnumTable& table) = 0;
    /// A `Vec2`, `Rect` or `Color`.
    virtual void floats(float* first, std::size_t count, bool isColor) = 0;
    virtual void asset(AssetPtr<>& field, std::string_view kind) = 0;
    virtual void reference(Tracked*& field, ReferenceType type) = 0;

protected:
    explicit Fields(Mode mode) : _mode(mode) {}

private:
    template <class T>
    void record(T& field);
    template <class T>
    void list(T& field);
    template <class T>
    void pointer(std::shared_ptr<T>& field);
    template <class T>
    void ref(Ref<T>& field);

    Mode _mode;
};

namespace detail {
template <class T, template <class...> class Template>
inline constexpr bool isInstanceOf = false;
template <template <class...> class Template, class... Args>
inline constexpr bool isInstanceOf<Template<Args...>, Template> = true;
}  // namespace detail

template <class T>
void Fields::value(T& field) {
    if constexpr (std::same_as<T, bool>) {
        boolean(field);
    } else if constexpr (std::same_as<T, std::uint64_t>) {
        unsignedInteger(field);
    } else if constexpr (std::integral<T>) {
        std::int64_t wide = field;
        integer(wide, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
        field = static_cast<T>(wide);
    } else if constexpr (std::floating_point<T>) {
        double wide = field;
        real(wide, std::same_as<T, float>);
        field = static_cast<T>(wide);
    } else if constexpr (std::is_enum_v<T>) {
        int number = static_cast<int>(field);
        enumeration(number, EnumTable::of<T>());
        field = static_cast<T>(number);
    } else if constexpr (std::same_as<T, std::string>) {
        text(field);
    } else if constexpr (std::same_as<T, Vec2> || std::same_as<T, Rect> || std::same_as<T, Color>) {
        floats(reinterpret_cast<float*>(&field), sizeof(T) / sizeof(float), std::same_as<T, Color>);
    } else if constexpr (detail::isInstanceOf<T, Ref>) {
        ref(field);
    } else if constexpr (detail::isInstanceOf<T, std::shared_ptr>) {
        pointer(field);
    } else if constexpr (detail::isInstanceOf<T, std::optional>) {
        if (!present(field.has_value())) return field.reset();
        value(field ? *field : field.emplace());
    } else if constexpr (requires { field.visit(*this); }) {
        field.visit(*this);
    } else if constexpr (requires { field.fields(*this); }) {
        record(field);
    } else {
        list(field);
    }
}

template <class T>
void Fields::record(T& field) {
    if constexpr (requires { field.beforeWrite(); }) {
        if (!reading()) field.beforeWrite();
    }
    if (!beginRecord()) return;
    field.fields(*this);
    endRecord();
    if constexpr (requires { field.afterRead(); }) {
        if (reading()) field.afterRead();
    }
}

template <class T>
void Fields::list(T& field) {
    const std::optional<std::size_t> size = beginList(field.size());
    if (!size) return;
    if constexpr (requires { field.resize(0); }) {
        if (reading()) {
            field.clear();
            field.resize(*size);
        }
    } else if (*size != field.size()) {
        return refuse("the list must have " + std::to_string(field.size()) + " elements");
    }
    std::size_t index = 0;
    for (auto& element : field) {
        enterElement(index++);
        value(element);
        leave();
    }
}

template <class T>
void Fields::pointer(std::shared_ptr<T>& field) {
    using Plain = std::remove_const_t<T>;
    static_assert(sizeof(T) > 0, "include the header of the field's type");
    if constexpr (std::derived_from<Plain, Asset>) {
        AssetPtr<> held = std::const_pointer_cast<Plain>(field);
        asset(held, T::kind);
        field = std::dynamic_pointer_cast<Plain>(held);
        if (held && !field) refuse("the asset is of another class");
    } else {
        if (!present(field != nullptr)) return field.reset();
        if (reading()) field = std::make_shared<Plain>();
        value(const_cast<Plain&>(*field));
    }
}

template <class T>
void Fields::ref(Ref<T>& field) {
    Tracked* target = dynamic_cast<Tracked*>(field.get());
    reference(target, {[](Tracked& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; }, typeid(T)});
    if (reading()) field = Ref<Tracked>(target).as<T>();
}

}  // namespace vesper
