// KESTRUNE_EFFORT=20 taps every button.

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "support/screen_audit.h"
#include "whole_game/tourist.h"

namespace Kestrune::Testing {
namespace {

struct Setting {
    std::string language, textSize;
};

void PrintTo(const Setting& setting, std::ostream* out) {
    *out << setting.language << setting.textSize;
}

void Take(Tourist& tourist, std::span<const Trip> trips) {
    for (const Trip& trip : trips) tourist.Take(trip);
}

/// Begins at the login screen, chooses the setting on the way, and expects every screen to be tidy.
void MakeTour(Tourist& tourist, const Setting& setting, const std::function<void()>& onScreen = {}) {
    int screens = 0;
    tourist.onScreen = [&](const std::string& after) {
        ExpectTidyScreen("after " + after);
        tourist.Picture(fmt::format("tour_{:03}", ++screens));
        if (onScreen) onScreen();
    };
    tourist.Visit({"Change_Click_2", setting.language == "English" ? "Change_Click_1" : "Change_Click_2"});
    tourist.Visit({"PlayNow_Click", "panelFirstLogin/GuestEdit_Click", "HideLogin", "GuestEnter_Click"});
    tourist.WaitForFarm();
    tourist.Visit({"option_options", "btnFontBig", "btnFont" + setting.textSize});
    tourist.Visit({"btnFpsLow", "btnFpsHigh", "btnFPSOn", "btnQuit"});
    Take(tourist, TripsOnTheFarm());
    Take(tourist, TripsAway());
    tourist.onScreen = nullptr;
    fmt::print("{} screens\n", screens);
}

bool IsDevelopersScene(const std::string& scene) {
    return std::islower(scene.front());
}

/// A digest of what a player could notice now, or at the next launch.
std::size_t Impression() {
    const Overlay overlay = UiSystem::BuildOverlay();
    std::string all(reinterpret_cast<const char*>(overlay.vertices.data()),
                    overlay.vertices.size() * sizeof(Overlay::Vertex));
    all += Scene::name();
    if (const VirtualCamera* camera = VirtualCamera::live()) all += camera->object().path();
    for (const Object* object : Scene::FindAllWhere([](const Object&) { return true; })) {
        const Vec3 place = object->position();
        all.append(reinterpret_cast<const char*>(&place), sizeof place);
    }
    for (const auto& [key, value] : Prefs::all()) {
        all += key + std::visit([](const auto& held) { return fmt::to_string(held); }, value);
    }
    return std::hash<std::string>()(all);
}

/// Checks that each button has a handler, and that tapping it makes a difference. Each tap is made in a copy of the
/// process, so that the tour goes on as if nothing had happened. That is slow, so most buttons need more effort.
class ButtonTrials {
public:
    explicit ButtonTrials(Tourist& tourist) : _tourist(tourist) {
        // The copies must not share the store's file.
        const auto entries = Prefs::all();
        Prefs::Close();
        for (const auto& [key, value] : entries) SetPreference(key, value);
    }

    /// A button that does nothing, like that of the present tab, is tried again on later screens.
    void TryThisScreen() {
        std::optional<std::size_t> untouched;
        for (const WidgetView& view : UiSystem::Describe()) {
            if (view.kind != "button" || !view.hit) continue;
            const auto [entry, isNew] = _works.try_emplace(Scene::name() + ": " + view.object->path());
            bool& works = entry->second;
            if (isNew && _chance.Range(0, kEffortForAll) >= Effort())
                works = !view.object->Get<Button>()->onClick.empty();
            if (works) continue;
            if (!untouched) untouched = ImpressionAfterTap(kOffTheScreen);
            works = ImpressionAfterTap(Player::CentreOf(view)) != untouched;
        }
    }

    std::vector<std::string> deadButtons() const {
        std::vector<std::string> dead;
        for (const auto& [button, works] : _works) {
            if (!works) dead.push_back(button);
        }
        return dead;
    }
    std::size_t count() const { return _works.size(); }

private:
    static constexpr int kEffortForAll = 20, kFinger = 9;
    static constexpr Vec2 kOffTheScreen{-99, -99};

    std::size_t ImpressionAfterTap(Vec2 at) {
        UiSystem::BuildOverlay();  // Or every copy would draw the glyphs anew.
        return std::stoul(AskOwnProcess([&] {
            _tourist.Touch(kFinger, TouchPhase::began, at);
            _tourist.Wait(0.1);
            _tourist.Touch(kFinger, TouchPhase::ended, at);
            _tourist.Wait(0.6);
            return std::to_string(Impression());
        }));
    }

    Tourist& _tourist;
    RandomSource _chance{std::uint64_t(GTEST_FLAG_GET(random_seed))};
    std::map<std::string, bool> _works;
};

TEST(Tour, ReachesEverySceneAndFindsNoDeadButton) {
    WriteSave(TouristSave());
    Tourist tourist;
    std::set<std::string> unseen;
    for (const std::string& scene : Scene::Names()) {
        if (!IsDevelopersScene(scene)) unseen.insert(scene);
    }
    Scene::onLoaded.Add([&unseen](const std::string& scene) { unseen.erase(scene); });
    ButtonTrials trials(tourist);
    MakeTour(tourist, {"English", "Medium"}, [&trials] { trials.TryThisScreen(); });
    Take(tourist, TripsToOtherVenues());

    EXPECT_THAT(unseen, testing::IsEmpty());
    EXPECT_EQ(fmt::to_string(fmt::join(trials.deadButtons(), "\n")), "");
    fmt::print("{} buttons tried\n", trials.count());
}

using TourIn = testing::TestWithParam<Setting>;

TEST_P(TourIn, FindsEveryScreenTidy) {
    WriteSave(TouristSave());
    Tourist tourist;
    MakeTour(tourist, GetParam());
}

INSTANTIATE_TEST_SUITE_P(TheOtherSettings, TourIn,
                         testing::Values(Setting{"English", "Small"}, Setting{"English", "Big"},
                                         Setting{"Chinese", "Small"}, Setting{"Chinese", "Medium"},
                                         Setting{"Chinese", "Big"}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace Kestrune::Testing
