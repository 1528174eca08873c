/*
 * Passes the game's advertisement, vibration, photo and analytics calls on to a host object, and
 * turns the messages that host queues into method calls and events. Outgoing calls reach the host
 * through Host(). Incoming ones wait in HostMessageQueue until the Pump takes them at the end of a
 * frame and sends each to the object it names; Messages() then maps the operation to a handler
 * here, which raises an event or starts a photo load. Nothing is delivered before Awake registers
 * the Pump or after OnDestroy removes it. Photo loads finish in coroutines, so they look at shared
 * state only after the wait.
 */
#include "game/platform/NativePlantformCallHelper.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/image/WebRequest.h"
#include "game/MessageNames.h"
#include "game/platform/HostActivity.h"
#include "game/platform/HostMessageQueue.h"
#include "game/platform/PhotoName.h"
#include "game/progress/OfflineClock.h"
#include "game/progress/PlayState.h"
#include "game/progress/PlayerEconomy.h"

namespace game {
namespace {

// Floats as the host's number format writes them: at most seven significant digits.
std::string FloatText(float value) {
    // Seven significant digits hide the noise of widening to double: 0.1f becomes 0.10000000149 as
    // a double but is written "0.1". The longest results, such as "-1.234567e-38", fit the buffer
    // easily.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

// Photo names come from another process and end up as paths in the data folder, beside the
// save: only the photos' own names are taken, so "prefs.db" can never be written over.
bool AcceptPhotoName(const std::string& name, const char* what) {
    if (IsPhotoName(name)) return true;
    // The refused text goes to the log, so it is cut to 64 bytes and its control characters become
    // '?', which keeps a line break in the name from splitting the log line. The full length is
    // still reported.
    std::string shown = name.substr(0, 64);
    // The cast matters where char is signed: bytes of 0x80 and above would otherwise compare as
    // negative and be replaced too.
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20) c = '?';
    engine::Log::Warning(what, ": refused the file name '", shown, "' (", name.size(), " bytes): photos are named image<N>.jpg");
    return false;
}

// Joins the name to the data folder without checking it, so callers must have passed it through
// AcceptPhotoName first.
std::string PhotoUrl(const std::string& imageName) {
    return "file://" + engine::Application::PersistentDataPath().string() + "/" + imageName;
}

std::shared_ptr<engine::WebRequest> LoadPhoto(const std::string& imageName) {
    return engine::WebRequest::GetTexture(PhotoUrl(imageName), {},
                                          {.maxSide = NativePlantformCallHelper::PHOTO_SIDE, .squareCrop = true});
}

} // namespace

// Hands the host's queued messages to their objects between frames, and gives the host its
// frame tick and the files dropped on the window.
class NativePlantformCallHelper::Pump final : public engine::EngineSystem {
public:
    explicit Pump(NativePlantformCallHelper& owner) : owner_(owner) {}

    // A dropped file goes straight to the host; any answer comes back through the message queue
    // like other host messages.
    void OnFileDropped(const std::string& path) override { owner_.Host().OnFileDropped(path); }

