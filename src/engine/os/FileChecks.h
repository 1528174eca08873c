#pragma once
/// Checks for files named on the command line, before anything depends on them: an input
/// must be a regular file of bounded size (a FIFO would block forever, /dev/zero never ends),
/// an output must be writable now rather than at exit.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Why `path` cannot be read as an input of at most `maxBytes`; empty when it can.
std::string CheckInputFile(const std::filesystem::path& path, std::uintmax_t maxBytes);
/// Reads `path` into `out` under the same rules; returns why not (and leaves `out` empty).
std::string ReadInputFile(const std::filesystem::path& path, std::uintmax_t maxBytes, std::string& out);
/// Why a file cannot be written at `path`; empty when it can. Leaves no file behind that
/// was not there before.
std::string CheckOutputFile(const std::filesystem::path& path);
/// Writes `bytes` to the output `path` (replacing its contents), checking every write and
/// the close, so a full disk is a reason and not an empty file; returns why it failed.
std::string WriteOutputFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace engine
