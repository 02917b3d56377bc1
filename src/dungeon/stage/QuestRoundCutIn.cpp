/*
 * Builds the two numbers of the round banner out of one image object per decimal digit.
 */
#include "dungeon/stage/QuestRoundCutIn.h"

#include "engine/core/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"

namespace vesper {

void QuestRoundCutIn::setup(uint32_t round, uint32_t maxRound) {
    addDigits(_roundRoot, round);
    addDigits(_maxRoundRoot, maxRound);
}

// Recurses on the higher digits first, so that 120 creates its children in the order 1, 2, 0. The
// recursion ends at 0, so a number that is 0 itself adds no digit at all. A digit without a sprite
// keeps its object but gets no picture.
void QuestRoundCutIn::addDigits(const Ref<Object>& root, uint32_t number) const {
    if (number == 0) return;
    addDigits(root, number / 10);

    const uint32_t digit = number % 10;
    const Ref<Image> image = Object::create(std::to_string(digit), root)->add<Image>();
    image->setRaycastTarget(false);
    if (digit >= _numberSprites.size()) return;
    image->setSprite(_numberSprites[digit]);
    image->setNativeSize();
}

void QuestRoundCutIn::fields(Fields& f) {
    AnimatorEffectCutIn::fields(f);
    f("roundRoot", _roundRoot);
    f("maxRoundRoot", _maxRoundRoot);
    f("numberSprites", _numberSprites);
}

}  // namespace vesper
