// A face's render order is its own: lifting one copy of a boss face leaves the template and
// the other copies where they were.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextureRenderer.h"
#include "game/boss/SpinRenderQueueContro.h"
#include "support/TestApp.h"

TEST(SpinRenderQueueControTest, LiftingOneFaceLeavesTheOthersAndTheirTemplate) {
    engine::GameObject* face = nullptr;
    auto app = test::MakeApp([&](engine::Scene& s) {
        face = &s.CreateTemplate("Spin-Face");
        face->AddComponent<engine::TextureRenderer>();
        face->AddComponent<game::SpinRenderQueueContro>();
    });
    engine::Scene& scene = engine::Engine::Current().ActiveScene();
    auto& a = *scene.Instantiate(*face).GetComponent<game::SpinRenderQueueContro>();
    auto& b = *scene.Instantiate(*face).GetComponent<game::SpinRenderQueueContro>();
    test::RunFrames(*app, 1);
    a.SetToTop();
    EXPECT_EQ(a.GetGameObject().GetComponent<engine::TextureRenderer>()->SharedMaterial()->renderQueue, 5000);
    EXPECT_EQ(b.GetGameObject().GetComponent<engine::TextureRenderer>()->SharedMaterial()->renderQueue, 3000);
    EXPECT_EQ(face->GetComponent<engine::TextureRenderer>()->SharedMaterial()->renderQueue, 3000);
    a.SetToBottom();
    EXPECT_EQ(a.RenderQueue(), 3000);
}
