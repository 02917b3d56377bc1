#pragma once

#include "engine/core/JsonFields.h"
#include "engine/scene/Object.h"

namespace vesper {

/// Makes trees of objects, from their baked description or from another tree. No hook runs while it does.
class ObjectBuilder {
public:
    /// A description is `{name, active, transform, components: {Class: fields}, children: [...]}`.
    static std::unique_ptr<Object> build(const Json& description, ContentContext& context);

    /// Leaves out whatever awaits destruction.
    static std::unique_ptr<Object> copy(const Object& original);

    /// Puts a tree into the scene, which wakes it.
    static Ref<Object> place(std::unique_ptr<Object> tree, Ref<Object> parent);

private:
    struct Described {
        Component* component;
        const Json* fields;
    };
    /// Pairs of an original and its copy.
    using Counterparts = std::vector<std::pair<Tracked*, Tracked*>>;

    static void describe(Object& object, const Json& description, ContentContext& context,
                         std::vector<Described>& made);
    static void mirror(Object& original, Object& copy, Counterparts& counterparts);
};

}  // namespace vesper