    void OnEndFrame() override {
        // The host ticks before the queue is drained, so a message it queues during this tick can
        // still be delivered in the same frame.
        owner_.Host().Tick(engine::Time::UnscaledDeltaTime());
        for (HostMessage& m : HostMessageQueue::Instance().Drain()) {
            // The target is looked up by name for each message, because a handler run earlier in
            // the same batch may have destroyed or replaced the object.
            engine::GameObject* target = engine::GameObject::Find(m.objectName);
            if (!target) {
                engine::Log::Warning("host message ", m.operation, " for missing object ", m.objectName, " dropped");
                continue;
            }
            target->SendMessage(m.operation, m.text);
        }
    }

private:
    NativePlantformCallHelper& owner_;
};

// Defined here and not in the header because the unique_ptr member needs the complete Pump type,
// which the header only declares.
NativePlantformCallHelper::NativePlantformCallHelper() = default;

// Copies just the base class. The events, host pointer and pump start out empty, and the copy gets
// its own host and pump when its Awake runs.
NativePlantformCallHelper::NativePlantformCallHelper(const NativePlantformCallHelper& other)
    : engine::Cloneable<NativePlantformCallHelper, engine::Behaviour>(other) {}

NativePlantformCallHelper::~NativePlantformCallHelper() {
    // Covers an object destroyed without OnDestroy, which would have emptied pump_ already. The
    // engine may be gone by then, so it is asked for with TryCurrent first.
    if (pump_ && engine::Engine::TryCurrent()) engine::Engine::Current().RemoveSystem(*pump_);
}

IHostActivity& NativePlantformCallHelper::Host() {
    // Before Awake the member is empty, so calls made that early go to the current HostActivity
    // instead.
    return mainActivityInstance ? *mainActivityInstance : HostActivity::Get();
}

// The newest bridge wins: an older one is destroyed and _instance moves to this object. The pump
// keeps a reference to this object and the engine works with the pump, so the registration made
// here has to be undone before either goes away.
void NativePlantformCallHelper::Awake() {
    if (NativePlantformCallHelper* older = _instance.Get(); older && older != this)
        engine::Destroy(older->GetGameObject());
    _instance = this;
    mainActivityInstance = HostActivity::Shared();
    pump_ = std::make_unique<Pump>(*this);
    engine::Engine::Current().AddSystem(*pump_);
}

// Requests the two revival advertisements early, so that they have time to load before the game
// wants to show them. Other placements are not requested here.
void NativePlantformCallHelper::Start() {
    if (!Host().IsPresent()) return;
    CallLoadRewardAd(REWARD_REVIVAL);
    CallLoadInstatialAd(INSTITIAL_REVIVAL);
}

void NativePlantformCallHelper::OnDestroy() {
    if (pump_) {
        // The engine must let go of the pump before reset() frees it; in the other order it would
        // be left with a dangling system.
        engine::Engine::Current().RemoveSystem(*pump_);
        pump_.reset();
    }
    // When a newer bridge has already taken over, _instance points to that one and must stay as it
    // is.
    if (_instance == this) _instance.Reset();
}

const engine::MessageMap& NativePlantformCallHelper::Messages() const {
    // Built on first use and shared by all instances, which works because it holds member
    // functions and no object. A new host message needs an entry here as well as its handler.
    static const engine::MessageMap map = engine::MessageMap::Of({
        {msg::ON_REWARD_WATCH_FINISHED, engine::Op(&NativePlantformCallHelper::OnRewardWatchFinished)},
        {msg::ON_REWARD_AD_CLOSED, engine::Op(&NativePlantformCallHelper::OnRewardAdClosed)},
        {msg::ON_INSTITIAL_AD_CLOSED, engine::Op(&NativePlantformCallHelper::OnInstitialAdClosed)},
        {msg::ON_IMAGE_PATH, engine::Op(&NativePlantformCallHelper::onImagePath)},
    });
    return map;
}

// ---- calls to the host ---------------------------------------------------------------------

void NativePlantformCallHelper::CallLoadRewardAd(const std::string& adPlaceId) { Host().LoadRewardAd(adPlaceId); }

void NativePlantformCallHelper::CallShowRewardAd(const std::string& adPlaceId) {
    // The timer restarts on the request, before the host is called, and not on a later result.
    // Without a live OfflineClock the advertisement is still requested.
    if (OfflineClock* manager = OfflineClock::Live()) manager->ResetPlayInstitialAdTime();
    Host().ShowRewardAd(adPlaceId);
}

bool NativePlantformCallHelper::isRewardAdLoaded(const std::string& adPlaceId) {
    const bool loaded = Host().IsRewaredAdLoaded(adPlaceId);
    engine::Log::Info("isRewardAdLoaded ", adPlaceId, " ", loaded ? "True" : "False");
    return loaded;
}

void NativePlantformCallHelper::CallLoadInstatialAd(const std::string& adPlaceId) { Host().LoadInstitialAd(adPlaceId); }

void NativePlantformCallHelper::CallShowInstatialAd(const std::string& adPlaceId) { Host().ShowInstitialAd(adPlaceId); }

bool NativePlantformCallHelper::isInstatialAdLoaded(const std::string& adPlaceId) {
    const bool loaded = Host().IsInstitialAdLoaded(adPlaceId);
    engine::Log::Info("isInstatialAdLoaded ", adPlaceId, " ", loaded ? "True" : "False");
    return loaded;
}

void NativePlantformCallHelper::CallLoadNativeAd(const std::string& placeId) {
    Host().LoadNativeAd(placeId);
    engine::Log::Info("CallLoadNativeAd ", placeId);
}

void NativePlantformCallHelper::CallShowNativeAd(const std::string& placeId) {
    Host().ShowNativeAd(placeId);
    engine::Log::Info("CallShowNativeAd ", placeId);
}

void NativePlantformCallHelper::CallVibrating(int vibratingParam) {
    PlayerSave* manager = PlayerSave::Live();
    // Only the value 1 counts as on. Without a live PlayerSave the setting is unknown and the
    // device stays still.
    const bool on = manager && manager->UseVebrating() == 1;
    if (on) Host().Vibrating(vibratingParam);
    engine::Log::Info("CallVibrating ", vibratingParam, on ? "" : " (vibration off)");
}

// Returns the host's number as it comes, without checking that it is one of the ENETWORK_STATE
// values.
int NativePlantformCallHelper::CallNetworkState() {
    const int state = Host().GetNetWorkStateType("");
    engine::Log::Info("CallNetworkState ", state);
    return state;
}

std::string NativePlantformCallHelper::GetRemoteString(const std::string& key) { return Host().GetString(key); }

void NativePlantformCallHelper::OpenCamera(const std::string& fileName) {
    if (!AcceptPhotoName(fileName, "OpenCamera")) return;
    // The host gets this object's name as the address for its answer. The Pump finds the target by
    // that name, so renaming the object while a request is open would lose the reply.
    Host().OpenCamera(GetGameObject().Name(), fileName);
}

void NativePlantformCallHelper::OpenGallery(const std::string& fileName) {
    if (!AcceptPhotoName(fileName, "OpenGallery")) return;
    Host().OpenGallery(GetGameObject().Name(), fileName);
}

// ---- analytics -------------------------------------------------------------------------------

EventProperties NativePlantformCallHelper::StandardEntries() {
    // Both branches must list the same keys in the same order, so a new entry has to be added to
    // each. Values are all sent as text.
    PlayerEconomy* m = PlayerEconomy::Live();
    if (!m) {
        // Tools and tests without a manager still send a complete event.
        return {{"CurrentLevelIndex", "0"}, {"TotalLevelNumber", "0"}, {"CoinNumber", "0"}, {"EmiteSpeed", "0"},
                {"BulletDamage", "0"}, {"OnLineCoinDegreen", "0"}, {"OffLineCoinDegreen", "0"}, {"winPercent", "0"}};
    }
    return {
        {"CurrentLevelIndex", std::to_string(m->CurrentLevelIndex())},
        {"TotalLevelNumber", std::to_string(m->totalLevel)},
        {"CoinNumber", std::to_string(m->PlayerCoinNumber())},
        {"EmiteSpeed", std::to_string(m->BulletNumberPerSecond())},
        {"BulletDamage", FloatText(m->bulletDamage)},
        {"OnLineCoinDegreen", FloatText(m->onLineCoinGainDegreen)},
        {"OffLineCoinDegreen", FloatText(m->offLineCoinGainDegreen)},
        {"winPercent", std::to_string(m->GetWinOrDiePointer())},
    };
}

void NativePlantformCallHelper::LogEvent(const std::string& eventName, const std::string& strJson) {
    EventProperties properties = StandardEntries();
    properties.emplace_back(eventName, strJson);
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // Assigning by key keeps one entry per key in the log: an event named "CoinNumber" would show
    // strJson in the place of the standard value, while the host still receives the list with both
    // entries.
    for (const auto& [key, value] : properties) object[key] = value;
    // With the replace handler, bytes that are not valid UTF-8 are written as the replacement
    // character; the default handler would throw, and logging an event could then stop the caller.
    engine::Log::Info(object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    if (Host().IsPresent()) Host().PostEvent(eventName, properties);
}

void NativePlantformCallHelper::LogEvent(const std::string& eventName, EventProperties dataDictionary) {
    // The parameter is the function's own copy, so the caller's list stays unchanged. Because the
    // standard entries come last, their values win in the log when a key appears twice.
    for (auto& entry : StandardEntries()) dataDictionary.push_back(std::move(entry));
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : dataDictionary) object[key] = value;
    engine::Log::Info(object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    // The event is logged even when no host is present; only the posting depends on one.
    if (Host().IsPresent()) Host().PostEvent(eventName, dataDictionary);
}

// ---- messages from the host ---------------------------------------------------------------------

void NativePlantformCallHelper::OnRewardWatchFinished(const std::string& message) { mRewardAdFinishEvent.Raise(message); }

void NativePlantformCallHelper::OnRewardAdClosed(const std::string& message) { mRewardAdCloseEvent.Raise(message); }

void NativePlantformCallHelper::OnInstitialAdClosed(const std::string& message) {
    engine::Log::Info("OnInstitialAdClosed ", message);
    mInstitialAdCloseEvent.Raise(message);
}

void NativePlantformCallHelper::onImagePath(const std::string& imageName) {
    // Tested before the name check, so that the host's own failure text reaches the subscribers.
    // An accepted photo name has only digits between "image" and ".jpg" and can never contain
    // "Fail".
    if (imageName.find("Fail") != std::string::npos) {
        engine::Log::Info("onImagePath: the host found no photo (", imageName.substr(0, 64), ")");
        mImagePathFailEvent.Raise(imageName);
        return;
    }
    if (!AcceptPhotoName(imageName, "onImagePath")) {
        // Subscribers get the fixed text "Fail" and not the refused name.
        mImagePathFailEvent.Raise("Fail");
        return;
    }
    engine::Log::Info("onImagePath ", imageName);
    StartCoroutine(LoadNewPhoto(imageName));
}

// Takes the name by value because the coroutine goes on after onImagePath has returned, when a
// reference could dangle. The texture is only checked, not handed on: success is announced through
// PlayState.
engine::Routine NativePlantformCallHelper::LoadNewPhoto(std::string imageName) {
    auto request = LoadPhoto(imageName);
    co_await *request;
    if (!request->Error().empty() || !request->Texture()) {
        engine::Log::Error("photo ", imageName, " did not load: ", request->Error());
        mImagePathFailEvent.Raise("Fail");
        co_return;
    }
    // Looked up after the wait, since the game state may have been replaced or destroyed during
    // the load.
    PlayState* manager = PlayState::Live();
    if (!manager) co_return;
    manager->SetIsFirstBossOpen(1);
    manager->ReDuceReadyPhotoTimes();
    // Raised last, so that subscribers already see the boss flag and the reduced photo count.
    manager->updateDelegate.Raise();
}

void NativePlantformCallHelper::LoadImage(const std::string& imageName, const engine::Object* owner,
                                          std::function<void(engine::TexturePtr)> onLoaded) {
    if (!AcceptPhotoName(imageName, "LoadImage")) return;
    // The owner's token is taken now, while the pointer is known to be valid; the raw pointer is
    // not kept across the load. A null owner gives a null token, which means the callback runs
    // without a lifetime check.
    StartCoroutine(LoadCellImage(imageName, owner ? owner->Token() : nullptr, std::move(onLoaded)));
}

engine::Routine NativePlantformCallHelper::LoadCellImage(std::string imageName, std::shared_ptr<engine::LifeToken> owner,
                                                         std::function<void(engine::TexturePtr)> onLoaded) {
    auto request = LoadPhoto(imageName);
    co_await *request;
    if (!request->Error().empty() || !request->Texture()) {
        // A failure here is only logged: onLoaded does not run and mImagePathFailEvent is not
        // raised, unlike in LoadNewPhoto.
        engine::Log::Error("photo ", imageName, " did not load: ", request->Error());
        co_return;
    }
    // The owner can be destroyed while the photo loads, and the callback may use it, so the token
    // is checked right before the call.
    if (owner && !owner->alive) co_return;
    if (onLoaded) onLoaded(request->Texture());
}

} // namespace game
