// The receiver of the host's JSON messages: dispatch by "jsonType", and the messages it
// refuses with a log line.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/platform/SdkRecvHandle.h"

namespace {

using game::SdkRecvHandle;

TEST(SdkRecvHandle, DispatchesByTypeAndLogsWhatItCannotPlace) {
    std::vector<std::string> lines;
    // The listener writes into a local vector, so it has to be replaced before this test returns.
    engine::Log::SetListener([&](engine::ELogLevel, std::string_view line) { lines.emplace_back(line); });
    SdkRecvHandle handle;
    std::vector<std::string> loaded, shown;
    handle.m_handleDict[SdkRecvHandle::recvType::rewardAdLoadSuc] = [&](const std::string& t) { loaded.push_back(t); };
    handle.m_handleDict[SdkRecvHandle::recvType::interAdShowFail] = [&](const std::string& t) { shown.push_back(t); };

    struct Case {
        std::string text;
        const char* logged; // nullptr: dispatched without a line
    };
    // Handlers exist for 0 and 5, so 3 and -1 find none. 4294967296 is 2^32: cut to 32 bits it
    // would be 0 and wrongly reach the first handler, so the line must show the whole number. The
    // text "0" and the fraction 0.5 are refused, not converted. The last row is valid JSON of type
    // 0, refused for its length alone.
    const Case cases[] = {
        {R"({"jsonType":0,"placement":"REWARD_REVIVAL"})", nullptr},
        {R"({"jsonType":5})", nullptr},
        {R"({"jsonType":3})", "类型未找到，请检查 jsonType: 3"},
        {R"({"jsonType":-1})", "类型未找到，请检查 jsonType: -1"},
        {R"({"jsonType":4294967296})", "类型未找到，请检查 jsonType: 4294967296"},
        {R"({"jsonType":"0"})", "no integer \"jsonType\""},
        {R"({"jsonType":0.5})", "no integer \"jsonType\""},
        {R"({"placement":"REWARD_REVIVAL"})", "no integer \"jsonType\""},
        {R"([0])", "not a JSON object"},
        {"jsonType: 0", "not valid JSON"},
        {"", "empty"},
        {R"({"jsonType":0,"pad":")" + std::string(70000, 'x') + R"("})", "too large"},
    };
    for (const Case& c : cases) {
        lines.clear();
        handle.recvHandle(c.text);
        if (c.logged) {
            // Stops here when nothing was logged, since the next check reads lines[0].
            ASSERT_EQ(lines.size(), 1u) << c.text.substr(0, 40);
            EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
        } else {
            EXPECT_TRUE(lines.empty()) << c.text;
        }
    }
    // One entry shows that none of the refused rows resembling type 0 got through. The handler
    // receives the message text whole, not a parsed part.
    EXPECT_EQ(loaded, (std::vector<std::string>{R"({"jsonType":0,"placement":"REWARD_REVIVAL"})"}));
    EXPECT_EQ(shown, (std::vector<std::string>{R"({"jsonType":5})"}));
    // Ends the capture while the vector it refers to still exists.
    engine::Log::SetListener({});
}

} // namespace
