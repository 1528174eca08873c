#pragma once
// The coin counter at the top of the screen. Every change of the coin count brings it in
// with a small pop; during play it slides away again after 90 frames without a change.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine { class TweenPosition; class UILabel; }

namespace game {

class BattleManager;

class CoinPanelContro : public engine::Cloneable<CoinPanelContro, engine::Behaviour> {
public:
    static constexpr float SCALE_FACTORY = 0.0475f;
    int hidenFame = 90;         ///< frames of play without a change before it slides away
    int currentAnimFrame = 0;   ///< countdown of the pop (negative when idle)
    int hidenTimer = 0;         ///< frames since the last change
    bool isHiden = false;       ///< true while slid away
    int showCoinNumber = 0;     ///< the number last shown

    void UpdateCoin(int coinToSet);
    void MoveIn();
    void MoveOut();
    void ShowScaleAnim();
    void ShowScoreScaleAnim();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SetScale(float scale);

    engine::Ref<engine::UILabel> coinText;
    engine::Ref<engine::TweenPosition> moveTween;
    engine::Ref<BattleManager> battleManager;
};

} // namespace game
