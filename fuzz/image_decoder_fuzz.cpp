// libFuzzer target: any bytes handed to the picture decoder give a result, never a crash,
// a hang or a read out of bounds. Run: build-fuzz/fuzz/image_decoder_fuzz -max_len=65536
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/image/ImageDecoder.h"

// SDL keeps a per-thread error buffer for the life of the thread, which the leak check
// cannot see as reachable; it is SDL's, once per thread, and not a leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libSDL2-2.0.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A small pixel cap keeps each run fast; the header walk is what is being exercised.
    const auto r = engine::ImageDecoder::Decode(std::span(data, size), {.maxFileBytes = 1u << 20, .maxPixels = 1u << 20});
    if (r.Ok() && !r.image.Valid()) __builtin_trap();
    return 0;
}
