/*
 * Builds small widget trees by hand, sets component fields from JSON and feeds pointer events to
 * the engine. `configure` parses the text and hands it to a `SceneReader`, which takes assets from
 * the ones given and finds objects by name, starting from the component's own object.
 */
#include "support/Widgets.h"

#include "engine/core/JsonFields.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"

#include <stdexcept>

namespace vesper {
namespace {

class GivenAssets final : public ContentContext {
public:
    explicit GivenAssets(const NamedAssets& assets) : _assets(assets) {}

    // The kind is ignored, and a name that was not given throws `std::out_of_range`.
    AssetPtr<> findAsset(std::string_view, std::string_view name) override { return _assets.at(std::string(name)); }
    void refuse(const Json&, std::string_view reason) override { throw std::invalid_argument(std::string(reason)); }

private:
    // Borrowed, so the map must outlive this context; `configure` keeps both within one call.
    const NamedAssets& _assets;
};

class SceneReader final : public JsonReader {
public:
    SceneReader(const Json& json, ContentContext& context, Object& owner) : JsonReader(json, &context), _owner(owner) {}

    // Tries the object itself, then its components in order; once one matches the wanted type, the
    // later ones are passed over.
    void reference(Tracked*& field, ReferenceType type) override {
        Object* named = _owner.findNearest(current().text());
        if (!named) return refuse("no such object");
        field = named;
        for (const auto& component : named->components()) {
            if (!type.matches(*field)) field = component.get();
        }
    }

private:
    Object& _owner;
};

}  // namespace

void configure(Component& component, std::string json, const NamedAssets& assets) {
    // Changes every single quote, so a text cannot hold an apostrophe.
    std::ranges::replace(json, '\'', '"');
    // Malformed JSON throws here, before any field is touched.
    const Json parsed = Json::parse(json).value();
    GivenAssets context(assets);
    SceneReader(parsed, context, component.object()).value(component);
}

Ref<Object> makeWidget(std::string name, const Ref<Object>& parent, Vec2 size, Vec2 position) {
    const Ref<Object> object = Object::create(std::move(name), parent);
    object->transform().setSizeDelta(size);
    object->transform().setAnchoredPosition(position);
    return object;
}

Ref<Object> makePanel(std::string name, const Ref<Object>& parent, Vec2 size, Vec2 position) {
    const Ref<Object> object = makeWidget(std::move(name), parent, size, position);
    object->add<Image>();
    return object;
}

Ref<Object> makeCanvas() {
    const Ref<Object> object = Object::create("Canvas");
    object->add<Canvas>();
    return object;
}

Vec2 centreOf(const Object& object) {
    return screenRectOf(object).center();
}

void pressAt(Vec2 point) {
    engine().input().push({InputEvent::Kind::PointerDown, point});
}

void movePointerTo(Vec2 point) {
    engine().input().push({InputEvent::Kind::PointerMove, point});
}

void releaseAt(Vec2 point) {
    engine().input().push({InputEvent::Kind::PointerUp, point});
}

// Both events are queued together, with no frame between press and release.
void tapAt(Vec2 point) {
    pressAt(point);
    releaseAt(point);
}

}  // namespace vesper
