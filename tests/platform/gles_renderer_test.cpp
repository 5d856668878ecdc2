/*
 * Draws small scenes with the GLES renderer into an offscreen window, reads the pixels back and
 * checks the colours at chosen points. The Drawn fixture owns the window, the device and the main
 * camera; a test places its objects, calls Draw or DrawOnce, and then probes the last picture with
 * At or Showing. Tests that depend on the exact number of frames use DrawOnce, since the first
 * Draw makes two. Each test runs once for each renderer name at the end.
 */
#include "platform/gles/gles_renderer.h"

#include "engine/core/device.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/quality.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/scenery.h"
#include "engine/graphics/stock.h"
#include "engine/scene/object.h"
#include "platform/window.h"
#include "support/testing.h"

namespace Kestrune {
namespace {

constexpr int kWidth = 320, kHeight = 180;
constexpr Color kRed{1, 0, 0};

/// Has Mesa give this name for itself, so that the paths for graphics cards are drawn too.
class Drawn : public testing::TestWithParam<const char*> {
protected:
    // The order matters: the name must be in the environment before the window brings up its
    // graphics context, and the window must exist before the renderer is made.
    Drawn() {
        setenv("force_gl_renderer", GetParam(), 1);
        Screen::width = kWidth;
        Screen::height = kHeight;
        _window.emplace(kWidth, kHeight, Window::Mode::offscreen);
        _device = MakeGlesRenderer();
    }

    // The first call in a test draws twice and keeps the second picture; later calls draw once.
    // DrawOnce leaves the flag alone, so calling it first does not save the extra frame.
    void Draw(const Overlay& overlay = {}) {
        // A software renderer shows the sky alone in its very first frame.
        if (!std::exchange(_drawn, true)) DrawOnce(overlay);
        DrawOnce(overlay);
    }
    void DrawOnce(const Overlay& overlay = {}) {
        _device->DrawScreen(overlay);
        _picture = _device->ReadScreen();
    }

    // Points count up from the bottom left, while the picture's rows run from the top down. Point
    // (160, 90) is therefore row 180 - 1 - 90 = 89, and its red byte is at 4 * (89 * 320 + 160) =
    // 114560. Points must lie inside the window.
    Color At(Vec2 point) const {
        const std::uint8_t* pixel = &_picture.rgba.at(4 * ((kHeight - 1 - int(point.y)) * kWidth + int(point.x)));
        return Color{float(pixel[0]), float(pixel[1]), float(pixel[2])} * (1.f / 255);
    }
    Color Showing(Vec3 point) const { return At(camera.WorldToScreenPoint(point)); }

    /// Notes the middle of the window each time the last frame is shown.
    void NoteShownFrames(std::vector<Color>& shown) {
        // The list is held by reference, so it must last as long as frames are drawn.
        _device->showLastFrame = [this, &shown] {
            _picture = _device->ReadScreen();
            shown.push_back(At({kWidth / 2, kHeight / 2}));
        };
    }

