#pragma once
// The boss selection panel: the player picks a stored photo as the boss's face, deletes
// photos, earns photo slots by advertisement and starts a boss level. Hidden at start;
// opened by the boss entrance (ShowPanel) or after a new photo was stored
// (CreatePhotoFlushPanel). The gallery cells and the list report to it by operation name.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/boss/EBossFlushType.h"
#include "game/platform/PendingReward.h"

namespace engine { class GameObject; class TweenScale; class UIButton; class UISprite; class UIToggle; }

namespace game {

class GalleryItemContro;
class GalleryListController;
class OpenCameraPanel;

class BossSelectPanel : public engine::Cloneable<BossSelectPanel, engine::Behaviour> {
public:
    static constexpr const char* CLOSE_PATH = "Sprite-PanelBg/Button-Close";
    static constexpr const char* START_PATH = "Sprite-PanelBg/Button-Start";
    static constexpr const char* GARBEGE_PATH = "Sprite-PanelBg/Button-Garbegr";
    static constexpr const char* TOGGLE_PATH = "Sprite-PanelBg/Trogger-UseBall";
    /// Shown while delete mode is on.
    static constexpr const char* DELETE_HINT_PATH = "Sprite-PanelBg/Label-DeleteHint";
    static constexpr const char* garbegeNormalIcon = "ui_hitboss_gc_1";
    static constexpr const char* garbegeOpenlIcon = "ui_hitboss_gc_2";
    static constexpr const char* REWARD_NEW_PHOTO = "REWARD_NEW_PHOTO";

    engine::Ref<engine::UIButton> closeBtn, startBtn, garbegeBtn;
    engine::Ref<engine::UIToggle> useBossToggle;
    /// Stands for the start button's "selected" animation: a pulse while a photo is chosen.
    engine::Ref<engine::TweenScale> startAnim;
    /// The battle controller object; reached by operation name.
    engine::Ref<engine::GameObject> battleManager;
    engine::Ref<OpenCameraPanel> openCameraPanel;
    engine::Ref<GalleryListController> galleryListContro;
    engine::Ref<GalleryItemContro> selectedItemContro;
    bool isGarbegeState = false;
    int unLockedItemCount = 0;
    int itemFlushIndex = 0;
    EBossFlushType flushType = EBossFlushType::OpenFlush;

    void Awake() override;
    void Start() override;
    const engine::MessageMap& Messages() const override;

    void ShowPanel();
    void CreatePhotoFlushPanel();
    void HidenPanel();
    void FlushPanel();
    void StartBossGame();
    void SelectedItem(engine::GameObject* cell);
    void SelectedTailItem(engine::GameObject* cell);
    void OnSetUnLockedItemCount(int count);
    void GarbegeClick();
    void DeleteFinished();
    void OnToggleChange();
    void TurnToCameraPanel();
    void TurnToPhotoRewad();
    void WatchAdFinished(const std::string& msg);
    void WatchAdClosed(const std::string& msg);
    void ShowStartBtn();
    void DisableStartBtn();
    void OnChangeFlushType(EBossFlushType type) { flushType = type; }

private:
    void Show();
    void ShowGarbegeIcon(const char* sprite);
    void ForgetSelection();
    void SetDeleteHint(bool on);
    PendingReward newPhotoReward_;
    bool joined_ = false;
};

} // namespace game
