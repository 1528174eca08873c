// Operations by name: messages up the hierarchy and delayed calls.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "support/LogCapture.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

// Receiver that writes each named call down as text, arguments included, so the tests can compare
// the whole list and catch calls that are missing, doubled or out of order.
class Panel : public Cloneable<Panel, Behaviour> {
public:
    std::vector<std::string> got;
    void OnGuidCheck() { got.push_back("OnGuidCheck"); }
    void OnSelect(int i) { got.push_back("OnSelect " + std::to_string(i)); }
    // The frame number goes into the entry so that a delayed call can be checked for when it ran,
    // not just that it did.
    void LateSpeedUpgrade() { got.push_back("LateSpeedUpgrade@" + std::to_string(Time::FrameCount())); }
    void PlaySound(const std::string& clip, float volume) { got.push_back(clip + " @" + std::to_string(volume)); }
    void Place(GameObject* who, int x, bool visible) {
        // A null object is a legal argument here and is written as "none".
        got.push_back((who ? who->Name() : "none") + " " + std::to_string(x) + (visible ? " shown" : " hidden"));
    }
    // One map, built on the first call and shared by every Panel. It ties the text name to the
    // member function, so a method left out of it cannot be reached by name.
    const MessageMap& Messages() const override {
        static const MessageMap map = MessageMap::Of({
            {"OnGuidCheck", Op(&Panel::OnGuidCheck)},
            {"OnSelect", Op(&Panel::OnSelect)},
            {"LateSpeedUpgrade", Op(&Panel::LateSpeedUpgrade)},
            {"PlaySound", Op(&Panel::PlaySound)},
            {"Place", Op(&Panel::Place)},
        });
        return map;
    }
};

// Has no message map of its own, so an object carrying only this component has a behaviour but
// nothing that takes a message.
class Deaf : public Cloneable<Deaf, Behaviour> {};

} // namespace

TEST(MessageTest, SendMessageUpwardsReachesSelfAndEveryAncestorThatListens) {
    Panel *root = nullptr, *mid = nullptr, *second = nullptr;
    GameObject* leaf = nullptr;
    // Builds Root > Mid > Leaf. Leaf has no component added, so the messages sent from it must
    // climb to be heard, and Mid holds two Panels to show that one taker does not stop the others
    // on the same object.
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
    // Has no taker at any level, and must leave no entry in the lists compared below.
    leaf->SendMessageUpwards("NobodyHasThis");
    for (Panel* p : {root, mid, second})
        EXPECT_EQ(p->got, (std::vector<std::string>{"OnGuidCheck", "OnSelect 3"}));
}

TEST(MessageTest, OperationsTakeSeveralArgumentsInOrderAndMissingOnesAsZero) {
    Panel* panel = nullptr;
    auto app = test::MakeApp([&](Scene& s) { panel = &s.CreateObject("P").AddComponent<Panel>(); });
    GameObject& object = panel->GetGameObject();
    object.SendMessage("PlaySound", "hit", 0.3f);
    object.SendMessage("PlaySound", std::string("behit"), 1); // an int reaches a float
    // The volume is left out and arrives as 0, which std::to_string writes as "0.000000".
    object.SendMessage("PlaySound", "short");
    object.SendMessage("Place", &object, 7.9f, true); // a float reaches an int, truncated
    // The bare nullptr must arrive as a null GameObject pointer, giving "none -2 hidden".
    object.SendMessage("Place", nullptr, -2, false);
    EXPECT_EQ(panel->got, (std::vector<std::string>{"hit @0.300000", "behit @1.000000", "short @0.000000",
                                                    "P 7 shown", "none -2 hidden"}));
}

