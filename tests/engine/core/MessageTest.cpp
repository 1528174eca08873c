// Operations by name: messages up the hierarchy and delayed calls.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

class Panel : public Cloneable<Panel, Behaviour> {
public:
    std::vector<std::string> got;
    void OnGuidCheck() { got.push_back("OnGuidCheck"); }
    void OnSelect(int i) { got.push_back("OnSelect " + std::to_string(i)); }
    void LateSpeedUpgrade() { got.push_back("LateSpeedUpgrade@" + std::to_string(Time::FrameCount())); }
    const MessageMap& Messages() const override {
        static const MessageMap map = MessageMap::Of({
            {"OnGuidCheck", Op(&Panel::OnGuidCheck)},
            {"OnSelect", Op(&Panel::OnSelect)},
            {"LateSpeedUpgrade", Op(&Panel::LateSpeedUpgrade)},
        });
        return map;
    }
};

class Deaf : public Cloneable<Deaf, Behaviour> {};

} // namespace

TEST(MessageTest, SendMessageUpwardsReachesSelfAndEveryAncestorThatListens) {
    Panel *root = nullptr, *mid = nullptr, *second = nullptr;
    GameObject* leaf = nullptr;
    auto app = test::MakeApp([&](Scene& s) {
        GameObject& r = s.CreateObject("Root");
        root = &r.AddComponent<Panel>();
        GameObject& m = s.CreateObject("Mid", &r.GetTransform());
        m.AddComponent<Deaf>();
        mid = &m.AddComponent<Panel>();
        second = &m.AddComponent<Panel>();
        second->SetEnabled(false); // disabled components still answer named operations
        leaf = &s.CreateObject("Leaf", &m.GetTransform());
    });
    leaf->SendMessageUpwards("OnGuidCheck");
    leaf->SendMessageUpwards("OnSelect", 3);
    leaf->SendMessageUpwards("NobodyHasThis");
    for (Panel* p : {root, mid, second})
        EXPECT_EQ(p->got, (std::vector<std::string>{"OnGuidCheck", "OnSelect 3"}));
}

TEST(MessageTest, InvokeRunsAfterItsDelayInGameTimeAndCanBeCancelled) {
    Panel* panel = nullptr;
    auto app = test::MakeApp([&](Scene& s) { panel = &s.CreateObject("P").AddComponent<Panel>(); });
    app->RunFrame(); // frame 1
    panel->Invoke("LateSpeedUpgrade", 0.5f);
    panel->Invoke("OnGuidCheck", 0.1f);
    EXPECT_TRUE(panel->IsInvoking("OnGuidCheck"));
    panel->CancelInvoke("OnGuidCheck");
    EXPECT_FALSE(panel->IsInvoking("OnGuidCheck"));
    // 0.5 s at 1/45 s per frame is 22.5 frames: due in frame 1 + 23.
    test::RunFrames(*app, 30);
    EXPECT_EQ(panel->got, (std::vector<std::string>{"LateSpeedUpgrade@24"}));

    panel->got.clear();
    Time::SetTimeScale(0.0f);
    panel->Invoke("OnGuidCheck", 0.1f);
    test::RunFrames(*app, 30);
    EXPECT_TRUE(panel->got.empty()) << "paused game time holds delayed calls";
    Time::SetTimeScale(1.0f);
    test::RunFrames(*app, 6);
    EXPECT_EQ(panel->got, (std::vector<std::string>{"OnGuidCheck"}));
}

TEST(MessageTest, InvokeOnDestroyedComponentIsDropped) {
    Panel* panel = nullptr;
    auto app = test::MakeApp([&](Scene& s) { panel = &s.CreateObject("P").AddComponent<Panel>(); });
    panel->Invoke("OnGuidCheck", 0.0f);
    Destroy(panel->GetGameObject());
    EXPECT_NO_FATAL_FAILURE(test::RunFrames(*app, 3));
    EXPECT_EQ(GameObject::Find("P"), nullptr);
}
