/*
 * Turns pointer script text into a frame-ordered list of events, and writes live events back out
 * in the same line format. Loading reads the file under a size limit and hands the text to the
 * parser, which cuts it into lines, strips comments and blanks, and checks four words a line.
 * Recording formats each event as one such line, so a recording can be parsed again. The
 * recorder's open file handle doubles as its state: once it is null, further events are ignored.
 */
#include "engine/app/PointerScript.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/os/FileChecks.h"

namespace engine {
namespace {

// Lines are split at '\n' only, so dropping '\r' here is what lets files with CRLF endings parse.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
        // Blanks at the end of `s` leave j equal to i; the check keeps an empty word out of the
        // list.
        if (j > i) out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// The whole word has to be consumed: "12x" stops at 'x' and fails, and so does "1.5" when T is an
// integer.
template <class T> bool ParseNumber(std::string_view w, T& out) {
    auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
    return ec == std::errc() && p == w.data() + w.size();
}

} // namespace

PointerScriptResult ParsePointerScript(std::string_view text) {
    PointerScriptResult result;
    int lineNo = 0;
    while (!text.empty() || lineNo == 0) {
        ++lineNo;
        const size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        line = Trim(line);
        if (line.empty()) {
            if (text.empty()) break;
            continue;
        }
        // Events parsed before the bad line are dropped too, so a caller never gets half a script
        // along with an error.
        auto fail = [&](const std::string& why) {
            result.events.clear();
            result.error = "line " + std::to_string(lineNo) + ": " + why;
            return result;
        };
        const auto w = Words(line);
        if (w.size() != 4) return fail("expected 'FRAME down|drag|up X Y'");
        ScriptedPointer e;
        if (!ParseNumber(w[0], e.frame) || e.frame < 1) return fail("frame must be a whole number from 1");
        if (w[1] == "down") e.phase = EPointerPhase::Down;
        else if (w[1] == "drag") e.phase = EPointerPhase::Drag;
        else if (w[1] == "up") e.phase = EPointerPhase::Up;
        else return fail("unknown event '" + std::string(w[1]) + "'");
        // from_chars accepts "inf" and "nan" for floats, hence the separate finite check.
        if (!ParseNumber(w[2], e.design.x) || !ParseNumber(w[3], e.design.y) || !std::isfinite(e.design.x) ||
            !std::isfinite(e.design.y))
            return fail("X and Y must be numbers");
        result.events.push_back(e);
        if (text.empty()) break;
    }
    // Stability matters within a frame: a down and an up both on frame 5 keep their file order.
    std::stable_sort(result.events.begin(), result.events.end(),
                     [](const ScriptedPointer& a, const ScriptedPointer& b) { return a.frame < b.frame; });
    return result;
}

PointerScriptResult LoadPointerScript(const std::filesystem::path& file) {
    std::string text;
    if (std::string why = ReadInputFile(file, MAX_POINTER_SCRIPT_BYTES, text); !why.empty())
        return {{}, "cannot read " + file.string() + ": " + why};
    return ParsePointerScript(text);
}

std::string FormatPointerLine(int frame, EPointerPhase phase, Vec2 design) {
    const char* name = phase == EPointerPhase::Down ? "down" : phase == EPointerPhase::Drag ? "drag" : "up";
    // Sized by a first pass: a float far off the screen prints with dozens of digits.
    const int length = std::snprintf(nullptr, 0, "%d %s %.2f %.2f", frame, name, design.x, design.y);
    if (length <= 0) return {};
    // One extra byte holds the terminator snprintf writes, and pop_back removes it: "5 down 1.00
    // 2.00" has length 16, needs 17 bytes and ends as 16.
    std::string line(static_cast<size_t>(length) + 1, '\0');
    std::snprintf(line.data(), line.size(), "%d %s %.2f %.2f", frame, name, design.x, design.y);
    line.pop_back();
    return line;
}

PointerRecorder::PointerRecorder(const std::filesystem::path& file) : name_(file.string()) {
    file_ = std::fopen(name_.c_str(), "w");
    if (!file_) Fail("open");
    else if (std::fputs("# FRAME down|drag|up X Y (design pixels)\n", file_) < 0) Fail("write");
}

PointerRecorder::~PointerRecorder() { Finish(); }

// A recording that silently loses its end would replay a different game, so the first
// failed write is an error and the rest of the recording is dropped.
void PointerRecorder::Fail(const char* what) {
    // Logged before fclose, which may overwrite errno.
    if (!failed_) Log::Error("cannot ", what, " the input recording ", name_, ": ", std::strerror(errno));
    failed_ = true;
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

void PointerRecorder::Record(int frame, const PointerEvent& e) {
    if (!file_) return;
    const std::string line = FormatPointerLine(frame, e.phase, e.design) + "\n";
    // Flushing after each event makes a write error show at that event rather than at some later
    // one.
    if (std::fputs(line.c_str(), file_) < 0 || std::fflush(file_) != 0) Fail("write");
}

// Can be called again, as the destructor does: with the file already closed it only repeats the
// outcome.
bool PointerRecorder::Finish() {
    if (file_) {
        errno = 0;
        const bool flushed = std::fflush(file_) == 0;
        const int saved = errno;
        const bool closed = std::fclose(file_) == 0;
        // Cleared before Fail, which would otherwise close the same handle twice.
        file_ = nullptr;
        if (!flushed || !closed) {
            // fclose may have changed errno, so the earlier flush error is put back for the log.
            if (!flushed) errno = saved;
            Fail("write");
        }
    }
    return !failed_;
}

} // namespace engine
