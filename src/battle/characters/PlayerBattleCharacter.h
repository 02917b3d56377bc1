#pragma once

#include "battle/characters/AbstractBattleCharacter.h"
#include "battle/magic/AbstractBattleMagic.h"
#include "battle/unions/AbstractUnion.h"

namespace vesper {

class TarotData;

/// The whole party in battle: the player's HP and MP, a magic for each spirit, and their union. It lasts for a run.
class PlayerBattleCharacter final
    : public AbstractBattleCharacterOf<PlayerBattleCharacterSpec, PlayerBattleCharacterStatusLocalData> {
public:
    uint32_t mp() const { return status()->mp(); }
    void setMp(uint32_t mp) { status()->setMp(std::min(mp, maxMp())); }
    float mpRatio() const;
    uint32_t maxMp() const;
    /// A percentage.
    uint32_t maxMpExtraRatoi() const { return _mpExtraRatio; }
    void setMaxMpExtraRatoi(uint32_t ratio) { _mpExtraRatio = ratio; }
    /// What a cast would spend now, and what it would leave.
    uint32_t nextMp() const;
    uint32_t futureMp() const { return mp() - nextMp(); }
    bool canRun() const { return nextMp() != 0; }
    /// A cast has taken its MP, and its magics are still playing.
    bool consumingMp() const { return _consumingMp; }

    /// In party order.
    const std::vector<BattleMagicPtr>& magics() const { return _magics; }
    /// Null when the party has no such spirit.
    BattleMagicPtr getMagic(MagicType type) const;
    void notifyMagics(const std::function<void(AbstractBattleMagic&)>& action) const;
    /// Every magic is at its maximum, with MP to spare.
    bool isFullMaxTension() const;
    void addTension(int delta);
    void coolDown();

    bool hasUnion() const { return _battleUnion != nullptr; }
    /// Null when the party has none.
    const AbstractUnion* battleUnion() const { return _battleUnion.get(); }
    uint32_t unionGauge() const { return status()->unionGauge(); }
    void setUnionGauge(uint32_t points) { status()->setUnionGauge(std::min(points, maxUnion())); }
    uint32_t maxUnion() const { return _battleUnion ? _battleUnion->point() : 0; }
    float unionRatio() const;
    bool canUnion() const { return unionRatio() >= 1; }

    // The two actions are decided as they are built, and do nothing without a live enemy.
    /// Casts the charged magics that the MP pays for. Their tensions stay as they are.
    TaskPtr createMagicTask();
    TaskPtr createUnionTask();
    /// Refills the MP and takes on the revived look.
    TaskPtr createReviveTask();
    /// Back to the usual look; null unless the player was revived.
    TaskPtr createExitReviveTask();

    /// The damage that an attack of that power does to the player.
    uint32_t calcDamageByPower(uint32_t power) const;
    /// The player has no element.
    ElementRelation getRelationToPlayer(ElementType /*element*/) const { return ElementRelation::Normal; }
    uint32_t modifyMpDamage(uint32_t damage) const;

    TaskPtr createMpAttackedTask(BattleActionResult result);
    TaskPtr createMpDamageTask(const BattleActionResult& result, bool delayed);
    TaskPtr createMpHealTask(const BattleActionResult& result, bool delayed);
    TaskPtr createForceTensionTask(int delta);
    TaskPtr createForceUnionTask(int delta);
    void applyDamage() override;

    const Ref<Object>& cameraLookTarget() const { return _cameraLookTarget; }
    void changeSprite(bool revived);

    /// The whole points that `speed` yields in `deltaTime`. `remaining` carries the fraction from call to call.
    static uint32_t increaseValueByDeltaTime(float& remaining, float speed, float deltaTime);

    void fields(Fields& f) override;

private:
    struct DelayedProcess {
        bool mpDamaged = false;
        /// Less the healing, so it may be negative.
        int64_t mpDamage = 0;
    };

    void onWake() override;
    void onSetupSpec() override;
    std::shared_ptr<PlayerBattleCharacterStatusLocalData> createStatusData() override;
    void onSetupStatus(bool newStatus) override;
    void centerCameraLookTarget();
    void applyTarots();
    void applyTarot(const TarotData& data);

    void onNotifyHpDamage(const DamageInformation& info) override;
    void onNotifyHpHeal(const BattleActionResult& result, const BattleActionResult& actualResult) override;
    void onHpDamaged(bool attacked) override;
    void onAddStatusEffect(const AbstractStatusEffect& effect) override;
    void receiveMpDamage(uint32_t damage, bool delayed);
    void addMp(int64_t amount);
    void onMpDamaged();

    /// The charged magics in party order, passing over each that the MP left by the earlier ones cannot pay.
    std::vector<AbstractBattleMagic*> affordableMagics() const;
    bool hasOpponent() const;
    TaskPtr createCastTask(const std::vector<AbstractBattleMagic*>& magics);
    TaskPtr createUnionUseTask();
    /// Leaves the stage, and comes back changed by `change`.
    TaskPtr createTransformTask(R::SE sound, std::function<void()> change);

    Ref<Object> _cameraLookTarget;
    bool _cameraLookTargetCentered = false;
    AssetPtr<Sprite> _defaultSprite;
    AssetPtr<Sprite> _revivedSprite;
    /// In place of `_revivedSprite`, once the quest `_questKeyOnChangeSprite` is completed.
    AssetPtr<Sprite> _revivedSprite2;
    std::string _questKeyOnChangeSprite;

    bool _consumingMp = false;
    uint32_t _maxMp = 0;
    uint32_t _mpExtraRatio = 0;
    uint32_t _initialUnionRatio = 0;
    std::vector<BattleMagicPtr> _magics;
    std::unique_ptr<AbstractUnion> _battleUnion;
    DelayedProcess _delayedProcess;
};

}  // namespace vesper
