/*
 * Builds a pruned copy of the active object tree and then prints it, one space of indent per
 * level. `detailsOf` describes what an object shows by itself, and empty details tell `entriesOf`
 * that the object only holds others. Pruning runs from the leaves up, so a parent is judged by the
 * children that are left.
 */
#include "playtest/Dump.h"

#include "engine/render/WorldDrawable.h"
#include "engine/scene/Engine.h"
#include "engine/scene/World.h"
#include "engine/widgets/CanvasWalk.h"
#include "engine/widgets/Selectable.h"
#include "playtest/Reach.h"
#include "playtest/Screen.h"

#include <fmt/format.h>

namespace vesper {
namespace {

struct Entry {
    // May be a joined path such as "Menu/Panel/Title", after `entriesOf` has folded the parents
    // into it.
    std::string name;
    /// Empty for an object that only holds others.
    std::string details;
    std::vector<Entry> children;
};

// Meant for controls only. One without a `Selectable` gets [blocked] whatever the reason, because
// only a `Selectable` can report itself dead here.
const char* controlMark(const Object& object) {
    if (reach::pointOn(object)) return " [tap]";
    const Ref<Selectable> control = object.get<Selectable>();
    return control && !control->isInteractable() ? " [dead]" : " [blocked]";
}

std::string detailsOf(const Object& object) {
    const Ref<WorldDrawable> drawable = object.get<WorldDrawable>();
    const bool isControl = reach::isControl(object);
    // A control without a picture is still listed, since it can take a tap.
    const bool shows = WidgetParts::of(object).graphic || (drawable && drawable->enabled());
    if (!(shows || isControl) || !screen::isVisible(object)) return {};

    const Rect area = screen::visibleRectOf(object);
    std::string details =
        fmt::format(" {},{} {}x{}", roundTo(area.x), roundTo(area.y), roundTo(area.width), roundTo(area.height));
    // The debug format quotes the text and escapes line breaks, so an object stays on one line.
    if (const std::optional<std::string> text = screen::textOf(object)) details += fmt::format(" {:?}", *text);
    return isControl ? details + controlMark(object) : details;
}

std::vector<Entry> entriesOf(const std::vector<std::unique_ptr<Object>>& objects) {
    std::vector<Entry> entries;
    for (const auto& object : objects) {
        if (!object->activeSelf()) continue;
        // The children are pruned first, so siblings that show nothing do not stop a chain from
        // being joined.
        Entry entry{object->name(), detailsOf(*object), entriesOf(object->children())};
        if (entry.details.empty() && entry.children.size() == 1) {
            // Names grow from the inside out: "B/C" is already joined when "A" is put before it,
            // which gives "A/B/C".
            entry.children.front().name.insert(0, entry.name + "/");
            entries.push_back(std::move(entry.children.front()));
        } else if (!entry.details.empty() || !entry.children.empty()) {
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

void print(std::string& text, const std::vector<Entry>& entries, std::size_t depth) {
    for (const Entry& entry : entries) {
        text += std::string(depth, ' ') + entry.name + entry.details + "\n";
        print(text, entry.children, depth + 1);
    }
}

}  // namespace

std::string dumpScreen() {
    const World& world = engine().world();
    std::string text = fmt::format("scene {} at {:.2f} s\n", world.sceneName(), engine().clock().realTime());
    print(text, entriesOf(world.roots()), 1);
    return text;
}

}  // namespace vesper
