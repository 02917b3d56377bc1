/*
 * Bakes each template and scene into the description that `ObjectBuilder` reads. `Expander`
 * flattens bases, styles and overrides into one plain node, and `describe` reshapes that node,
 * converting rects and giving inline animators their own asset. The result is kept in
 * `bake.templates` and placed for writing, and `check` builds it once everything is written to
 * look for animator tracks and effects that would not work.
 */
#include "bake/Steps.h"
#include "bake/content/Animators.h"
#include "bake/content/EffectChecks.h"
#include "bake/content/Library.h"
#include "bake/content/Placement.h"
#include "bake/content/Substitution.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Template.h"

#include <fmt/core.h>

#include <cctype>

namespace vesper::bake {
namespace {

// The first letter alone tells a component from a keyword: upper case is a component, lower case
// is one of the keys such as `rect` or `children`.
bool namesComponent(std::string_view key) {
    return !key.empty() && std::isupper(static_cast<unsigned char>(key.front()));
}

bool saysRemove(const Json& json) {
    return json.text() == "remove";
}

/// The `children` record that holds the shallowest descendant of that name ("A/B" is a B inside an A).
Json* findSiblings(Json& node, std::string_view names) {
    const std::size_t slash = names.find('/');
    std::vector<Json*> queue{&node};
    // Breadth first, so that the shallowest match is found. The loop counts by index because
    // `push_back` can move the queue's storage.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        Json* children = queue[next]->find("children");
        if (!children || !children->as<Json::Members>()) continue;
        if (Json* child = children->find(names.substr(0, slash))) {
            if (slash == std::string_view::npos) return children;
            // If this match does not contain the rest of the path, the search goes on: for "A/B",
            // an A without a B is passed over for a later A that has one.
            if (Json* found = findSiblings(*child, names.substr(slash + 1))) return found;
        }
        for (auto& [name, child] : *children->as<Json::Members>()) queue.push_back(&child);
    }
    return nullptr;
}

/// Applies bases, styles and overrides, so that a node holds only `active`, `rect`, `children` and components.
class Expander {
public:
    Expander(Bake& bake, const Library& library) : _bake(bake), _library(library) {}

    void apply(Json& target, const Json& node) {
        if (!node.isNull() && !node.as<Json::Members>()) return _bake.problem(node.origin, "expected an object");
        // The base goes first, wherever its key stands, so that the node's own entries lie over
        // what it inherits and `set` can reach the base's objects.
        if (const Json* base = node.find("base")) applyBase(target, *base, node["with"]);
        for (const auto& [key, value] : node.members()) {
            if (namesComponent(key)) {
                applyComponent(target, key, value);
            } else if (key == "rect") {
                overlayRect(target.member(key), value);
            } else if (key == "active") {
                target.member(key) = value;
            } else if (key == "children") {
                for (const auto& [name, child] : value.members()) applyChild(target.member(key), name, child);
            } else if (key == "set") {
                for (const auto& [names, change] : value.members()) applyDeep(target, names, change);
            } else if (key != "base" && key != "with") {
                _bake.problem(value.origin, fmt::format("unknown key \"{}\"", key));
            }
        }
    }

private:
    void applyBase(Json& target, const Json& base, const Json& arguments) {
        // `_open` holds only the bases being applied at this moment. A template may therefore use
        // the same base for two children, but one that leads back to itself, even through a child,
        // is reported instead of recursing forever.
        if (std::ranges::find(_open, base.text()) != _open.end()) {
            return _bake.problem(base.origin, base.text() + " contains itself");
        }
        _open.push_back(base.text());
        apply(target, _library.open(base, arguments));
        _open.pop_back();
    }

    void applyComponent(Json& target, const std::string& type, Json fields) {
        if (saysRemove(fields)) {
            target.take(type);
            return;
        }
        if (const Json replaced = fields.take("replaces"); !replaced.isNull()) {
            if (!target.find(replaced.text())) _bake.problem(replaced.origin, "there is no such component to replace");
            // The old component's fields become the starting values of the new type, and the
            // node's own fields are laid over them below.
            Json inherited = target.take(replaced.text());
            target.member(type) = std::move(inherited);
        }
        applyStyle(target.member(type), std::move(fields));
    }

