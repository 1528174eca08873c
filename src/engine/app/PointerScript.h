#pragma once
/// Pointer scripts: one event a line, `FRAME down|drag|up X Y`, X and Y in design pixels
/// (750 × 1334, origin top left), `#` starts a comment. Used to replay and record input.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Input.h"

namespace engine {

/// One scripted event.
struct ScriptedPointer {
    int frame = 0;                             ///< frame (1-based) whose input phase gets it
    EPointerPhase phase = EPointerPhase::Down; ///< what happens
    Vec2 design{};                             ///< where, in design pixels
};

/// The result of parsing a script.
struct PointerScriptResult {
    std::vector<ScriptedPointer> events; ///< in file order (sorted by frame, stable)
    std::string error;                   ///< empty when the whole text parsed
};

/// The largest script file read (about a million events); a larger one is refused unread.
constexpr std::uintmax_t MAX_POINTER_SCRIPT_BYTES = 32u << 20;

/// Parses script text; the first bad line stops it with an error naming the line number.
PointerScriptResult ParsePointerScript(std::string_view text);
/// Reads and parses a script file: a regular file of at most MAX_POINTER_SCRIPT_BYTES.
PointerScriptResult LoadPointerScript(const std::filesystem::path& file);
/// One event as a script line (without the newline).
std::string FormatPointerLine(int frame, EPointerPhase phase, Vec2 design);

/// Appends live pointer events to a script file as they happen.
class PointerRecorder {
public:
    /// Opens (truncates) `file`; logs an error and records nothing when that fails.
    explicit PointerRecorder(const std::filesystem::path& file);
    PointerRecorder(const PointerRecorder&) = delete;
    PointerRecorder& operator=(const PointerRecorder&) = delete;
    ~PointerRecorder();
    /// Writes one event; the first write that fails is logged with its reason, and the
    /// recording stops there.
    void Record(int frame, const PointerEvent& e);
    /// Closes the file; false when the recording could not be written whole (then it has
    /// already said why in the log).
    bool Finish();

private:
    void Fail(const char* what);

    std::string name_;
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};

} // namespace engine