// Nothing taking a message is a fault in every build: a warning, once per operation and
// receiver for each engine, so a send made every frame says it once and a new run says it again.
TEST(MessageTest, AMessageNobodyTakesIsOneWarningPerOperationAndReceiver) {
    GameObject *leaf = nullptr, *inactive = nullptr;
    Panel* panel = nullptr;
    auto app = test::MakeApp([&](Scene& s) {
        GameObject& root = s.CreateObject("Root");
        panel = &root.AddComponent<Panel>();
        leaf = &s.CreateObject("Leaf", &root.GetTransform());
        leaf->AddComponent<Deaf>();
        inactive = &s.CreateObject("Sleeper");
        inactive->AddComponent<Panel>();
        inactive->SetActive(false);
    });
    {
        test::LogCapture log(ELogLevel::Warning);
        // Three rounds, so a warning that was not held back after its first time would be counted
        // 3 times instead of once.
        for (int i = 0; i < 3; ++i) {
            leaf->SendMessage("OnGuidCheck");                 // only the parent has it
            leaf->SendMessageUpwards("PlaySound", "x", 1.0f); // the parent takes it: no line
            // The parent is Root, so the broadcast covers Root and Leaf, and its warning names
            // Root, where it began.
            leaf->Parent()->BroadcastMessage("Missing");
            inactive->SendMessage("OnGuidCheck");             // a receiver, but switched off
        }
        leaf->SendMessage("OnSelect", 1); // the same receiver, another operation
        panel->Invoke("NoSuchOperation", 0.0f);
        // Frames run after each Invoke so that the zero delay can elapse. The second Invoke
        // repeats the same name and receiver and must add no line.
        test::RunFrames(*app, 2);
        panel->Invoke("NoSuchOperation", 0.0f);
        test::RunFrames(*app, 2);
        EXPECT_EQ(log.Count(ELogLevel::Warning, "nothing on 'Leaf' takes 'OnGuidCheck'"), 1);
        EXPECT_EQ(log.Count(ELogLevel::Warning, "nothing on 'Root' or below takes 'Missing'"), 1);
        EXPECT_EQ(log.Count(ELogLevel::Warning, "nothing on 'Sleeper' (inactive) takes 'OnGuidCheck'"), 1);
        EXPECT_EQ(log.Count(ELogLevel::Warning, "nothing on 'Leaf' takes 'OnSelect'"), 1);
        EXPECT_EQ(log.Count(ELogLevel::Warning, "Invoke: 'Root' has no operation 'NoSuchOperation'"), 1);
        EXPECT_EQ(log.Count(ELogLevel::Warning, "PlaySound"), 0);
        // The five counted pairs are the whole log: Leaf with two operations, and Root with two
        // and Sleeper with one. Any extra line fails here.
        EXPECT_EQ(log.Size(), 5u) << log.Dump();
        EXPECT_EQ(Engine::Current().UnheardCount(), 5u);
    }
    // Ends the first engine before the next one is made. The object pointers from its scene are
    // dead from here on, and leaf is set again by the new scene.
    app.reset();

    // The seen pairs belong to the engine, not the process.
    auto again = test::MakeApp([&](Scene& s) { leaf = &s.CreateObject("Leaf"); });
    test::LogCapture log(ELogLevel::Warning);
    leaf->SendMessage("OnGuidCheck");
    EXPECT_EQ(log.Count(ELogLevel::Warning, "nothing on 'Leaf' takes 'OnGuidCheck'"), 1);
}

TEST(MessageTest, InvokeRunsAfterItsDelayInGameTimeAndCanBeCancelled) {
    Panel* panel = nullptr;
    auto app = test::MakeApp([&](Scene& s) { panel = &s.CreateObject("P").AddComponent<Panel>(); });
    app->RunFrame(); // frame 1
    panel->Invoke("LateSpeedUpgrade", 0.5f);
    // At 1/45 s per frame this would be due after 4.5 frames, well inside the 30 run below, so a
    // cancel that failed would show up in the list.
    panel->Invoke("OnGuidCheck", 0.1f);
    EXPECT_TRUE(panel->IsInvoking("OnGuidCheck"));
    panel->CancelInvoke("OnGuidCheck");
    EXPECT_FALSE(panel->IsInvoking("OnGuidCheck"));
    // 0.5 s at 1/45 s per frame is 22.5 frames: due in frame 1 + 23.
    test::RunFrames(*app, 30);
    // The 30 frames go on to frame 31, past the due frame 24, so a call that repeated would show
    // as a second entry.
    EXPECT_EQ(panel->got, (std::vector<std::string>{"LateSpeedUpgrade@24"}));

    panel->got.clear();
    Time::SetTimeScale(0.0f);
    panel->Invoke("OnGuidCheck", 0.1f);
    // Unscaled, 30 frames are about 0.67 s, far more than the 0.1 s delay, so an empty list means
    // the delay does not advance while paused.
    test::RunFrames(*app, 30);
    EXPECT_TRUE(panel->got.empty()) << "paused game time holds delayed calls";
    Time::SetTimeScale(1.0f);
    // The full 0.1 s is still to run: 4.5 frames, so the call falls in the fifth and six are
    // enough.
    test::RunFrames(*app, 6);
    EXPECT_EQ(panel->got, (std::vector<std::string>{"OnGuidCheck"}));
}

TEST(MessageTest, InvokeOnDestroyedComponentIsDropped) {
    Panel* panel = nullptr;
    auto app = test::MakeApp([&](Scene& s) { panel = &s.CreateObject("P").AddComponent<Panel>(); });
    panel->Invoke("OnGuidCheck", 0.0f);
    // Destroyed before any frame has run, so the call is still pending when its receiver goes. The
    // panel pointer must not be used after this.
    Destroy(panel->GetGameObject());
    EXPECT_NO_FATAL_FAILURE(test::RunFrames(*app, 3));
    EXPECT_EQ(GameObject::Find("P"), nullptr);
}