    void applyStyle(Json& component, Json fields) {
        if (const Json name = fields.take("style"); !name.isNull()) {
            const Json* style = _bake.theme["styles"].find(name.text());
            if (!style) return _bake.problem(name.origin, fmt::format("the theme has no style \"{}\"", name.text()));
            // A style may name another style, which is then applied before it. With a style of
            // {size: 10, color: red} and own fields of {size: 12}, the component ends with size 12
            // and the colour red.
            applyStyle(component, applyTheme(_bake, *style));
        }
        overlay(component, fields);
    }

    void applyChild(Json& siblings, const std::string& name, const Json& child) {
        if (saysRemove(child)) {
            siblings.take(name);
        } else {
            // `member` is where a new child comes into being. An existing one is changed in place,
            // so a template can add to a child of its base.
            apply(siblings.member(name), child);
        }
    }

    void applyDeep(Json& target, const std::string& names, const Json& change) {
        Json* siblings = findSiblings(target, names);
        if (!siblings) return _bake.problem(change.origin, fmt::format("there is no object \"{}\" to set", names));
        // The last name of the path is the key among the siblings. Without a slash, `rfind` gives
        // `npos`, and adding 1 wraps it to 0, which keeps the whole name.
        applyChild(*siblings, names.substr(names.rfind('/') + 1), change);
    }

    Bake& _bake;
    const Library& _library;
    std::vector<std::string> _open;
};

/// Gives an animator that is written in place an asset of its own, named for its text so that copies share it.
void liftAnimator(Bake& bake, Json& fields) {
    Json* controller = fields.find("controller");
    // A controller written as text already names an animator and is left as it is.
    if (!controller || !controller->as<Json::Members>()) return;
    Json name = "inline-" + digest(controller->dump());
    // Keeps reports about the controller pointing at the place where it was written.
    name.origin = controller->origin;
    if (!bake.animators.contains(name.text())) addAnimator(bake, name.text(), *controller);
    *controller = std::move(name);
}

/// Turns an expanded node into what `ObjectBuilder` reads.
Json describe(Bake& bake, const std::string& name, const Json& node) {
    Json description = Json::Members{{"name", name}};
    description.origin = node.origin;
    for (const auto& [key, value] : node.members()) {
        if (key == "rect") {
            description.member("transform") = toTransform(bake, value);
        } else if (key == "children") {
            Json::List children;
            // The record of children becomes a list, so each child's key moves into its `name`.
            for (const auto& [childName, child] : value.members()) children.push_back(describe(bake, childName, child));
            description.member(key) = std::move(children);
        } else if (namesComponent(key)) {
            // The assignment gives back the stored copy, so the controller is replaced in the
            // description and the expanded node stays untouched.
            liftAnimator(bake, description.member("components").member(key) = value);
        } else {
            description.member(key) = value;
        }
    }
    return description;
}

void check(Bake& bake, const Json& description, std::string_view source, std::uint32_t origin) {
    const std::unique_ptr<Object> root = ObjectBuilder::build(description, bake);
    for (const Ref<Animator>& animator : root->getAllInChildren<Animator>(true)) {
        for (const std::string& track : animator->unboundTracks()) {
            bake.problem(origin, fmt::format("the animator of {} finds no {}", animator->object().path(), track));
        }
    }
    for (const std::string& fault : findEffectFaults(*root, source)) {
        bake.problem(origin, fmt::format("{} {}", root->name(), fault));
    }
}

}  // namespace

void bakeTemplates(Bake& bake) {
    // Both folders share one set of names, so a scene can use a template as its base, and a scene
    // and a template of the same name are reported.
    const Library library(bake, {"templates", "scenes"});
    for (const auto& [name, document] : library.documents()) {
        if (Library::isOnlyBase(name)) continue;
        Json node;
        // Starting from a node that has only a base sends the document through the same path as
        // any other base. Its default parameters are filled in, and its own name is open, so a
        // cycle back to it is noticed.
        Expander(bake, library).apply(node, Json::Members{{"base", name}});

        const std::string source = bake.relative(document.file);
        // `check` runs later and holds this reference, so the entry in `bake.templates` must stay
        // in place until then.
        const Json& description = bake.templates[name] = describe(bake, name, node);
        // The file's folder decides the kind, so the `parts` of a scene file are stored as scene
        // templates too.
        bake.place(source, source.starts_with("scenes") ? SceneTemplate::kind : Template::kind, name,
                   description.dump());
        bake.afterWriting(
            [&bake, &description, source, origin = document.json.origin] { check(bake, description, source, origin); });
    }
}

}  // namespace vesper::bake
