// libFuzzer target: any sequence of messages from the host activity, through the gate the
// Android entry point uses and straight into the message queue the bridge drains, to any
// object of the game scene, while the game runs: advertisement results with any text for
// requested and unrequested placements, photo names with good, damaged or missing files,
// unknown operations, objects and texts. Nothing may crash, hang or leak.
// Run: build-fuzz/fuzz/host_message_fuzz -max_len=4096 -timeout=30
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "FuzzGame.h"
#include "engine/app/Application.h"
#include "engine/image/ImageEncoder.h"
#include "game/platform/AndroidHostMessages.h"
#include "game/platform/HostActivity.h"
#include "game/platform/HostMessageQueue.h"
#include "game/platform/NativePlantformCallHelper.h"
#include "game/platform/NoneHostActivity.h"
#include "game/battle/PlayerAIController.h"

extern "C" const char* __lsan_default_suppressions() { return "leak:libSDL2-2.0.so\n"; }

namespace {

using Bridge = game::NativePlantformCallHelper;

struct FuzzFolder {
    FuzzFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "splitstone-host-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~FuzzFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

// A host that is there and asks for nothing on its own: every message is the fuzzer's.
class QuietHost : public game::NoneHostActivity {
public:
    bool IsPresent() const override { return true; }
};

const char* const PLACEMENTS[] = {Bridge::REWARD_REVIVAL,     Bridge::REWARD_LOSE_COIN,   Bridge::REWARD_OFFLINE_DOUBLE,
                                  Bridge::REWARD_UPGRADE_SPEED, Bridge::REWARD_NEW_PHOTO, Bridge::INSTITIAL_REVIVAL,
                                  Bridge::INSTITIAL_WIN,      "",                         "Fail"};
const char* const OPERATIONS[] = {"OnRewardWatchFinished", "OnRewardAdClosed", "OnInstitialAdClosed", "onImagePath",
                                  "ShowPanel",             "HidenPanel",       "SendMessage",         ""};
const char* const OBJECTS[] = {game::contract::NATIVE_HELPER_NAME, game::contract::GAME_MANAGER_NAME,
                               game::contract::UI_ROOT_NAME, "", "NoSuchObject"};

std::string PhotoName(FuzzedDataProvider& in) {
    return "image" + std::to_string(in.ConsumeIntegralInRange(0, 12)) + ".jpg";
}

std::string Text(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0: return in.ConsumeRandomLengthString(128) + "," + in.PickValueInArray(PLACEMENTS) + "," + in.ConsumeRandomLengthString(32);
    case 1: return std::string("ad,") + in.PickValueInArray(PLACEMENTS);
    case 2: return in.ConsumeBool() ? PhotoName(in) : "Fail";
    default: return in.ConsumeRandomLengthString(256);
    }
}

std::string Pick(FuzzedDataProvider& in, const char* const* list, size_t count) {
    return in.ConsumeIntegralInRange<size_t>(0, count) == count ? in.ConsumeRandomLengthString(64)
                                                                : list[in.ConsumeIntegralInRange<size_t>(0, count - 1)];
}

game::HostMessage Message(FuzzedDataProvider& in) {
    game::HostMessage m;
    m.objectName = Pick(in, OBJECTS, std::size(OBJECTS));
    m.operation = Pick(in, OPERATIONS, std::size(OPERATIONS));
    m.text = Text(in);
    return m;
}

// A photo where the host would have stored it: a sound picture of any size, or any bytes.
void StorePhoto(FuzzedDataProvider& in) {
    const std::filesystem::path file = engine::Application::PersistentDataPath() / PhotoName(in);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (in.ConsumeBool()) {
        engine::Image image;
        image.width = in.ConsumeIntegralInRange(1, 64);
        image.height = in.ConsumeIntegralInRange(1, 64);
        image.rgba.assign(static_cast<size_t>(image.width * image.height * 4), in.ConsumeIntegral<std::uint8_t>());
        const engine::EncodedImage encoded = in.ConsumeBool() ? engine::ImageEncoder::EncodeJpg(image) : engine::ImageEncoder::EncodePng(image);
        out.write(reinterpret_cast<const char*>(encoded.bytes.data()), static_cast<std::streamsize>(encoded.bytes.size()));
    } else {
        const std::string bytes = in.ConsumeRandomLengthString(512);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzFolder folder;
    static const bool set = [] {
        game::PlayerAIController::requested = true;
        game::HostActivity::Set(std::make_shared<QuietHost>());
        return true;
    }();
    (void)set;
    engine::App& app = fuzz::GameApp(folder.path.string());
    FuzzedDataProvider in(data, size);
    game::HostMessageQueue::Instance().Clear();
    fuzz::LoadGameScene(app);
    game::AndroidHostMessages gate;
    for (int step = 0; step < 64 && in.remaining_bytes() > 0; ++step) {
        switch (in.ConsumeIntegralInRange(0, 5)) {
        case 0: gate.NoteRequested(in.PickValueInArray(PLACEMENTS)); break;
        case 1: gate.NotePhotoRequested(); break;
        case 2: (void)gate.Admit(Message(in)); break;
        case 3: game::HostMessageQueue::Instance().Post(Message(in)); break;
        case 4: StorePhoto(in); break;
        default: fuzz::RunFrames(app, in.ConsumeIntegralInRange(1, 40)); break;
        }
    }
    fuzz::RunFrames(app, 3);
    return 0;
}
