#pragma once

#include "ui/actors/Character.h"

#include <vector>

namespace vesper {

/// The figure of the start-up screen. It enters, pauses, leaves and comes back as the next of its sprites, endlessly.
class NowLoadingCharacter final : public Character {
public:
    /// One visit, which ends by queueing the next.
    TaskPtr next();
    /// Null when there are no sprites.
    AssetPtr<Sprite> getNextSprite();

    void fields(Fields& f) override;

private:
    void onWake() override;
    void onStart() override;
    void onUpdate() override;

    std::vector<AssetPtr<Sprite>> _sprites;
    std::size_t _index = 0;
    TaskQueue _visits;
};

}  // namespace vesper
