#include "game/platform/SimulatedHostActivity.h"

#include <algorithm>
#include <chrono>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/image/ImageDecoder.h"
#include "engine/image/ImageEncoder.h"
#include "engine/image/ImageFit.h"
#include "engine/json/GuardedJson.h"
#include "engine/os/RunFacts.h"
#include "engine/os/FileChecks.h"
#include "engine/os/Files.h"
#include "game/MessageNames.h"
#include "game/platform/HostMessageQueue.h"
#include "game/platform/PhotoName.h"
#include "game/platform/SimAdOverlay.h"

namespace game {
namespace {

std::string ResultText(const std::string& placement) { return "sim," + placement; }

} // namespace

SimulatedHostActivity::SimulatedHostActivity(SimulatedHostDef def) : def_(std::move(def)) { LoadRemoteConfig(); }

SimulatedHostActivity::~SimulatedHostActivity() {
    for (PhotoJob& job : photoJobs_)
        if (job.why.valid()) job.why.wait();
}

void SimulatedHostActivity::LoadRemoteConfig() {
    if (def_.remoteConfigFile.empty()) return;
    const std::string name = def_.remoteConfigFile.string();
    std::string text;
    if (std::string why = engine::ReadInputFile(def_.remoteConfigFile, SimulatedHostDef::MAX_REMOTE_CONFIG_BYTES, text);
        !why.empty()) {
        Note(engine::ELogLevel::Error, "remote config " + name + " cannot be read (" + why + "); no remote values");
        return;
    }
    engine::GuardedJson parsed = engine::ParseGuardedJson(
        text, engine::GuardedJsonDef{.maxBytes = SimulatedHostDef::MAX_REMOTE_CONFIG_BYTES});
    if (!parsed.value || !parsed.value->is_object()) {
        Note(engine::ELogLevel::Error,
             "remote config " + name + " refused: " +
                 (parsed.value ? std::string("not a JSON object") : engine::RefusalText(parsed.refusal)) +
                 "; no remote values");
        return;
    }
    // The device host hands every value over as text: a string as its content, anything
    // else (a list, a number) as its JSON text.
    for (const auto& [key, value] : parsed.value->items())
        remote_[key] = value.is_string() ? value.get<std::string>() : value.dump();
    Note(engine::ELogLevel::Info, "remote config: " + std::to_string(remote_.size()) + " keys from " + name);
}

// The host is made before the app opens its log file and sets its level: what the file read
// reported waits here until the host is first used, then goes to the log like any line.
void SimulatedHostActivity::Note(engine::ELogLevel level, std::string line) { heldLog_.emplace_back(level, std::move(line)); }

void SimulatedHostActivity::ReleaseHeldLog() {
    for (auto& [level, line] : heldLog_) engine::Log::Write(level, line);
    heldLog_.clear();
}

size_t SimulatedHostActivity::RemoteKeyCount() {
    ReleaseHeldLog();
    return remote_.size();
}

std::string SimulatedHostActivity::GetString(const std::string& key) {
    ReleaseHeldLog();
    auto it = remote_.find(key);
    return it == remote_.end() ? std::string() : it->second;
}

void SimulatedHostActivity::Vibrating(int code) { engine::Log::Info("simulated host: vibrate ", code); }

// ---- advertisements -------------------------------------------------------------------------

void SimulatedHostActivity::RequestAd(const std::string& placement) {
    auto it = readyAt_.find(placement);
    if (it == readyAt_.end()) readyAt_[placement] = now_ + def_.adLoadSeconds;
    // A placement already loaded or loading keeps its time, as an ad network would.
}

bool ParseSimAds(const std::string& name, ESimAds& out) {
    if (name == "fill") out = ESimAds::Fill;
    else if (name == "nofill") out = ESimAds::NoFill;
    else if (name == "skip") out = ESimAds::Skip;
    else return false;
    return true;
}

bool SimulatedHostActivity::IsLoaded(const std::string& placement) const {
    if (def_.ads == ESimAds::NoFill) return false;
    auto it = readyAt_.find(placement);
    // Placements nobody requested load on their own from the start, so the ones the game
    // never requests (the upgrade and photo rewards) are offered too.
    const float readyAt = it == readyAt_.end() ? def_.adLoadSeconds : it->second;
    return now_ >= readyAt;
}

void SimulatedHostActivity::ShowAd(const std::string& placement, bool rewarded) {
    if (showing_) {
        engine::Log::Warning("simulated host: ", placement, " asked while ", showingPlacement_, " plays; ignored");
        return;
    }
    if (!IsLoaded(placement)) {
        engine::Log::Warning("simulated host: ", placement, " is not loaded; nothing shown");
        return;
    }
    showing_ = true;
    showingRewarded_ = rewarded;
    showingPlacement_ = placement;
    const bool skipped = rewarded && def_.ads == ESimAds::Skip;
    showLeft_ = skipped ? std::min(def_.adShowSeconds, def_.skipAfterSeconds) : def_.adShowSeconds;
    readyAt_[placement] = 1e30f; // consumed; loads again after it closes
    engine::Log::Info("simulated host: showing ", rewarded ? "rewarded " : "full-screen ", placement, skipped ? " (to be closed early)" : "");
    if (engine::Engine::TryCurrent()) {
        // The game stands still behind an advertisement, as it does on a device, where the
        // advertisement's own screen pauses it.
        timeScaleBefore_ = engine::Time::TimeScale();
        engine::Time::SetTimeScale(0.0f);
        // The overlay outlives scene loads: an interstitial shown just before a scene load
        // goes on playing over the new scene, and its end is still reported.
        engine::GameObject& object = engine::SceneManager::GetActiveScene().CreateObject("Sim Ad Overlay");
        engine::DontDestroyOnLoad(object);
        auto& overlay = object.AddComponent<SimAdOverlay>();
        overlay.placement = placement;
        overlay.rewarded = rewarded;
        overlay.totalSeconds = def_.adShowSeconds;
        overlay.remainingSeconds = def_.adShowSeconds;
        overlay_ = &object;
    }
}

void SimulatedHostActivity::Tick(float unscaledSeconds) {
    ReleaseHeldLog(); // in the first frame, even when nothing asks for a key
    FinishPhotoJobs();
    now_ += unscaledSeconds;
    if (!showing_) return;
    showLeft_ -= unscaledSeconds;
    if (engine::GameObject* object = overlay_.Get())
        if (auto* overlay = object->GetComponent<SimAdOverlay>()) overlay->remainingSeconds -= unscaledSeconds;
    if (showLeft_ <= 0.0f) FinishAd();
}

void SimulatedHostActivity::FinishAd() {
    showing_ = false;
    if (engine::GameObject* object = overlay_.Get()) engine::Destroy(*object);
    overlay_.Reset();
    // Nothing else sets the time scale while the overlay takes every press.
    if (engine::Engine::TryCurrent() && engine::Time::TimeScale() == 0.0f) engine::Time::SetTimeScale(timeScaleBefore_);
    readyAt_[showingPlacement_] = now_ + def_.adLoadSeconds;
    const std::string text = ResultText(showingPlacement_);
    HostMessageQueue& queue = HostMessageQueue::Instance();
    if (showingRewarded_) {
        if (def_.ads != ESimAds::Skip) queue.Post({def_.bridgeObjectName, msg::ON_REWARD_WATCH_FINISHED, text});
        queue.Post({def_.bridgeObjectName, msg::ON_REWARD_AD_CLOSED, text});
    } else {
        queue.Post({def_.bridgeObjectName, msg::ON_INSTITIAL_AD_CLOSED, text});
    }
}

// ---- analytics ------------------------------------------------------------------------------

std::filesystem::path SimulatedHostActivity::Folder() const {
    return def_.dataFolder.empty() ? engine::Application::PersistentDataPath() : def_.dataFolder;
}

void SimulatedHostActivity::PostEvent(const std::string& eventName, const EventProperties& properties) {
    const std::filesystem::path folder = Folder();
    if (folder.empty()) {
        if (!warnedNoFolder_) engine::Log::Warning("simulated host: no data folder; analytics are not written");
        warnedNoFolder_ = true;
        return;
    }
    nlohmann::ordered_json line = {{"event", eventName}, {"properties", nlohmann::ordered_json::object()}};
    for (const auto& [key, value] : properties) line["properties"][key] = value;
    const std::filesystem::path file = folder / "analytics.jsonl";
    std::error_code ec;
    if (const auto size = std::filesystem::file_size(file, ec); !ec && size >= def_.analyticsMaxBytes) {
        std::filesystem::path previous = file;
        previous += ".1";
        std::filesystem::rename(file, previous, ec);
        if (ec) engine::Log::Warning("simulated host: cannot roll analytics.jsonl over: ", ec.message());
    }
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (!out) {
        engine::Log::Error("simulated host: cannot append to analytics.jsonl");
        return;
    }
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

// ---- camera and gallery ---------------------------------------------------------------------------

std::string SimulatedHostActivity::OpenCamera(const std::string& objectName, const std::string& fileName) {
    return TakePhoto(objectName, fileName);
}

std::string SimulatedHostActivity::OpenGallery(const std::string& objectName, const std::string& fileName) {
    return TakePhoto(objectName, fileName);
}

std::string SimulatedHostActivity::TakePhoto(const std::string& objectName, const std::string& fileName) {
    HostMessageQueue& queue = HostMessageQueue::Instance();
    auto fail = [&](const std::string& why) {
        engine::Log::Warning("simulated host: no photo: ", why);
        queue.Post({objectName, msg::ON_IMAGE_PATH, "Fail"});
        return std::string();
    };
    // Whatever the caller passed, only a photo's own name is ever written.
    if (!IsPhotoName(fileName)) return fail("the requested name is not a photo name (image<N>.jpg)");
    const std::filesystem::path source = !droppedPhoto_.empty() ? droppedPhoto_ : def_.photoFile;
    if (source.empty()) return fail("give --photo FILE or drop a picture on the window");
    // Decoding a camera-sized picture and encoding it again takes longer than a frame: a
    // worker does it, and the answer goes out between frames like the phone's would.
    const std::filesystem::path folder = Folder();
    const int maxSide = def_.photoMaxSide;
    auto work = [source, folder, fileName, maxSide]() -> std::string {
        engine::ImageResult picture = engine::ImageDecoder::LoadFile(source);
        if (!picture.Ok()) return source.filename().string() + " does not decode: " + picture.error;
        const engine::Image shaped = engine::ScaleToFit(picture.image, maxSide);
        engine::EncodedImage jpeg = engine::ImageEncoder::EncodeJpg(shaped);
        if (!jpeg.Ok()) return "JPEG encoding failed: " + jpeg.error;
        const engine::FileStatus written = engine::Files(folder).Write(fileName, jpeg.bytes);
        return written.Ok() ? std::string() : written.message;
    };
    photoJobs_.push_back({objectName, fileName, std::async(std::launch::async, std::move(work))});
    return fileName;
}

void SimulatedHostActivity::FinishPhotoJobs() {
    HostMessageQueue& queue = HostMessageQueue::Instance();
    // Headless runs wait for the worker, so a scripted run answers on the same frame every time.
    const bool wait = engine::RunFacts::IsHeadless();
    std::erase_if(photoJobs_, [&](PhotoJob& job) {
        if (!wait && job.why.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        const std::string why = job.why.get();
        if (why.empty()) {
            queue.Post({job.objectName, msg::ON_IMAGE_PATH, job.fileName});
        } else {
            engine::Log::Warning("simulated host: no photo: ", why);
            queue.Post({job.objectName, msg::ON_IMAGE_PATH, "Fail"});
        }
        return true;
    });
}

} // namespace game
