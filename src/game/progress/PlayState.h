#pragma once
// What the game manager keeps of the level being played, in memory only: the level's kind,
// the boss face, the combo grade and the battle's tuning multipliers, and the rules that read
// them with the saved level index. Nothing added here is stored; every game scene starts from
// these values. The manager holds the one copy (it inherits this); a component reaches it
// through PlayState::Live().

#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "engine/image/Texture.h"
#include "game/progress/GameTypes.h"
#include "game/progress/PlayerSave.h"

namespace game {

enum class EStoneType : std::int32_t;

struct PlayState : public virtual PlayerSave {
    /// The live manager's play state; nullptr once its object is destroyed.
    static PlayState* Live();

    /// Written by the car's running animation, read by the car controller.
    inline static bool isMovingLeft = false;

    bool isDied = false;
    ELevelType currentLevelType = ELevelType::Normal;
    std::shared_ptr<engine::Texture> currentSelectedBossTexure;
    EComboType eComboType = EComboType::Combo_One;
    int fireSpeedAddParams = 5;
    int bossHpMulti = 3;

    /// Raised by the photo loader when a new photo is stored; the boss panel joins it.
    engine::Event<> updateDelegate;
    /// Raised by the manager's per-level skin check with the level kind whose stone dressing
    /// it asks for; the battle's skin manager joins it.
    engine::Event<ELevelType> stoneSkinAsked;

    bool IsDie() const { return isDied; }                                   void SetIsDie(bool value) { isDied = value; }
    ELevelType CurrentLevelType() const { return currentLevelType; }        void SetCurrentLevelType(ELevelType value) { currentLevelType = value; }
    const std::shared_ptr<engine::Texture>& CurrentSelectedBossTexure() const { return currentSelectedBossTexure; }
    void SetCurrentSelectedBossTexure(std::shared_ptr<engine::Texture> value) { currentSelectedBossTexure = std::move(value); }
    EComboType GetEComboType() const { return eComboType; }                 void SetEComboType(EComboType value) { eComboType = value; }
    int FireSpeedAddParams() const { return fireSpeedAddParams; }           void SetFireSpeedAddParams(int value) { fireSpeedAddParams = value; }
    int BossHpMulti() const { return bossHpMulti; }                         void SetBossHpMulti(int value) { bossHpMulti = value; }

    /// One level on after a win; a won boss level does not advance.
    void AddLvIndex();
    /// The kind of the stones of the current level.
    EStoneType GetStoneType() const;
};

} // namespace game
