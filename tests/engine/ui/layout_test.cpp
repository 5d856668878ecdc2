/*
 * Checks where widgets land on the screen and how they are turned into draw batches. The
 * RectTransform tests build small trees with the kit helpers and compare screen rectangles worked
 * out by hand, in pixels from the lower left corner. The overlay and atlas tests look at the
 * batches, clips and atlas space that result from drawing.
 */
#include "engine/core/device.h"
#include "engine/ui/atlas.h"
#include "engine/ui/ui_system.h"
#include "scenes/kit/kit.h"
#include "support/testing.h"

namespace Kestrune {
namespace {

using namespace Kit;

void ExpectRect(Rect actual, Rect expected) {
    // Adds the error in position to the error in size, so both together must stay under a
    // hundredth of a pixel.
    EXPECT_LT(Length(actual.min - expected.min) + Length(actual.size - expected.size), 0.01f)
        << actual.min.x << "," << actual.min.y << " " << actual.size.x << "x" << actual.size.y;
}

TEST(RectTransform, KeepsToItsAnchorsOnEveryShapeOfScreen) {
    Canvas& canvas = AddCanvas();
    RectTransform& corner = AddGroup(canvas, "corner", TopRight(20, 10, 100, 50));
    RectTransform& band = AddGroup(canvas, "band", BottomBand(10, 40, 30));

    struct Case {
        int width, height;
        Rect corner, band;
    };
    // The layout is scaled by the smaller of width/1280 and height/720. At 1024x768 that is 0.8,
    // so the corner is 80x40 and starts at 1024 - 16 - 80 = 928. At 2400x1080 it is 1.5, set by
    // the height.
    for (const Case& screen : {Case{1280, 720, {{1160, 660}, {100, 50}}, {{30, 10}, {1220, 40}}},
                               Case{1024, 768, {{928, 720}, {80, 40}}, {{24, 8}, {976, 32}}},
                               Case{2400, 1080, {{2220, 990}, {150, 75}}, {{45, 15}, {2310, 60}}}}) {
        // No frame runs between this change and the checks, so screenRect has to follow the new
        // size by itself.
        Screen::width = screen.width;
        Screen::height = screen.height;
        ExpectRect(corner.screenRect(), screen.corner);
        ExpectRect(band.screenRect(), screen.band);
    }
}

TEST(RectTransform, FollowsItsParentsScaleAndTurn) {
    RectTransform& parent = AddGroup(AddCanvas(), "parent", BottomLeft(100, 100, 200, 100));
    RectTransform& child = AddGroup(parent, "child", BottomLeft(50, 0, 20, 10));
    parent.object().SetLocalScale(Vec3(2)).SetLocalRotation(Euler(0, 0, 90));

    // The parent turns about its lower left corner at (100, 100). The child's 50..70 by 0..10
    // doubles to 100..140 by 0..20, and a quarter turn makes that -20..0 by 100..140, hence
    // 80..100 by 200..240.
    ExpectRect(child.screenRect(), {{80, 200}, {20, 40}});
    EXPECT_LT(Length(child.ScreenToLocal({90, 220}) - Vec2(10, 5)), 0.01f);
}

TEST(RectTransform, LocalPositionCountsFromTheParentsPivotWhateverTheAnchors) {
    RectTransform& prompt = AddGroup(AddCanvas(), "prompt", TopLeft(0, 0, 100, 50));
    prompt.SetLocalPosition({10, 20});
    // The canvas centre is (640, 360), so the prompt's top left corner goes to (650, 380), and its
    // height of 50 puts the lower edge at 330.
    ExpectRect(prompt.screenRect(), {{650, 330}, {100, 50}});
}

TEST(Overlay, DrawsPicturesAndWordsInOneBatchAndClipsToAMasksFill) {
    Canvas& canvas = AddCanvas();
    AddButton(AddPanel(canvas, "panel", Sized(400, 300)), "buy", "common.buy", Sized(200, 84), Tone::green, "coin");
    EXPECT_EQ(UiSystem::BuildOverlay().batches.size(), 1u);

    Image& window = AddImage(canvas, "mask", {}, BottomLeft(10, 10, 200, 100));
    window.object().Add<Mask>();
    window.fillAmount = 0.25f;
    AddImage(window, "inside", {}, Fill());
    // The last batch belongs to the picture inside the mask. A fill of 0.25 leaves 50 of the
    // mask's 200 pixels, counted from the left.
    ExpectRect(UiSystem::BuildOverlay().batches.back().clip, {{10, 10}, {50, 100}});
}

TEST(Overlay, MakesRoomWhenTheAtlasIsFull) {
    Text& text = AddLabel(AddCanvas(), "text", "", Fill(), kBody);
    text.text = "马厩里的小马正在吃干草";
    text.minFontSize = 200;
    // Twenty sizes of ten different characters ask for 200 large glyphs in the course of the loop,
    // while the text must still come out whole and in one batch.
    for (text.fontSize = 120; text.fontSize < 140; ++text.fontSize) {
        const Overlay overlay = UiSystem::BuildOverlay();
        ASSERT_FALSE(Atlas::Get().overflowed());
        ASSERT_EQ(overlay.batches.size(), 1u);
    }
    EXPECT_EQ(Atlas::Get().texture()->height(), 1024) << "stale glyphs are dropped rather than piled up";
}

TEST(Atlas, PacksPicturesOfManySizesTightly) {
    Atlas& atlas = Atlas::Get();
    atlas.Clear(false);
    // Those of the riding screen, and letters of four sizes.
    const std::pair<const char*, int> pictures[] = {
        {"ui/stick_base", 0},  {"ui/stick_handle", 1}, {"ui/round_brown", 1}, {"ui/glyphs/camera", 1},
        {"ui/glyphs/home", 1}, {"ui/glass", 1},        {"ui/icons/coin", 1},  {"ui/icons/gem", 1},
        {"ui/round_green", 0}, {"ui/glyphs/jump", 0},  {"ui/round_cream", 1}, {"ui/icons/dismount", 1},
        {"ui/bar", 1},         {"ui/pill", 1},         {"ui/round_gold", 1},  {"ui/glyphs/music_on", 1}};
    for (const auto& [path, halvings] : pictures) atlas.Find(path, halvings);
    // In quarters of a pixel, so the letters are 16, 26, 32 and 40 pixels in size; with 94
    // characters in each, that makes 376 glyphs.
    for (const int quarterPixels : {64, 104, 128, 160}) {
        for (char32_t character = U'!'; character <= U'~'; ++character) {
            atlas.Find({Font::bold, character, quarterPixels, 0, 0});
        }
    }
    EXPECT_FALSE(atlas.overflowed());
}

}  // namespace
}  // namespace Kestrune
