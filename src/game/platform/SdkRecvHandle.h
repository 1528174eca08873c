#pragma once
// The receiver for JSON messages from the host: each message names its kind in the member
// "jsonType", and the operation registered for that kind gets the whole text.

#include <functional>
#include <map>
#include <string>

namespace game {

class SdkRecvHandle {
public:
    /// The kinds of message the host sends.
    enum class recvType : int {
        rewardAdLoadSuc = 0,
        rewardAdLoadFail = 1,
        rewardAdShowSuc = 2,
        rewardAdShowFail = 3,
        interAdShowSuccess = 4,
        interAdShowFail = 5,
        androidVersion = 6,
    };

    /// The operation for each kind; kinds without one are logged as unknown.
    std::map<recvType, std::function<void(const std::string&)>> m_handleDict;

    /// Dispatches `jsonInfo` by its "jsonType"; texts that are not a JSON object with an
    /// integer "jsonType" are logged and dropped.
    void recvHandle(const std::string& jsonInfo);

    // The receiver's own answers to the advertisement kinds. The game acts on the host's
    // result messages instead, so these do nothing and nothing registers them.
    void rewardAdLoadSuc(const std::string&) {}
    void rewardAdLoadFail(const std::string&) {}
    void rewardAdShowFail(const std::string&) {}
    void interAdShowSuccess(const std::string&) {}
    void interAdShowFail(const std::string&) {}
    void rewardAdLoadHandle(bool isLoad = true) { (void)isLoad; }
};

} // namespace game
