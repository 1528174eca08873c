/*
 * Forwards the game's requests to the Java activity by method name and turns the replies into
 * plain C++ values. Rewarded and interstitial load and show requests, and photo requests, are
 * noted in messages_ before Java is called. Failed calls end in Call, so the game sees false, 0 or
 * empty text instead of an exception. Analytics events take a separate path through SdkForAndroid.
 */
#include "game/platform/AndroidHostActivity.h"

#include "engine/core/Log.h"
#include "engine/java/Java.h"
#include "game/platform/SdkForAndroid.h"

namespace game {

using engine::EJavaType;
using engine::JavaValue;

// Returns null when there is no activity, so the caller must be ready to run without a host.
std::shared_ptr<AndroidHostActivity> AndroidHostActivity::Create() {
    const engine::JavaRef activity = SdkForAndroid::Instance().Activity();
    if (!activity) {
        engine::Log::Error("Android host: no activity in ", SdkForAndroid::CLASS_MAINACTIVITY, ".",
                           SdkForAndroid::CURRENT_ACTIVITY_FIELD, "; playing without a host");
        return nullptr;
    }
    // A failed registration does not stop creation: calls to Java can still be made, but its
    // messages do not come back.
    if (!AndroidHostMessages::RegisterEntryPoint())
        engine::Log::Error("Android host: the activity's messages cannot reach the game");
    return std::make_shared<AndroidHostActivity>(activity);
}

AndroidHostActivity::AndroidHostActivity(engine::JavaRef activity)
    : activity_(std::move(activity)), messages_(std::make_shared<AndroidHostMessages>()) {
    // Done in the body, once messages_ has been built by the initializer list.
    AndroidHostMessages::Install(messages_);
}

// The raw pointer is still valid here, since members are destroyed only after the destructor's
// body.
AndroidHostActivity::~AndroidHostActivity() { AndroidHostMessages::Uninstall(messages_.get()); }

// The method text must match the Java name exactly, odd spellings included. A JavaError becomes an
// empty value, which the helpers below read as false, 0 or "". Other exception types pass through.
JavaValue AndroidHostActivity::Call(const char* method, EJavaType result, std::vector<JavaValue> args) {
    try {
        return engine::Java::Call(activity_, method, result, args);
    } catch (const engine::JavaError&) {
        return {}; // logged by the Java layer; host calls swallow their errors
    }
}

namespace {

// The held type is tested first because std::get throws on a mismatch; a reply of another type
// reads as false.
bool AsBool(const JavaValue& v) { return std::holds_alternative<bool>(v) && std::get<bool>(v); }
// A failed call and a real 0 look the same to the caller.
int AsInt(const JavaValue& v) { return std::holds_alternative<std::int32_t>(v) ? std::get<std::int32_t>(v) : 0; }
std::string AsText(const JavaValue& v) { return std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : std::string(); }

} // namespace

void AndroidHostActivity::LoadRewardAd(const std::string& placement) {
    // Noted before the call, so the placement is already known if Java answers while the call is
    // still running.
    messages_->NoteRequested(placement);
    Call("loadRewardAd", EJavaType::Void, {placement});
}

void AndroidHostActivity::ShowRewardAd(const std::string& placement) {
    messages_->NoteRequested(placement);
    Call("showRewardAd", EJavaType::Void, {placement});
}

bool AndroidHostActivity::IsRewaredAdLoaded(const std::string& placement) {
    // A failed query reads as not loaded.
    return AsBool(Call("isRewaredAdLoaded", EJavaType::Boolean, {placement}));
}

void AndroidHostActivity::LoadInstitialAd(const std::string& placement) {
    // Same order as for rewarded ads: note first, then call.
    messages_->NoteRequested(placement);
    Call("loadInstitialAd", EJavaType::Void, {placement});
}

void AndroidHostActivity::ShowInstitialAd(const std::string& placement) {
    messages_->NoteRequested(placement);
    Call("showInstitialAd", EJavaType::Void, {placement});
}

bool AndroidHostActivity::IsInstitialAdLoaded(const std::string& placement) {
    return AsBool(Call("isInstitialAdLoaded", EJavaType::Boolean, {placement}));
}

// Unlike the other ad kinds, native ads leave no note in messages_.
void AndroidHostActivity::LoadNativeAd(const std::string& placement) { Call("loadNativeAd", EJavaType::Void, {placement}); }

void AndroidHostActivity::ShowNativeAd(const std::string& placement) { Call("showNativeAd", EJavaType::Void, {placement}); }

// The explicit std::int32_t makes the argument the 32-bit integer kind of JavaValue, the same kind
// AsInt reads back.
void AndroidHostActivity::Vibrating(int code) { Call("Vibrating", EJavaType::Void, {std::int32_t{code}}); }

int AndroidHostActivity::GetNetWorkStateType(const std::string& unused) {
    // The argument is still handed to Java, so the call keeps its one-string signature.
    return AsInt(Call("getNetWorkStateType", EJavaType::Int, {unused}));
}

std::string AndroidHostActivity::GetString(const std::string& key) { return AsText(Call("getString", EJavaType::String, {key})); }

std::string AndroidHostActivity::OpenCamera(const std::string& objectName, const std::string& fileName) {
    // The request is noted before Java can answer. The returned text is only the call's direct
    // reply, empty on failure.
    messages_->NotePhotoRequested();
    return AsText(Call("OpenCamera", EJavaType::String, {objectName, fileName}));
}

std::string AndroidHostActivity::OpenGallery(const std::string& objectName, const std::string& fileName) {
    messages_->NotePhotoRequested();
    return AsText(Call("OpenGallery", EJavaType::String, {objectName, fileName}));
}

// Copies the properties into the SDK's own list in their iteration order. This bypasses Call, so
// its catch does not cover the post.
void AndroidHostActivity::PostEvent(const std::string& eventName, const EventProperties& properties) {
    SdkStringMap map;
    map.reserve(properties.size());
    for (const auto& [key, value] : properties) map.emplace_back(key, value);
    SdkForAndroid::Instance().SdkCommonPost(eventName, map);
}

} // namespace game
