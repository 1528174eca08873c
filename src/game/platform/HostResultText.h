#pragma once
// The text the host sends back with an advertisement's result: comma-separated fields, of
// which the second (field 1) names the placement. Field 0 is the host's own and is never
// read. Every panel that listens for results reads them through this one class, so an
// empty text, a text without a comma or one with extra fields mean the same everywhere.

#include <string>
#include <string_view>

namespace game {

class HostResultText {
public:
    explicit HostResultText(std::string_view text);

    /// True for the empty text (each listener writes its own log line and stops).
    bool Empty() const { return empty_; }
    /// Field 1, or "" when the text has fewer than two fields.
    const std::string& Placement() const { return placement_; }
    /// True when field 1 exists and equals `placement` exactly.
    bool IsFor(std::string_view placement) const { return hasPlacement_ && placement_ == placement; }

private:
    bool empty_ = true;
    bool hasPlacement_ = false;
    std::string placement_;
};

} // namespace game
