/*
 * Builds object trees from JSON or from another tree, and hands finished ones to the scene.
 * Building and copying both take two passes: the first makes the objects and components and lists
 * them, the second fills in fields, so a reference can reach something that stands later in the
 * tree. The lists hold plain pointers, which stay good because the tree owns what they point to.
 * `place` then gives the tree away.
 */
#include "engine/scene/ObjectBuilder.h"

#include "engine/core/TypeName.h"
#include "engine/scene/Engine.h"
#include "engine/scene/FieldTape.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeRegistry.h"

#include <fmt/core.h>

namespace vesper {
namespace {

/// Reads a component's fields, in which a `Ref` is the name of an object of the same tree.
class ComponentReader final : public JsonReader {
public:
    ComponentReader(const Json& json, ContentContext& context, Object& owner)
        : JsonReader(json, &context), _owner(owner) {}

    // The object itself is tried before its components, and the first component that matches wins.
    // An empty name leaves the field null without complaint, while a name or type that cannot be
    // found is refused and also leaves null.
    void reference(Tracked*& field, ReferenceType type) override {
        field = nullptr;
        std::string name;
        text(name);
        if (name.empty()) return;

        Object* target = _owner.findNearest(name);
        if (!target) return refuse(fmt::format("there is no object \"{}\" near {}", name, _owner.path()));
        if (type.matches(*target)) field = target;
        for (const auto& component : target->components()) {
            if (!field && type.matches(*component)) field = component.get();
        }
        if (!field) refuse(fmt::format("{} has no {}", target->path(), typeName(type.type)));
    }

private:
    Object& _owner;
};

}  // namespace

std::unique_ptr<Object> ObjectBuilder::build(const Json& description, ContentContext& context) {
    auto root = std::make_unique<Object>(description["name"].text());
    std::vector<Described> made;
    describe(*root, description, context, made);
    // This waits until `describe` has made the whole tree. Components are attached before the
    // children of their object exist, so a root component that names its child "Label" would not
    // find it any earlier.
    for (const auto& [component, fields] : made)
        ComponentReader(*fields, context, component->object()).value(*component);
    return root;
}

void ObjectBuilder::describe(Object& object, const Json& description, ContentContext& context,
                             std::vector<Described>& made) {
    if (const Json* active = description.find("active")) fromJson(*active, object._active, &context);
    fromJson(description["transform"], object._transform, &context);
    for (const auto& [type, fields] : description["components"].members()) {
        std::unique_ptr<Component> component = engine().types().makeComponent(type);
        if (!component) {
            context.refuse(fields, fmt::format("unknown component \"{}\"", type));
            // Only this component is left out; its siblings and the children are still read.
            continue;
        }
        made.push_back({component.get(), &fields});
        object.attach(std::move(component));
    }
    for (const Json& child : description["children"].list()) {
        // The child is appended before it is described, so it already has a parent, whose
        // transform has been read, when its own transform is read.
        describe(object.append(std::make_unique<Object>(child["name"].text())), child, context, made);
    }
}

std::unique_ptr<Object> ObjectBuilder::copy(const Object& original) {
    auto root = std::make_unique<Object>(original.name());
    Counterparts counterparts;
    // Declarations of fields take their members by reference; recording them changes nothing.
    mirror(const_cast<Object&>(original), *root, counterparts);

    // The tape needs the complete list of pairs, because a field may refer to an object or
    // component anywhere in the tree.
    FieldTape tape(counterparts);
    for (const auto& [from, to] : counterparts) {
        if (auto* component = dynamic_cast<Component*>(from)) {
            tape.copy(*component, static_cast<Component&>(*to));
        } else {
            // Whatever is not a component is an object, as `mirror` records nothing else. Its name
            // and active flag were copied there, which leaves the transform.
            tape.copy(static_cast<Object*>(from)->_transform, static_cast<Object*>(to)->_transform);
        }
    }
    return root;
}

void ObjectBuilder::mirror(Object& original, Object& copy, Counterparts& counterparts) {
    copy._active = original._active;
    counterparts.emplace_back(&original, &copy);
    for (const auto& component : original._components) {
        if (component->_doomed) continue;
        // `typeid` of this reference gives the component's actual class, so the twin is made by
        // the factory of that class.
        const Component& source = *component;
        std::unique_ptr<Component> twin = engine().types().makeComponent(typeid(source));
        if (!twin) throw std::logic_error(typeName(typeid(source)) + " is not registered, so it cannot be copied");
        counterparts.emplace_back(component.get(), twin.get());
        copy.attach(std::move(twin));
    }
    for (const auto& child : original._children) {
        if (!child->_doomed) mirror(*child, copy.append(std::make_unique<Object>(child->name())), counterparts);
    }
}

Ref<Object> ObjectBuilder::place(std::unique_ptr<Object> tree, Ref<Object> parent) {
    // Taken first, because `tree` is empty once it has moved into `enter`.
    const Ref<Object> result = tree.get();
    result->enter(std::move(tree), parent.get());
    return result;
}

// The copy is complete before it enters the scene, so `parent` may lie inside `original` without
// the copy being copied again.
Ref<Object> instantiate(const Object& original, Ref<Object> parent) {
    return ObjectBuilder::place(ObjectBuilder::copy(original), std::move(parent));
}

}  // namespace vesper
