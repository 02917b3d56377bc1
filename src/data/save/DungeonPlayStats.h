#pragma once

#include "assets/GameEnums.h"
#include "data/save/SerializableContainers.h"

namespace vesper {

/// What happened in a run, from which its missions and the spirits' likability are judged. The battle counts
/// straight into the small records.
class DungeonPlayStats {
public:
    struct ActivityCounter {
        uint32_t magic = 0;
        uint32_t unionCount = 0;
        uint32_t coolDown = 0;

        void fields(Fields& f);
    };

    struct HitCounter {
        uint32_t magicHit = 0;
        uint32_t magicMiss = 0;
        uint32_t attackCritical = 0;
        uint32_t attackUncritical = 0;
        uint32_t advantageMagic = 0;

        void fields(Fields& f);
    };

    /// The HP in all, and how many times.
    struct DamageCounter {
        uint32_t hp = 0;
        uint32_t hpCount = 0;

        void fields(Fields& f);
    };

    struct ActionDamage {
        uint32_t wand = 0;
        uint32_t unionDamage = 0;

        void fields(Fields& f);
    };

    struct StatusEffectCounter {
        uint32_t buff = 0;
        uint32_t debuff = 0;

        /// `Invalid` reads as both together, and cannot be set.
        uint32_t operator[](StatusEffectCategory category) const;
        void set(StatusEffectCategory category, uint32_t count);

        void fields(Fields& f);
    };

    /// How the last enemy fell.
    struct BossFinish {
        bool unionFinish = false;
        bool advantageUnion = false;
        bool poison = false;
        bool maxTension = false;

        void fields(Fields& f);
    };

    struct Likability {
        /// Levels gained by all spirits together.
        uint32_t addition = 0;

        void fields(Fields& f);
    };

    class Magic {
    public:
        Magic() = default;
        explicit Magic(MagicType type) : _type(type) {}

        MagicType type() const { return _type; }
        MagicType key() const { return _type; }
        void fields(Fields& f);

        uint32_t damage = 0;

    private:
        MagicType _type = MagicType::Invalid;
    };

    class Enemy {
    public:
        Enemy() = default;
        explicit Enemy(std::string key) : _key(std::move(key)) {}

        const std::string& key() const { return _key; }
        void fields(Fields& f);

        uint32_t kill = 0;

    private:
        std::string _key;
    };

    using TensionCounter = SerializableDictionary<uint32_t, uint32_t>;
    using MagicDictionary = SerializableValueDictionary<MagicType, Magic>;
    using EnemyDictionary = SerializableValueDictionary<std::string, Enemy>;

    ActivityCounter& activityCounter() { return _activityCounter; }
    HitCounter& hitCounter() { return _hitCounter; }
    DamageCounter& playerTotalDamage() { return _playerTotalDamage; }
    DamageCounter& playerTotalHeal() { return _playerTotalHeal; }
    ActionDamage& maxActionDamage() { return _maxActionDamage; }
    StatusEffectCounter& playerStatusEffectCounter() { return _playerStatusEffectCounter; }
    StatusEffectCounter& enemyStatusEffectCounter() { return _enemyStatusEffectCounter; }
    BossFinish& bossFinish() { return _bossFinish; }
    Likability& likability() { return _likability; }
    bool sentPoison() const { return _sentPoison; }
    void setSentPoison(bool sent) { _sentPoison = sent; }
    /// On the player and on enemies together.
    uint32_t getStatusEffectTotalCount(StatusEffectCategory category) const;

    /// Null when there is none, unless `orCreate`.
    Magic* getMagic(MagicType type, bool orCreate);
    Magic& operator[](MagicType type) { return *getMagic(type, true); }
    std::vector<Magic> magics() const { return _magics.values(); }

    Enemy* getEnemy(const std::string& key, bool orCreate);
    std::vector<Enemy> enemies() const { return _enemies.values(); }
    uint32_t getTotalEnemyKillCount() const;

    /// Casts at that tension.
    uint32_t getTensionCount(uint32_t tension) const { return _tensionCounter.getOrDefault(tension); }
    uint32_t getTensionTotalCount() const;
    /// Gives the new count; 0 for a tension at which nothing can be cast.
    uint32_t addTensionCount(uint32_t tension);
    void clearTensionCount() { _tensionCounter.clear(); }

    void fields(Fields& f);
    /// Forgets spirits and enemies that the tables do not have.
    void afterRead();

private:
    ActivityCounter _activityCounter;
    TensionCounter _tensionCounter;
    HitCounter _hitCounter;
    DamageCounter _playerTotalDamage;
    DamageCounter _playerTotalHeal;
    ActionDamage _maxActionDamage;
    StatusEffectCounter _playerStatusEffectCounter;
    StatusEffectCounter _enemyStatusEffectCounter;
    bool _sentPoison = false;
    BossFinish _bossFinish;
    Likability _likability;
    MagicDictionary _magics;
    EnemyDictionary _enemies;
};

}  // namespace vesper
