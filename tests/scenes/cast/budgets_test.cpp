/*
 * Builds horses, foals, riders and dogs from their templates and adds up the triangles of their
 * meshes. Each renderer of a horse or rider holds its own list of meshes from near to far, and
 * ExpectWithin sums the first and last of these over all pieces. Dogs are built differently, with
 * one renderer for each level, and are measured without it.
 */
#include "engine/graphics/renderer.h"
#include "engine/scene/object.h"
#include "scenes/cast/dog_templates.h"
#include "scenes/cast/horse_models.h"
#include "scenes/cast/rider_templates.h"
#include "support/testing.h"

namespace Kestrune::Cast {
namespace {

constexpr int kHorseBudget = 6000, kRiderBudget = 4000, kTackBudget = 1500, kDogBudget = 2000;

int Triangles(const MeshPtr& mesh) {
    return mesh->indices.size() / 3;
}

/// The pieces keep to `budget` close by, and to a tenth of it where the farthest level begins.
void ExpectWithin(int budget, const std::vector<Renderer*>& pieces) {
    int nearest = 0, farthest = 0;
    for (const Renderer* piece : pieces) {
        nearest += Triangles(piece->meshes.front());
        // A piece that is culled before its last level begins is not drawn at that distance and
        // adds nothing. Each piece needs at least one mesh and one level distance, since front and
        // back are read unchecked.
        if (piece->cullDistance > piece->lodDistances.back()) farthest += Triangles(piece->meshes.back());
    }
    // The lower bound catches a model that lost its pieces: for a budget of 6000 the near count
    // must lie between 3001 and 6000.
    EXPECT_GT(nearest, budget / 2);
    EXPECT_LE(nearest, budget);
    EXPECT_LE(farthest, budget / 10);
}

/// Hidden ones too, such as the markings.
std::vector<Renderer*> EveryPiece(Object& root) {
    return root.GetAllInChildren<Renderer>(Inactive::include);
}

TEST(TriangleBudgets, HoldForAHorseWithEveryMarkingAndAllItsTack) {
    Object& horse = Object::Create("horse");
    AddWorldHorse(horse, HorseUse::farm);
    ExpectWithin(kHorseBudget, EveryPiece(*horse.Find("horse_Mk8")));
    ExpectWithin(kTackBudget, EveryPiece(*horse.Find("items_Mk8")));
    // Foals get the full budget of a grown horse, with all their pieces counted together.
    for (auto add : {AddWorldFoal, AddMenuFoal}) {
        Object& foal = Object::Create("foal");
        add(foal);
        ExpectWithin(kHorseBudget, EveryPiece(foal));
    }
}

TEST(TriangleBudgets, HoldForEveryLookOfARider) {
    constexpr RiderLook kHeads[] = {{.hair = 0}, {.hair = 1}, {.hair = 2},          {.hat = 1},
                                    {.hat = 2},  {.hat = 3},  {.competition = true}};
    for (EGender gender : {EGender::male, EGender::female}) {
        // `look` is a copy, so the inner loop can change its beard. Seven heads with four beards
        // for two genders make 56 riders.
        for (RiderLook look : kHeads) {
            for (look.beard = 0; look.beard <= 3; ++look.beard) {
                SCOPED_TRACE(testing::Message() << "gender " << int(gender) << ", hair " << look.hair << ", hat "
                                                << look.hat << ", beard " << look.beard);
                Object& rider = AddRiderOnFoot(Object::Create("holder"), "rider", gender, look);
                ExpectWithin(kRiderBudget, rider.GetAllInChildren<Renderer>());
            }
        }
    }
}

TEST(TriangleBudgets, HoldForEveryDog) {
    for (const char* breed : {"beagle", "collie", "retriever"}) {
        const std::vector<Renderer*> levels = EveryPiece(AddDog(Object::Create("pet"), breed));
        ASSERT_EQ(levels.size(), 3u) << breed;
        // Each renderer holds one level, so the first and last renderers give the near and far
        // counts: at most 2000 and 200.
        EXPECT_LE(Triangles(levels.front()->meshes.front()), kDogBudget) << breed;
        EXPECT_LE(Triangles(levels.back()->meshes.front()), kDogBudget / 10) << breed;
    }
}

}  // namespace
}  // namespace Kestrune::Cast
