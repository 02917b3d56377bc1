/*
 * Bakes the animator documents: expand lays each one over the base it names, which may have a base
 * itself, and addAnimator stores, places and checks the result. Documents that serve only as bases
 * are not baked themselves.
 */
#include "bake/content/Animators.h"

#include "bake/Steps.h"
#include "bake/content/Library.h"
#include "bake/content/Substitution.h"
#include "engine/animation/AnimatorController.h"

namespace vesper::bake {
namespace {

Json expand(const Library& library, Json animator, int depth = 0) {
    constexpr int maxDepth = 8;
    const Json base = animator.take("base");
    // Depths 0 to 8 may open a base and depth 9 stops, so documents that name each other cannot
    // recurse forever.
    if (base.isNull() || depth > maxDepth) return animator;
    Json result = expand(library, library.open(base, animator.take("with")), depth + 1);
    overlay(result, animator);
    return result;
}

}  // namespace

void addAnimator(Bake& bake, const std::string& name, const Json& animator) {
    const Json& stored = bake.animators[name] = animator;
    bake.place("animators", AnimatorController::kind, name, stored.dump());
    // The lambda keeps a reference, so the entry has to stay where it is in bake.animators until
    // this has run.
    bake.afterWriting([&bake, &stored] { AnimatorController(stored, bake); });
}

void bakeAnimators(Bake& bake) {
    const Library library(bake, {"animators"});
    for (const auto& [name, document] : library.documents()) {
        if (!Library::isOnlyBase(name)) addAnimator(bake, name, expand(library, library.open(name)));
    }
}

}  // namespace vesper::bake
