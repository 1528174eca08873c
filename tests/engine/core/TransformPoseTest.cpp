// The world pose taken in one walk gives the very numbers of the separate accessors.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

using namespace engine;

// Compares with EXPECT_EQ and no tolerance, so WorldPose must round exactly as Position, Rotation
// and LossyScale do. Reordering the arithmetic in one of them can change the last bit and fail the
// test.
TEST(TransformPoseTest, OneWalkGivesTheAccessorsNumbersBitForBit) {
    Engine engine;
    Scene& scene = engine.ActiveScene();
    GameObject& root = scene.CreateObject("Root");
    root.GetTransform().SetLocalPosition({1.25f, -3.0f, 2.0f});
    root.GetTransform().SetLocalRotation(33.3f);
    // The negative y scale mirrors the children, and the uneven factors make the order of scaling
    // and turning matter.
    root.GetTransform().SetLocalScale({1.5f, -0.75f, 1.0f});
    GameObject& mid = scene.CreateObject("Mid", &root.GetTransform());
    mid.GetTransform().SetLocalPosition({-0.4f, 0.9f, -1.0f});
    mid.GetTransform().SetLocalRotation(-0.0f);
    mid.GetTransform().SetLocalScale({0.3f, 2.0f, 1.0f});
    GameObject& leaf = scene.CreateObject("Leaf", &mid.GetTransform());
    leaf.GetTransform().SetLocalPosition({0.7f, 0.1f, 0.5f});
    // Goes past a half turn and adds to the parents' angles, so both ways must treat such an angle
    // alike.
    leaf.GetTransform().SetLocalRotation(-190.0f);
    GameObject& flat = scene.CreateObject("Flat"); // a turn of -0 reads as 0
    flat.GetTransform().SetLocalRotation(-0.0f);
    for (const GameObject* o : {&root, &mid, &leaf, &flat}) {
        SCOPED_TRACE(o->Name());
        const Transform& t = o->GetTransform();
        const Transform::Pose pose = t.WorldPose();
        const Vec3 p = t.Position(), s = t.LossyScale();
        EXPECT_EQ(pose.position.x, p.x);
        EXPECT_EQ(pose.position.y, p.y);
        EXPECT_EQ(pose.position.z, p.z);
        EXPECT_EQ(pose.rotation, t.Rotation());
        // -0 and 0 compare equal, so the check above cannot tell them apart; the sign bit can.
        EXPECT_EQ(std::signbit(pose.rotation), std::signbit(t.Rotation()));
        EXPECT_EQ(pose.scale.x, s.x);
        EXPECT_EQ(pose.scale.y, s.y);
        EXPECT_EQ(pose.scale.z, s.z);
    }
}