    Camera& camera = Camera::CreateMain();

private:
    // Declared before _device so that it is destroyed after it: the renderer still has its window
    // while it cleans up.
    std::optional<Window> _window;
    std::unique_ptr<RenderDevice> _device;
    Pixels _picture;
    bool _drawn = false;
};

TEST_P(Drawn, SceneryAndSkinnedFiguresCastShadowsAtEveryLevelAndPlace) {
    // At 45 degrees a shadow falls as far away as its caster is high. The block and the figure
    // hang at height 10, so their shadows lie 10 further along z on the ground.
    camera.daylight.sunBearing = 180;
    camera.daylight.sunElevation = 45;
    auto& scenery = Object::Create("scenery").Add<Scenery>();
    const Prop block{.meshes = {Stock::Cube()}, .materials = {{}}};

    MeshBuilder card;
    for (Vec2 corner : {Vec2(-2, 2), Vec2(2, 2), Vec2(2, -2), Vec2(-2, -2)}) card.Add({Vec3(corner, 0), -kForward}, {});
    card.Quad(0, 1, 2, 3);
    auto& figure = Object::Create("figure").Add<SkinnedRenderer>();
    figure.meshes = {card.Finish()};
    figure.materials = {{.color = kRed}};
    // The inverse bind pose is the identity, so the joint alone carries the card from the origin
    // to (6, 10, 0). A renderer that ignored the joints would miss both the figure and its shadow.
    figure.joints = {figure.object().AddChild("joint").SetLocalPosition({6, 10, 0})};
    figure.inverseBindPoses = std::make_shared<std::vector<Mat4>>(1, Mat4(1));

    // One place for each quality level. The third repeats the first, which is why scenery is
    // placed only at the first two; the second lies far out, to test shadows away from the origin.
    const Vec3 places[] = {{0, 0, 0}, {-700, 0, 820}, {0, 0, 0}};
    for (int at : {0, 1}) {
        // The ground: a slab two units thick, centred one below the place, so that its top is at
        // height 0 where the shadows are probed.
        scenery.Place(std::make_shared<Prop>(block), Compose(places[at] + kDown, {}, {80, 2, 80}));
        scenery.Place(std::make_shared<Prop>(block), Compose(places[at] + Vec3(-6, 10, 0), {}, Vec3(3)));
    }
    for (Quality::level = 1; Quality::level <= 3; ++Quality::level) {
        SCOPED_TRACE(Quality::level);
        const Vec3 place = places[Quality::level - 1];
        figure.object().SetPosition(place);
        camera.object().SetPosition(place + Vec3(0, 12, -25)).LookAt(place + Vec3(0, 8, 0));
        Draw();

        // Bare ground between the two shadows must be fully lit, or the darker readings beside it
        // would prove nothing.
        EXPECT_GT(Showing(place + Vec3(0, 0, 10)).r, 0.95f);
        EXPECT_LT(Showing(place + Vec3(-6, 0, 10)).r, 0.75f);
        EXPECT_LT(Showing(place + Vec3(6, 0, 10)).r, 0.75f);
        EXPECT_LT(Showing(place + Vec3(6, 10, 0)).g, 0.1f);
        EXPECT_GT(Showing(place + Vec3(6, 10, 0)).r, 0.9f);
    }
}

TEST_P(Drawn, AFigureKeepsItsPictureInEveryFrameAsItComesNearAndGoesFar) {
    // Against black, a strong red in the middle can come only from the figure, so a frame without
    // its picture fails.
    camera.background = kBlack;
    MeshBuilder card;
    // Texture coordinates run from 0 to 1 across the card: corner -2 gives 0 and corner 2 gives 1.
    for (Vec2 corner : {Vec2(-2, 2), Vec2(2, 2), Vec2(2, -2), Vec2(-2, -2)})
        card.Add({Vec3(corner, 0), -kForward, (corner + 2.f) / 4.f}, {});
    card.Quad(0, 1, 2, 3);
    auto& figure = Object::Create("figure").Add<SkinnedRenderer>();
    figure.meshes = {card.Finish()};
    std::vector<std::uint8_t> red(1024 * 1024 * 4, 0);
    for (std::size_t pixel = 0; pixel < red.size(); pixel += 4) red[pixel] = red[pixel + 3] = 255;
    figure.materials = {{.mainTexture = Texture::FromPixels({1024, 1024, red}), .shading = Shading::unlit}};
    figure.joints = {figure.object().AddChild("joint")};
    figure.inverseBindPoses = std::make_shared<std::vector<Mat4>>(1, Mat4(1));

    for (Quality::level = 1; Quality::level <= 3; ++Quality::level) {
        // Comes near, stays for three frames, goes far for two and comes near again, so the frames
        // right after a change are checked as well as those that follow.
        for (const float away : {30.f, 1.5f, 1.5f, 1.5f, 30.f, 30.f, 1.5f}) {
            camera.object().SetPosition({0, 0, -away}).LookAt({});
            Testing::RunFrames(1);
            Draw();
            EXPECT_GT(At({kWidth / 2, kHeight / 2}).r, 0.95f) << away << " away at level " << Quality::level;
        }
    }
}

TEST_P(Drawn, EdgesAreSmoothedAtHighDetail) {
    camera.background = kBlack;
    // Turned by 30 degrees so that the edges cut across pixels; upright edges could fall between
    // them and show no greys.
    Object& slanted = Object::Create("card").SetPosition({0, 0, 3}).SetRotation(Euler(0, 0, 30));
    slanted.Add<Renderer>(Stock::Card(), Material{.shading = Shading::unlit});
    for (Quality::level = 1; Quality::level <= 3; ++Quality::level) {
        Draw();
        int greys = 0;
        for (int index = 0; index < kWidth * kHeight; ++index) {
            // Counts pixels with green between 0.1 and 0.9, which are neither the black background
            // nor the white card.
            greys += std::abs(At({index % kWidth, index / kWidth}).g - 0.5f) < 0.4f;
        }
        // Only level 3 may have more than 100 such pixels; levels 1 and 2 must stay at or below
        // that.
        EXPECT_EQ(greys > 100, Quality::level > 2) << greys << " at level " << Quality::level;
    }
}

TEST_P(Drawn, EachFrameShowsTheLastOneWholeBeforeItDrawsOverTheWindow) {
    std::vector<Color> shown;
    NoteShownFrames(shown);
    const Color colors[] = {kRed, {0, 1, 0}, {0, 0, 1}, kRed};
    // Below high detail the view is drawn in the window itself; at high, it is smoothed into the window.
    for (Quality::level = 1; Quality::level <= 3; Quality::level += 2) {
        for (const Color color : colors) {
            camera.background = color;
            DrawOnce();
        }
    }
    // Two levels with four colours each make eight frames, and each but the first shows the one
    // before it: seven in all.
    ASSERT_EQ(shown.size(), 2 * std::size(colors) - 1) << "the first frame has none before it";
    for (std::size_t frame = 0; frame < shown.size(); ++frame) {
        // Entry 3 is the last frame of level 1, shown as level 3 begins, and entry 4 is the first
        // frame of level 3, so the colours start over there.
        const Color& last = colors[frame % std::size(colors)];
        EXPECT_NEAR(shown[frame].r, last.r, 0.02f) << frame;
        EXPECT_NEAR(shown[frame].g, last.g, 0.02f) << frame;
        EXPECT_NEAR(shown[frame].b, last.b, 0.02f) << frame;
    }
}

TEST_P(Drawn, APictureChangedAfterItWasDrawnShowsItsNewPixels) {
    const TexturePtr picture = Texture::FromPixels({2, 2, std::vector<std::uint8_t>(16, 255)});
    Object::Create("card").SetPosition({0, 0, 2}).Add<Renderer>(
        Stock::Card(), Material{.mainTexture = picture, .shading = Shading::unlit});
    for (const float green : {1.f, 0.f, 1.f}) {
        // Bytes 1, 5, 9 and 13 are the greens of the four texels. The first round draws the
        // picture unchanged, so the later two prove that an edit reaches a picture already in use.
        for (std::size_t texel = 1; texel < 16; texel += 4) picture->Edit().rgba[texel] = std::uint8_t(green * 255);
        Draw();
        EXPECT_NEAR(At({kWidth / 2, kHeight / 2}).g, green, 0.02f);
    }
}

TEST_P(Drawn, ASoftwareRendererShowsTheSkyAloneInItsVeryFirstFrame) {
    Object::Create("card").SetPosition({0, 0, 2}).Add<Renderer>(Stock::Card(),
                                                                Material{.color = kRed, .shading = Shading::unlit});
    const auto red = [this] { return At({kWidth / 2, kHeight / 2}).g < 0.1f; };
    // Draw would hide the very frame this test is about.
    DrawOnce();
    // Compared as a string, since two char pointers would compare addresses and not letters.
    if (GetParam() == std::string("llvmpipe")) {
        EXPECT_GT(At({kWidth / 2, kHeight / 2}).b, 0.5f) << "the sky";
    } else {
        EXPECT_TRUE(red()) << "a graphics card draws the whole view at once";
    }
    DrawOnce();
    EXPECT_TRUE(red());
}

TEST_P(Drawn, APortraitTakenInAnUndrawnFrameShowsUprightInTheOverlay) {
    const TexturePtr atlas = Texture::FromPixels({1, 2, {0, 0, 255, 255, 255, 0, 0, 255}});
    // The patch reaches one unit up and down from height 1, so it fills only the upper half of the
    // photo camera's view. An upside-down portrait would swap the two halves checked at the end.
    Object& model = Object::Create("model").SetPosition({0, 1, 3});
    model.layer = Layer::photo;
    MeshBuilder patch;
    for (Vec2 corner : {Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1)})
        patch.Add({Vec3(corner, 0), {}, {0, 0.5f}});
    patch.Quad(0, 1, 2, 3);
    auto& renderer = model.Add<Renderer>(patch.Finish(), Material{.mainTexture = atlas, .shading = Shading::unlit});
    // The patch sits at 0.5, on the seam between blue and red; the offset moves it to 0.25, the
    // middle of the red texel.
    renderer.material().SetTextureOffset("_MainTex", {0, -0.25f});

