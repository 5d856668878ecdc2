/*
 * Exercises queries, character movement and contact events in small scenes built by the helpers.
 * Box, Terrain, Character and Shape place colliders, Walk moves a character for one second frame
 * by frame, and Sensor writes down the events it receives as words to compare. Tests that loop
 * over cases call ClearScene after each one, since objects left behind would get in the way of the
 * next.
 */
#include "engine/physics/physics.h"

#include "engine/physics/character_controller.h"
#include "engine/scene/scene.h"
#include "support/testing.h"

namespace Kestrune {
namespace {

using namespace Testing;

BoxCollider& Box(Vec3 centre, Vec3 size) {
    BoxCollider& box = Object::Create("box").SetPosition(centre).Add<BoxCollider>();
    box.size = size;
    return box;
}

/// Level up to z = 10 and sloping from there on.
MeshCollider& Terrain(float degrees) {
    // The slope runs from z = 10 to z = 100, 90 in depth, so this height gives it the wanted
    // angle.
    const float top = 90 * std::tan(Radians(degrees));
    MeshCollider& mesh = Object::Create("terrain").Add<MeshCollider>();
    mesh.object().layer = Layer::ground;
    mesh.vertices = {{-99, 0, -99}, {99, 0, -99}, {-99, 0, 10}, {99, 0, 10}, {-99, top, 100}, {99, top, 100}};
    // Wound so that the triangles face up.
    mesh.indices = {0, 2, 1, 1, 2, 3, 2, 4, 3, 3, 4, 5};
    return mesh;
}

CharacterController& Character() {
    auto& character = Object::Create("character").Add<CharacterController>();
    character.radius = 1;
    character.height = 6;
    // Half the height, which puts the feet at the object's own position. Expected positions below
    // are therefore ground heights.
    character.center = {0, 3, 0};
    return character;
}

/// Walks for a second, and tells whether anything was ever in the way.
bool Walk(CharacterController& character, Vec3 velocity, int fps = 60) {
    bool blocked = false;
    for (int frame = 0; frame < fps; ++frame) {
        // The steady downward 40 keeps the character pressed to the ground. Dividing by fps makes
        // the frames add up to one second at any rate.
        blocked |= character.Move((velocity + kDown * 40.f) / float(fps)).sides;
        RunFrames(1, fps);
    }
    return blocked;
}

void ClearScene() {
    for (Object* root : Scene::roots()) root->Destroy();
    // Destroyed objects go at the end of a frame, so one has to run before the scene is empty.
    RunFrames(1);
}

struct Sensor : Component {
    void OnTriggerEnter(Collider&) override { heard += "enter "; }
    void OnTriggerExit(Collider&) override { heard += "exit "; }
    void OnCollisionEnter(Collider&) override { heard += "hit "; }
    std::string heard;
};

TEST(Physics, RaysHonourLayersAndPassOverTriggersDisabledCollidersAndTheirStart) {
    Terrain(0);
    Character();
    Box({0, 20, 0}, {4, 1, 4}).isTrigger = true;
    BoxCollider& roof = Box({0, 10, 0}, {4, 2, 4});

    // The roof's top is at 10 + 1 = 11. The box at 20 is a trigger and is passed over.
    EXPECT_NEAR(Physics::Raycast({0, 50, 0}, kDown)->point.y, 11, 0.01f);
    EXPECT_NEAR(Physics::Raycast({0, 50, 0}, kDown, kInfinity, MaskOf(Layer::ground))->distance, 50, 0.01f);
    // The sphere touches the roof when its centre is 2 above it, at 13, after travelling 37.
    EXPECT_NEAR(Physics::SphereCast({0, 50, 0}, 2, kDown, 99)->distance, 37, 0.05f);
    // The roof is 39 away, just out of reach.
    EXPECT_FALSE(Physics::Raycast({0, 50, 0}, kDown, 38));
    // Starts inside the character, which fills 0 to 6, and must still go on to the ground.
    EXPECT_NEAR(Physics::Raycast({0, 2, 0}, kDown)->point.y, 0, 0.01f);
    roof.SetEnabled(false);
    // With the roof disabled, the top of the character's head at 6 comes next.
    EXPECT_NEAR(Physics::Raycast({0, 50, 0}, kDown)->point.y, 6, 0.05f);
}

TEST(CharacterController, ClimbsLowLedgesAndStopsAtHighOnes) {
    struct Case {
        float ledge;
        bool blocked;
    };
    // The cases 1.2 and 1.3 close in on the highest step the character climbs.
    for (auto [ledge, blocked] : {Case{0.5f, false}, {1.2f, false}, {1.3f, true}, {9, true}}) {
        Terrain(0);
        Box({0, ledge / 2, 25}, {50, ledge, 40});
        CharacterController& character = Character();
        EXPECT_EQ(Walk(character, kForward * 10.f), blocked) << ledge;
        // The ledge begins at z = 5, so a blocked character of radius 1 stops at 4. Otherwise it
        // covers the full 10 and stands on top.
        const Vec3 expected = blocked ? Vec3(0, 0, 4) : Vec3(0, ledge, 10);
        EXPECT_LT(Distance(character.object().position(), expected), 0.1f) << ledge;
        ClearScene();
    }
}

TEST(CharacterController, FollowsSlopesUpToItsLimit) {
    // Downhill at 40 degrees the ground falls by about 59 a second at this speed while Walk pushes
    // down by only 40, so Move itself must hold the character to the slope.
    for (const float degrees : {-40.f, 30.f, 60.f}) {
        Terrain(degrees);
        CharacterController& character = Character();
        EXPECT_EQ(Walk(character, kForward * 70.f, 24), degrees > 45) << degrees;
        // Of the 70 walked, 10 are level and 60 lie on the slope, measured horizontally. Too steep
        // a slope stops the character at its foot.
        const float beyond = degrees > 45 ? 0 : 60;
        EXPECT_LT(Distance(character.object().position(), {0, beyond * std::tan(Radians(degrees)), 10 + beyond}), 0.6f);
        EXPECT_TRUE(character.grounded()) << degrees;
        ClearScene();
    }
}

TEST(CharacterController, SlidesAlongAThinFenceAtAnySpeedUnlessItIgnoresIt) {
    Terrain(0);
    BoxCollider& fence = Box({0, 2, 5}, {190, 4, 0.1f});
    CharacterController& character = Character();
    // At 10 frames a second each step is 9 long and the fence 0.1 thick, so testing end positions
    // alone would jump over it. The near face is at 4.95, which stops the centre at 3.95 while x
    // goes on to 30.
    EXPECT_TRUE(Walk(character, {30, 0, 90}, 10));
    EXPECT_LT(Distance(character.object().position(), {30, 0, 3.95f}), 0.1f);
    EXPECT_LT(Distance(character.velocity(), {30, 0, 0}), 1);

    Physics::IgnoreCollision(character, fence);
    EXPECT_FALSE(Walk(character, {0, 0, 5}));
}

TEST(Physics, AThinTriggerCannotBeSkippedButATeleportPassesIt) {
    for (const int fps : {10, 24, 60, 144}) {
        Terrain(0);
        BoxCollider& line = Box({0, 3, 40.3f}, {20, 6, 0.05f});
        line.isTrigger = true;
        const Sensor& sensor = line.object().Add<Sensor>();
        CharacterController& character = Character();
        Walk(character, kForward * 90.f, fps);
        // Puts the character back across the line in one jump, which must not add a second "enter
        // exit".
        character.object().SetPosition({});
        RunSeconds(1);
        EXPECT_EQ(sensor.heard, "enter exit ") << fps;
        ClearScene();
    }
}

/// A shape of each kind with its top or bottom at y = 0, reaching up or down.
Collider& Shape(std::string_view kind, float side) {
    Object& object = Object::Create(std::string(kind));
    // Box and sphere reach 1 from their middle and the capsule 2, so it is moved twice as far
    // below to touch y = 0 as well.
    const Vec3 middle = kUp * side;
    if (kind == "box") {
        BoxCollider& box = object.Add<BoxCollider>();
        box.size = {2, 2, 2};
        box.center = middle;
        return box;
    }
    if (kind == "sphere") {
        SphereCollider& sphere = object.Add<SphereCollider>();
        sphere.radius = 1;
        sphere.center = middle;
        return sphere;
    }
    CapsuleCollider& capsule = object.Add<CapsuleCollider>();
    capsule.height = 4;
    capsule.center = middle * 2.f;
    return capsule;
}

TEST(Physics, ShapesTouchWhenTheyMeetAndNotAHairsBreadthApart) {
    // The surfaces meet at y = 0, so the gap alone decides: 0.02 apart is silent, while 0.02 or
    // 0.6 deep is heard once.
    for (const float gap : {0.02f, -0.02f, -0.6f}) {
        for (const char* still : {"box", "sphere", "capsule", "terrain"}) {
            for (const char* mover : {"box", "sphere", "capsule"}) {
                Collider& under = std::string_view(still) == "terrain" ? Terrain(0) : Shape(still, -1);
                under.isTrigger = true;
                const Sensor& sensor = under.object().Add<Sensor>();
                Collider& over = Shape(mover, 1);
                over.object().SetPosition(kUp * gap);
                over.moves = true;
                RunFrames(2);
                EXPECT_EQ(sensor.heard, gap > 0 ? "" : "enter ") << mover << " over " << still << ", " << gap;
                ClearScene();
            }
        }
    }
}

TEST(Physics, AFallingPoleHitsTheGroundOnce) {
    Terrain(0);
    BoxCollider& pole = Box({0, 5, 0}, {10, 0.4f, 0.4f});
    pole.moves = true;
    const Sensor& sensor = pole.object().Add<Sensor>();
    for (int frame = 0; frame < 30; ++frame) {
        // The pole falls until its first hit and then rests on the ground. The remaining frames
        // would record any repeated hit. Thirty steps of 0.3 are more than the 4.8 it has to fall.
        if (sensor.heard.empty()) pole.object().SetPosition(pole.object().position() + kDown * 0.3f);
        RunFrames(1, 24);
    }
    EXPECT_EQ(sensor.heard, "hit ");
}

}  // namespace
}  // namespace Kestrune
