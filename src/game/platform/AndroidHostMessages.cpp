/*
 * Receives messages from Java, checks them and passes the accepted ones to the main thread's
 * queue. SendMessage runs on the calling Java thread, measures and copies the strings, then hands
 * them to the installed gate's Admit, which compares them with what the game has asked for. The
 * Note methods must therefore run before the host can answer. One mutex guards which gate is
 * installed, and each gate has its own for its requests.
 */
#include "game/platform/AndroidHostMessages.h"

#include <jni.h>

#include <string_view>

#include "engine/core/Log.h"
#include "engine/java/Java.h"
#include "engine/java/JavaString.h"
#include "game/MessageNames.h"
#include "game/platform/SdkForAndroid.h"

namespace game {
namespace {

std::mutex installedMutex;
std::shared_ptr<AndroidHostMessages> installed;

// Returns a shared copy, so a gate uninstalled on another thread stays alive until the message in
// hand has been dealt with.
std::shared_ptr<AndroidHostMessages> Installed() {
    std::lock_guard lock(installedMutex);
    return installed;
}

bool IsAdResult(std::string_view operation) {
    return operation == msg::ON_REWARD_WATCH_FINISHED || operation == msg::ON_REWARD_AD_CLOSED || operation == msg::ON_INSTITIAL_AD_CLOSED;
}

// Field 1 of a comma-separated result text, if there is one.
std::string_view PlacementField(std::string_view text) {
    // "x,video,1" has commas at 1 and 7, so the result is the 5 characters from 2, "video". With
    // "x,video" the rest of the text is taken; without a comma the result is empty.
    const size_t first = text.find(',');
    if (first == std::string_view::npos) return {};
    const size_t second = text.find(',', first + 1);
    return text.substr(first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1);
}

// Java strings are measured before they are copied, so a huge text costs no copy at all.
bool FitsJava(JNIEnv* env, jstring value, size_t maxBytes) {
    // A UTF-16 unit is at most 3 UTF-8 bytes; a text over the cap in units is over it in bytes.
    return !value || static_cast<size_t>(env->GetStringLength(value)) <= maxBytes;
}

void JNICALL SendMessage(JNIEnv* env, jclass, jstring objectName, jstring methodName, jstring message) {
    try {
        // Only a first, cheap bound: 4096 three-byte characters pass here but make 12288 bytes,
        // which Admit then refuses.
        if (!FitsJava(env, objectName, AndroidHostMessages::MAX_NAME_BYTES) ||
            !FitsJava(env, methodName, AndroidHostMessages::MAX_NAME_BYTES) ||
            !FitsJava(env, message, AndroidHostMessages::MAX_TEXT_BYTES)) {
            engine::Log::Warning("host message refused: longer than the bridge accepts");
            return;
        }
        HostMessage m{engine::JavaString::FromJava(env, objectName), engine::JavaString::FromJava(env, methodName),
                      engine::JavaString::FromJava(env, message)};
        if (std::shared_ptr<AndroidHostMessages> gate = Installed()) {
            gate->Admit(std::move(m));
        } else {
            engine::Log::Warning("host message ", m.operation, " dropped: no Android host is running");
        }
    } catch (...) {
        // Nothing may unwind into the Java caller's frames.
        engine::Log::Error("host message dropped: failed while reading it");
    }
}

} // namespace

bool AndroidHostMessages::RegisterEntryPoint() {
    // The signature must match SendMessage's parameters after the environment and class: three
    // strings, returning void.
    const JNINativeMethod entry{const_cast<char*>("sendMessage"),
                                const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
                                reinterpret_cast<void*>(&SendMessage)};
    return engine::Java::RegisterNatives(SdkForAndroid::CLASS_MAINACTIVITY, {entry});
}

void AndroidHostMessages::Install(std::shared_ptr<AndroidHostMessages> gate) {
    std::lock_guard lock(installedMutex);
    installed = std::move(gate);
}

void AndroidHostMessages::Uninstall(const AndroidHostMessages* gate) {
    std::lock_guard lock(installedMutex);
    // Compares before clearing, so a host that shuts down late cannot remove the gate of the host
    // that replaced it.
    if (installed.get() == gate) installed.reset();
}

void AndroidHostMessages::NoteRequested(const std::string& placement) {
    std::lock_guard lock(mutex_);
    // A set, so loading and then showing the same placement leaves one entry.
    requested_.insert(placement);
}

void AndroidHostMessages::NotePhotoRequested() {
    std::lock_guard lock(mutex_);
    ++photosAsked_;
}

bool AndroidHostMessages::Admit(HostMessage message) {
    // The operation's length needs no check here, since it must equal one of the known names
    // below.
    if (message.text.size() > MAX_TEXT_BYTES || message.objectName.size() > MAX_NAME_BYTES) {
        engine::Log::Warning("host message refused: longer than the bridge accepts");
        return false;
    }
    {
        std::lock_guard lock(mutex_);
        if (IsAdResult(message.operation)) {
            // An empty text goes on: every subscriber logs and ignores it.
            const std::string placement(PlacementField(message.text));
            // A non-empty text without a second field gives the placement "", which is refused
            // unless "" itself was requested.
            if (!message.text.empty() && !requested_.contains(placement)) {
                engine::Log::Warning("host message ", message.operation, " refused: placement \"", placement.substr(0, 64),
                                     "\" was never requested");
                return false;
            }
        } else if (message.operation == msg::ON_IMAGE_PATH) {
            // Each request pays for one photo message: after two requests two are admitted and a
            // third is refused.
            if (photosAsked_ == 0) {
                engine::Log::Warning("host message onImagePath refused: no photo was asked for");
                return false;
            }
            --photosAsked_;
        } else {
            engine::Log::Warning("host message refused: unknown operation \"", message.operation.substr(0, 64), "\"");
            return false;
        }
    }
    // Posted after the block has released `mutex_`, so this lock and the queue's own are not held
    // together.
    HostMessageQueue::Instance().Post(std::move(message));
    return true;
}

} // namespace game
