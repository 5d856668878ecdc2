/*
 * Checks the horse models and their animation by where the joints go and which pieces are shown.
 * Stride plays the moving state at one speed and rotation, records the path of the four toes over
 * one cycle, and answers questions from that record, which the gait test compares with a table.
 * The other tests play a jump, compare the lengths of horse and rider clips, and dress each build
 * as one catalogue horse after another while counting its pieces.
 */
#include <map>
#include <set>

#include "engine/animation/animator.h"
#include "engine/graphics/model.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/object.h"
#include "player_data/horse/default_horses.h"
#include "scenes/cast/horse_models.h"
#include "support/testing.h"
#include "world/look/ui_util.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune::Cast {
namespace {

// World units in a centimetre, so a metre is 4 units.
constexpr float kCentimetre = 0.04f;

/// Follows the toes of a horse that travels as its "Speed" says.
class Stride {
public:
    static constexpr int kSamples = 200;

    Stride(float speed, float rotation) {
        Object& horse = Object::Create("horse");
        Animator& animator = AddWorldHorse(horse, HorseUse::farm);
        animator.SetFloat("Speed", speed);
        animator.SetFloat("Rotation", rotation);
        animator.Play("moving");
        Testing::RunSeconds(1);
        // The state starts from 0, so after one second normalizedTime is the number of cycles a
        // second. Dividing the speed by it gives the ground covered in a cycle: 10 units a second
        // at 2 cycles a second make 5 units.
        const float length = speed * kHorseTopSpeed / animator.currentState().normalizedTime;

        const std::map<std::string, std::string> hooves = {
            {"LH", "hind_hoof.L"}, {"RH", "hind_hoof.R"}, {"LF", "fore_hoof.L"}, {"RF", "fore_hoof.R"}};
        for (int i = 0; i < kSamples; ++i) {
            const float phase = float(i) / kSamples;
            animator.Play("moving", phase);
            animator.Pose();
            for (const auto& [leg, joint] : hooves) {
                // The animated horse stays in its place, so the way travelled by this phase is
                // added. A hoof that is truly planted then keeps one position while the body
                // passes over it.
                toes[leg].push_back(horse.FindDeep(joint)->TransformPoint(kToe) + kForward * length * phase);
            }
        }
    }

    // Wraps round the cycle, so that sample -1 is sample 199. Nothing below -kSamples may be
    // passed.
    bool Grounded(const std::string& leg, int sample) const {
        return toes.at(leg)[(sample + kSamples) % kSamples].y < 0.4f * kCentimetre;
    }

    /// The legs in the order they land, starting with the left hind. Those that land together are joined by "+".
    std::string Footfalls() const {
        constexpr int kTogether = kSamples / 20;
        std::multimap<int, std::string> landings;
        for (const auto& [leg, path] : toes) {
            for (int i = 0; i < kSamples; ++i) {
                // The shift keeps a left hind that lands just before the end of the cycle in
                // front: sample 195 becomes 5, while sample 3 becomes 13.
                if (Grounded(leg, i) && !Grounded(leg, i - 1)) landings.emplace((i + kTogether) % kSamples, leg);
            }
        }
        std::vector<std::set<std::string>> beats;
        // Far enough back that the first landing opens a beat, without which beats.back() would
        // have nothing to return.
        int last = -kSamples;
        for (const auto& [sample, leg] : landings) {
            // Measures from the landing just before, not from the first of the beat: 5, 13 and 22
            // make one beat, as the gaps are 8 and 9.
            if (sample - std::exchange(last, sample) > kTogether) beats.emplace_back();
            beats.back().insert(leg);
        }
        std::string order;
        for (const auto& beat : beats) {
            // The set sorts its legs, so a pair reads "LF+RH" whichever came down first. Each beat
            // opens with a space and substr(1) drops the leading one, which takes at least one
            // landing.
            for (const std::string& leg : beat) order += (leg == *beat.begin() ? " " : "+") + leg;
        }
        return order.substr(1);
    }

    bool HasSuspension() const {
        for (int i = 0; i < kSamples; ++i) {
            if (std::ranges::none_of(toes, [&](const auto& toe) { return Grounded(toe.first, i); })) return true;
        }
        return false;
    }

    /// The farthest that a toe strays over the ground while it is down.
    float Skate() const {
        float worst = 0;
        for (const auto& [leg, path] : toes) {
            const Vec3* planted = nullptr;
            for (int i = 0; i < kSamples; ++i) {
                const bool bearing = Grounded(leg, i - kSettling) && Grounded(leg, i) && Grounded(leg, i + kSettling);
                // The first bearing sample is the reference until the hoof stops bearing. The scan
                // starts without one, so a stance across the end of the cycle is measured in two
                // parts, and the step of a whole stride between samples 199 and 0 is not taken for
                // skating.
                if (!bearing || !planted) planted = bearing ? &path[i] : nullptr;
                if (planted) worst = std::max(worst, Distance(path[i], *planted));
            }
        }
        return worst;
    }

    float Sink() const {
        // Starting from 0 makes the result 0 for toes that stay at or above the ground, which is y
        // = 0.
        float worst = 0;
        for (const auto& [leg, path] : toes) {
            for (const Vec3& toe : path) worst = std::max(worst, -toe.y);
        }
        return worst;
    }

