#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Json.h"

#include <string>
#include <vector>

namespace vesper {

/// What reading authored content needs from outside: its assets, and someone to complain to.
class ContentContext {
public:
    virtual ~ContentContext() = default;

    /// Null when there is no such asset.
    virtual AssetPtr<> findAsset(std::string_view kind, std::string_view name) = 0;
    virtual void refuse(const Json& where, std::string_view reason) = 0;
    virtual void require(const Json& /*where*/, std::string_view /*catalogue*/, std::string_view /*name*/) {}
};

/// Reads fields from JSON. An absent key leaves its field alone, and a list is replaced.
///
/// Without a context the JSON is a save or a download: unknown keys and values of the wrong type are
/// passed over, and numbers saturate. With one it is authored content: those are refused, scalars may be
/// given as text, enums by name, colours as "#rrggbb" or "#rrggbbaa", and assets by name.
class JsonReader : public Fields {
public:
    explicit JsonReader(const Json& json, ContentContext* context = nullptr);

    bool atScalar() const override;
    void refuse(std::string_view reason) override;
    void require(std::string_view catalogue, std::string_view name) override;

    bool enterField(std::string_view key) override;
    void enterElement(std::size_t index) override;
    void leave() override;
    bool beginRecord() override;
    void endRecord() override;
    std::optional<std::size_t> beginList(std::size_t size) override;
    bool present(bool isPresent) override;

    void boolean(bool& field) override;
    void integer(std::int64_t& field, std::int64_t min, std::int64_t max) override;
    void unsignedInteger(std::uint64_t& field) override;
    void real(double& field, bool singlePrecision) override;
    void text(std::string& field) override;
    void enumeration(int& field, const EnumTable& table) override;
    void floats(float* first, std::size_t count, bool isColor) override;
    void asset(AssetPtr<>& field, std::string_view kind) override;
    void reference(Tracked*& field, ReferenceType type) override;

protected:
    const Json& current() const { return *_path.back().value; }

private:
    struct Place {
        const Json* value;
        std::vector<const Json*> visited = {};
    };

    std::optional<double> numberOf(const Json& json) const;

    std::vector<Place> _path;
    ContentContext* _context;
};

/// Writes fields as JSON, in declared order. Enums become numbers and assets their names.
class JsonWriter final : public Fields {
public:
    explicit JsonWriter(Json& json) : Fields(Mode::Write), _path{&json} {}

    bool enterField(std::string_view key) override;
    void enterElement(std::size_t index) override;
    void leave() override { _path.pop_back(); }
    bool beginRecord() override;
    std::optional<std::size_t> beginList(std::size_t size) override;
    bool present(bool isPresent) override { return isPresent; }

    void boolean(bool& field) override { current() = field; }
    void integer(std::int64_t& field, std::int64_t, std::int64_t) override { current() = field; }
    void unsignedInteger(std::uint64_t& field) override { current() = field; }
    void real(double& field, bool singlePrecision) override;
    void text(std::string& field) override { current() = field; }
    void enumeration(int& field, const EnumTable&) override { current() = field; }
    void floats(float* first, std::size_t count, bool isColor) override;
    void asset(AssetPtr<>& field, std::string_view kind) override;
    void reference(Tracked*&, ReferenceType) override {}

private:
    Json& current() { return *_path.back(); }

    std::vector<Json*> _path;
};

template <class T>
Json toJson(T& value) {
    Json json;
    JsonWriter(json).value(value);
    return json;
}

template <class T>
void fromJson(const Json& json, T& value, ContentContext* context = nullptr) {
    JsonReader(json, context).value(value);
}

/// False, with `record` untouched, unless `text` is one JSON object.
template <class T>
bool parseRecord(std::string_view text, T& record) {
    const std::optional<Json> json = Json::parse(text);
    if (!json || !json->as<Json::Members>()) return false;
    fromJson(*json, record);
    return true;
}

}  // namespace vesper
