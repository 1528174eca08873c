#pragma once
// The screens and helpers the battle talks to: menu panels, result panels, tutorials,
// header, skins, the boss warning and the sounds. The battle reaches each one by its scene
// path and calls its operations by name, so it plays on (with one warning per missing
// operation) in a scene that lacks a screen, and no battle file includes a screen.
//
// Operations with several arguments get them as one text of comma-separated decimal
// values, in the order the operation names them ("120,1" for ShowPanel(score, revivalTime)).

#include <array>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Message.h"
#include "engine/core/Ref.h"

namespace engine { class Scene; }

namespace game {

/// Who the battle talks to; each has a scene path in SceneContract.h.
enum class EBattleScreen {
    RunPanel,        ///< the menu's "drag to play" panel: MoveIn, MoveOut
    MainUpper,       ///< the menu header: MoveIn, MoveOut, HidenMoveIn
    BattleUpper,     ///< the battle header: SetLvIndex, UpdateExpSlider, UpdateScore, ShowPanel, HidenUpperUI
    WinPanel,        ///< HidenPanel, ShowPanel("score,revivalTime"), UpdatePanel(level)
    LosePanel,       ///< ShowPanel, UpdateLosePanel("score,bestScore,level,fraction")
    DiePanel,        ///< the revival offer: ShowDiePanel("revivalTime,normalMulti")
    BattleUpgrade,   ///< the upgrade panel: MoveIn, MoveOut
    UnLockBackThem,  ///< the theme unlock panel: ShowPanel(themeIndex)
    SkinManager,     ///< ChangeBackSkin(index)
    GuideManager,    ///< ShowGuidePanel(code), HidenGuidePanel(code)
    UpgradeGuide,    ///< ShowPanel, ShowFirstUpgradeGuide, ShowSecondUpgreadeGuide
    BossWarning,     ///< ShowWarningAnim
    Audio,           ///< the sound player, called through its SoundPlayer face
    Count,
};

class BattleScreens {
public:
    /// The scene path of a screen.
    static const char* PathOf(EBattleScreen screen);

    /// Calls `operation` on the screen's object; true when a component answered. A screen
    /// or operation that is missing is one warning (once per screen and operation).
    bool Send(EBattleScreen screen, std::string_view operation, const engine::MessageArg& arg = {});
    /// Joins numbers into the text argument of an operation with several arguments.
    static std::string Args(std::initializer_list<double> values);
    /// Plays a sound through the audio manager; nothing when the scene has none.
    void PlaySound(const char* name, float volume);

    /// The scene whose screens these are: hidden screens are found there too.
    void Bind(engine::Scene& scene) { scene_ = &scene; }
    /// Points a screen at `object` (the builder or a test does this; otherwise the path is
    /// looked up when the screen is first needed).
    void Set(EBattleScreen screen, engine::GameObject* object);

private:
    engine::GameObject* Find(EBattleScreen screen);

    engine::Scene* scene_ = nullptr;
    static constexpr size_t COUNT = static_cast<size_t>(EBattleScreen::Count);
    std::array<engine::Ref<engine::GameObject>, COUNT> objects_;
    // A screen is looked up once: a scene has its screens from the start, and a battle
    // frame must not walk the scene for a screen that is not there.
    std::array<bool, COUNT> lookedUp_{};
};

} // namespace game
