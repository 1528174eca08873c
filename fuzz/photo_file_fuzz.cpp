// libFuzzer target: any bytes as a photo the host stored in the data folder, through the
// whole way a boss face takes: the file read, the decode, the square crop and the scale to
// the face size on the worker, then the texture. The result is a picture no larger than the
// face, square, or an error text, never both and never a crash.
// Run: build-fuzz/fuzz/photo_file_fuzz -max_len=262144 -timeout=10
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/image/WebRequest.h"
#include "game/platform/NativePlantformCallHelper.h"

extern "C" const char* __lsan_default_suppressions() { return "leak:libSDL2-2.0.so\n"; }

namespace {

struct FuzzFolder {
    FuzzFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "splitstone-photo-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~FuzzFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzFolder folder;
    static const bool quiet = [] {
        engine::Log::SetLevel(engine::ELogLevel::Off);
        return true;
    }();
    (void)quiet;
    const std::filesystem::path file = folder.path / "image1.jpg";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    constexpr int side = game::NativePlantformCallHelper::PHOTO_SIDE;
    // A pixel cap below the game's keeps each run quick; the walk up to it is the same.
    auto request = engine::WebRequest::GetTexture("file://" + file.string(), {.maxFileBytes = 1u << 20, .maxPixels = 1u << 22},
                                                  {.maxSide = side, .squareCrop = true});
    if (!request->IsDone()) __builtin_trap();
    const bool loaded = request->Texture() != nullptr;
    if (loaded == !request->Error().empty()) __builtin_trap();
    if (loaded) {
        const engine::Texture& t = *request->Texture();
        if (t.Width() != t.Height() || t.Width() < 1 || t.Width() > side) __builtin_trap();
    }
    return 0;
}