    std::map<std::string, std::vector<Vec3>> toes;

private:
    // Where the toe is in the hoof joint's own frame.
    static constexpr Vec3 kToe{0, -6 * kCentimetre, 8.5f * kCentimetre};
    static constexpr int kSettling = 4;  ///< Samples in which a hoof that skims the ground is not yet bearing.
};

TEST(HorseGaits, KeepTheirFootfallsAndNeitherSinkNorSkate) {
    struct Case {
        float speed;
        std::string footfalls;
        bool suspension;
    };
    // Legs that land together must be written in alphabetical order, as Footfalls() joins them.
    const Case cases[] = {{0.08f, "LH LF RH RF", false},
                          {0.22f, "LH+RF LF+RH", true},
                          {0.44f, "LH LF+RH RF", true},
                          {1, "LH RH LF RF", true}};
    for (const auto& [speed, footfalls, suspension] : cases) {
        for (float rotation : {0.f, 0.5f, 1.f}) {
            SCOPED_TRACE(testing::Message() << "speed " << speed << ", rotation " << rotation);
            const Stride stride(speed, rotation);
            EXPECT_EQ(stride.Footfalls(), footfalls);
            EXPECT_EQ(stride.HasSuspension(), suspension);
            EXPECT_LT(stride.Sink(), 1 * kCentimetre);
            EXPECT_LT(stride.Skate(), 2 * kCentimetre);
        }
    }
}

TEST(HorseJump, RaisesTheBodyExceptInAnArenaAndThenGoesOn) {
    // The rises are in world units: 3.5 to 4.5 are 87.5 to 112.5 cm, and in the arena the back
    // must rise by less than 25 cm.
    for (auto [use, leastRise, mostRise] : {std::tuple{HorseUse::farm, 3.5f, 4.5f}, {HorseUse::arena, 0.f, 1.f}}) {
        Object& horse = Object::Create("horse");
        Animator& animator = AddWorldHorse(horse, use);
        const Object& back = *horse.FindDeep("spine2");
        const float standing = back.position().y;
        animator.SetFloat("Speed", 0.5f);
        animator.SetTrigger("Ajump");

        Testing::RunSeconds(0.37f * kHorseJumpSeconds);
        EXPECT_TRUE(animator.currentState().IsName("Base.jumping"));
        animator.Pose();
        EXPECT_THAT(back.position().y - standing, testing::AllOf(testing::Gt(leastRise), testing::Lt(mostRise)));
        // Completes the jump's length, 0.37 + 0.63 = 1. "Speed" is still 0.5, so the horse must
        // come out of it moving.
        Testing::RunSeconds(0.63f * kHorseJumpSeconds);
        EXPECT_TRUE(animator.currentState().IsName("moving"));
    }
}

TEST(HorseClips, HaveRidersClipsOfTheSameLength) {
    for (const char* rider : {"people/man", "people/woman"}) {
        for (const ClipPtr& clip : Model::Load("horse/adult").clips) {
            EXPECT_FLOAT_EQ(Model::Load(rider).Clip(clip->name)->seconds, clip->seconds) << rider << " " << clip->name;
        }
    }
}

TEST(HorseModel, ShowsEveryCatalogueHorseInEveryBuild) {
    struct Build {
        Template add;
        void (*dress)(Object*, Horse*);
        int hairPieces;
    };
    const Build builds[] = {
        {[](Object& model) { AddWorldHorse(model, HorseUse::farm); }, WUI_Util::SetupHorseDetail, 3},
        {AddWorldFoal, WUI_Util::SetupHorseDetail, 3},
        {[](Object& model) { AddMenuHorse(model); }, UIUtil::SetupHorseDetail, 3},
        {AddMenuFoal, UIUtil::SetupHorseDetail, 1}};
    for (const auto& [add, dress, hairPieces] : builds) {
        Object& model = Object::Instantiate("model", add);
        // One model is dressed again and again, so a piece left over from the horse before would
        // upset the counts below.
        for (int id = 1; id <= 90; ++id) {
            Horse& horse = *DefaultHorses::instance().GetHorseById(std::to_string(id));
            dress(&model, &horse);
            const std::vector<Renderer*> shown = model.GetAllInChildren<Renderer>();
            // One body, the hair, and a head and a leg detail unless its id is "0". A world horse
            // with only a head detail shows 1 + 3 + 1 = 5 pieces.
            EXPECT_EQ(shown.size(), 1 + hairPieces + (horse.idDet_Head != "0") + (horse.idDet_Leg != "0")) << id;
            EXPECT_TRUE(std::ranges::all_of(shown, [](Renderer* piece) { return !!piece->material().mainTexture; }))
                << id;
            // An exact count: the hair has the horse's color_Crina and no other piece may share
            // it.
            EXPECT_EQ(
                std::ranges::count(shown, horse.color_Crina, [](Renderer* piece) { return piece->material().color; }),
                hairPieces)
                << id;
        }
    }
}

}  // namespace
}  // namespace Kestrune::Cast
