/*
 * Finds pictures by enum value in short lists read from assets. The three classes share one linear
 * search, `findEntry`; two of them return the entry's sprite, and the magic one returns the whole
 * entry because it holds two pictures.
 */
#include "assets/references/TypedSpriteReferences.h"

#include "engine/core/Fields.h"
#include "engine/render/Sprite.h"

namespace vesper {

namespace {

// The enum type is taken from the entry itself, so a list cannot be searched with another enum.
// The result points into the vector and is valid only while that list is unchanged.
template <class Entry>
const Entry* findEntry(const std::vector<Entry>& entries, decltype(Entry::type) type) {
    const auto found = std::ranges::find(entries, type, &Entry::type);
    return found != entries.end() ? &*found : nullptr;
}

}  // namespace

AssetPtr<Sprite> EmotionReference::get(EmotionType type) const {
    const EmotionSprite* entry = findEntry(_emotions, type);
    return entry ? entry->sprite : nullptr;
}

void EmotionReference::fields(Fields& f) {
    f("emotions", _emotions);
}

void EmotionReference::EmotionSprite::fields(Fields& f) {
    f("type", type);
    f("sprite", sprite);
}

const MagicSpriteReference::MagicSprite* MagicSpriteReference::get(MagicType type) const {
    return findEntry(_magics, type);
}

void MagicSpriteReference::fields(Fields& f) {
    f("magics", _magics);
}

void MagicSpriteReference::MagicSprite::fields(Fields& f) {
    f("type", type);
    f("mark", mark);
    f("cutIn", cutIn);
}

AssetPtr<Sprite> StatusEffectIconReference::get(StatusEffectType type) const {
    // A missing entry and an entry without a picture both come back as null.
    const StatusEffectSprite* entry = findEntry(_magics, type);
    return entry ? entry->sprite : nullptr;
}

void StatusEffectIconReference::fields(Fields& f) {
    f("magics", _magics);
}

void StatusEffectIconReference::StatusEffectSprite::fields(Fields& f) {
    f("type", type);
    f("sprite", sprite);
}

}  // namespace vesper