    const TexturePtr portrait = Texture::RenderTarget(32, 32);
    auto& photo = Object::Create("photo").Add<Camera>();
    photo.cullingMask = MaskOf(Layer::photo);
    photo.background = kClear;
    photo.targetTexture = portrait;
    Testing::RunFrames(1);
    // The camera and the model are gone before the first Draw, so the portrait must not depend on
    // either still being there.
    photo.object().Destroy();
    model.Destroy();
    Testing::RunFrames(1);

    camera.background = Color{0, 1, 0};
    const glm::u8vec4 white(255);
    // The square is 100 wide but its clip ends at 60: the probe at x 50 sees the portrait, the one
    // at 70 the green background.
    Draw({.vertices = {{{0, 100}, {0, 0}, white},
                       {{100, 100}, {1, 0}, white},
                       {{100, 0}, {1, 1}, white},
                       {{0, 0}, {0, 1}, white}},
          .indices = {0, 1, 2, 0, 2, 3},
          .batches = {{portrait, {{0, 0}, {60, 100}}, 0, 6}}});
    EXPECT_GT(At({50, 75}).r, 0.95f);
    EXPECT_GT(At({50, 25}).g, 0.95f) << "clear below the model";
    EXPECT_GT(At({70, 75}).g, 0.95f) << "clipped";
}

INSTANTIATE_TEST_SUITE_P(Renderers, Drawn, testing::Values("llvmpipe", "card"));

}  // namespace
}  // namespace Kestrune
