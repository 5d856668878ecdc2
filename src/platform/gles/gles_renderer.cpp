#include "platform/gles/gles_renderer.h"

#include <chrono>

#include <malloc.h>

#include "engine/core/device.h"
#include "engine/graphics/camera.h"
#include "platform/gles/sun_shadows.h"

namespace Kestrune {
namespace Gles {
namespace {

constexpr int kSamples = 4;
/// What a new scene may show later is compiled in its next frames, for about this long in each. A software renderer
/// takes 50 to 300 ms for each variant of a shader, so it gets through one in a frame.
constexpr std::chrono::milliseconds kWarmingInAFrame{8};
constexpr std::size_t kWarmingDraws = 48;  ///< At most in a frame, which keeps within its budget of draw calls.
/// Render targets are drawn this much larger each way, and shrinking them smooths their edges.
constexpr int kTargetScale = 2;

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

PassUniforms UniformsOf(const View& view) {
    const Daylight& light = view.daylight;
    return {.toClip = view.worldToClip,
            .eye = view.eye,
            .time = view.time,
            .toSun = light.toSun(),
            .hazeStart = light.hazeStart,
            .sunLight = Rgb(light.sunLight),
            .hazeDistance = light.hazeDistance,
            .skyLight = Rgb(light.skyLight),
            .bounceLight = light.bounceLight,
            .zenith = light.zenith,
            .horizon = light.horizon};
}

void Clear(GLuint framebuffer, glm::ivec2 size, Color color) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

/// To the bound framebuffer.
void Attach(GLenum attachment, GLuint renderbuffer, GLenum format, glm::ivec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

enum class Smoothing { none, filter, multisample };

/// Where the scene is drawn when its edges are to be smoothed.
class SmoothedScreen {
public:
    SmoothedScreen(Smoothing how, glm::ivec2 size) : _how(how), _size(size) {
        // Samples can only be resolved into a window of their own format.
        GLint alphaBits = 0;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glGetIntegerv(GL_ALPHA_BITS, &alphaBits);

        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        Attach(GL_DEPTH_ATTACHMENT, _depth, GL_DEPTH_COMPONENT24, size, how == Smoothing::multisample ? kSamples : 0);
        if (how == Smoothing::multisample) {
            Attach(GL_COLOR_ATTACHMENT0, _samples, alphaBits > 0 ? GL_RGBA8 : GL_RGB8, size, kSamples);
            return;
        }
        glActiveTexture(GL_TEXTURE0 + mainUnit);
        glBindTexture(GL_TEXTURE_2D, _picture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture, 0);
    }

    bool Suits(Smoothing how, glm::ivec2 size) const { return how == _how && size == _size; }
    GLuint framebuffer() const { return _framebuffer; }

    /// Leaves the window bound.
    void ShowInWindow(Painter& painter) const {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        if (_how == Smoothing::multisample) {
            glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        } else {
            painter.PaintSmoothed(_picture, _size);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

private:
    Smoothing _how;
    glm::ivec2 _size;
    GlFramebuffer _framebuffer;
    GlRenderbuffer _depth;
    GlRenderbuffer _samples;
    GlTexture _picture;
};

class GlesRenderer final : public RenderDevice {
public:
    GlesRenderer() {
        glFrontFace(GL_CW);
        glDisable(GL_DITHER);
    }

    void DrawScreen(const Overlay& overlay) override {
        _painter.stats = {};
        _painter.store.BeginFrame();
        for (const Overlay::Batch& batch : overlay.batches) RefreshTarget(batch.texture);

        const glm::ivec2 size(Screen::width, Screen::height);
        const Camera* camera = Camera::main();
        const bool opening = camera != _camera.get();
        if (camera) {
            DrawScene(*camera, size, overlay);
        } else {
            ShowLastFrame(overlay);
            Clear(0, size, kBlack);
            _unseen.clear();
        }
        _painter.PaintOverlay(overlay, size);
        glFlush();  // So that the last passes are drawn while the next frame is moved and gathered.
        _lastShown = false;
        // The last scene's copies are gone now. Freed memory is kept for the next frames, so without this the
        // holes that scene left would add up to the peak.
        if (opening) malloc_trim(0);
    }

    void Finish() override { glFinish(); }

    Pixels ReadScreen() override {
        const std::size_t rowBytes = std::size_t(Screen::width) * 4;
        Pixels pixels{Screen::width, Screen::height, std::vector<std::uint8_t>(rowBytes * Screen::height)};
        glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
        const auto row = [&](int y) { return pixels.rgba.data() + y * rowBytes; };
        for (int y = 0; y < pixels.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(pixels.height - 1 - y));
        for (std::size_t alpha = 3; alpha < pixels.rgba.size(); alpha += 4) pixels.rgba[alpha] = 255;
        return pixels;
    }

    DrawStats stats() const override { return _painter.stats; }

private:
    void DrawScene(const Camera& camera, glm::ivec2 size, const Overlay& overlay) {
        const View view = View::Of(camera);
        ShowLastFrame(overlay);
        // On a software renderer, the very first frame shows the sky alone behind the overlay, and the whole view
        // follows in the next. Such a driver takes seconds to compile a scene's shaders when its cache is empty, and
        // the window would stay empty meanwhile.
        if (_painter.software() && !std::exchange(_viewDrawnBefore, true)) return DrawSkyAlone(view, size);
        const bool opening = _camera.get() != &camera;
        if (opening) {
            _unseen = SamplesOfScene();
            _resampled = false;
            ForgetOtherTextures(_unseen, view.draws);
            malloc_trim(0);  // What the last scene left, before the first frame of this one takes more.
        }
        _camera = &camera;

        for (const Draw& draw : view.draws) RefreshTarget(draw.material.mainTexture);
        PassUniforms pass = UniformsOf(view);
        if (!view.draws.empty()) _shadows.Update(camera, _painter, pass);

        PrepareScreen(view, size);
        const auto shadowsOn = [this](const Draw& draw) { return _shadows.On(draw); };
        _painter.PaintSurfaces(pass, size.y, view.draws, shadowsOn);
        if (!opening) WarmUp(pass, size.y, shadowsOn);
        if (_smoothed) _smoothed->ShowInWindow(_painter);
    }

    void DrawSkyAlone(const View& view, glm::ivec2 size) {
        const auto isSky = [](const Draw& draw) { return draw.material.shading == Shading::sky; };
        const auto sky = std::ranges::find_if(view.draws, isSky);
        PrepareScreen(view, size);
        _painter.PaintSurfaces(UniformsOf(view), size.y,
                               std::span(sky, std::find_if_not(sky, view.draws.end(), isSky)));
        if (_smoothed) _smoothed->ShowInWindow(_painter);
    }

    /// Once in a frame, before the window is drawn over; only render targets are drawn before it. Binding the
    /// overlay's pictures here uploads those that changed while nothing queued reads them: later, a software renderer
    /// would first finish all that the frame had queued.
    void ShowLastFrame(const Overlay& overlay) {
        if (std::exchange(_lastShown, true)) return;
        if (std::exchange(_drawnBefore, true)) showLastFrame ? showLastFrame() : glFinish();
        for (const Overlay::Batch& batch : overlay.batches) {
            _painter.store.Bind(mainUnit, batch.texture, GpuStore::Sampling::widget);
        }
    }

    /// Binds where the scene is drawn, and clears it.
    void PrepareScreen(const View& view, glm::ivec2 size) {
        const Smoothing smoothing = ChooseSmoothing();
        if (_smoothed && !_smoothed->Suits(smoothing, size)) _smoothed.reset();
        if (!_smoothed && smoothing != Smoothing::none) _smoothed.emplace(smoothing, size);
        Clear(_smoothed ? _smoothed->framebuffer() : 0, size,
              view.background.value_or(view.daylight.horizon).WithAlpha(1));
    }

    /// Uploads and compiles, a part in each frame, what the scene may show later, or the game would stumble over it
    /// then. The first frame draws only what it shows, so that a scene appears at once. Once through, the scene is
    /// sampled again for what it put on in its first frames, such as a herd's coats.
    void WarmUp(const PassUniforms& pass, int height, const Painter::ShadowsOn& shadowsOn) {
        if (_unseen.empty() && !std::exchange(_resampled, true)) _unseen = SamplesOfScene();
        const auto start = std::chrono::steady_clock::now();
        std::size_t painted = 0;
        const std::size_t most = std::min(_unseen.size(), kWarmingDraws);
        while (painted < most && std::chrono::steady_clock::now() - start < kWarmingInAFrame &&
               _painter.Prepared(_unseen[painted])) {
            _painter.PaintSurfaces(pass, height, std::span(_unseen).subspan(painted++, 1), shadowsOn);
        }
        _unseen.erase(_unseen.begin(), _unseen.begin() + std::ptrdiff_t(painted));
    }

    /// Only high detail smooths edges: the filter costs a software renderer a fifth of its frame, and multisampling,
    /// which looks best, more than doubles its work.
    Smoothing ChooseSmoothing() const {
        if (Quality::level <= 2) return Smoothing::none;
        return _painter.software() ? Smoothing::filter : Smoothing::multisample;
    }

    void ForgetOtherTextures(std::span<const Draw> samples, std::span<const Draw> seen) {
        std::set<const Texture*> wanted;
        for (std::span<const Draw> draws : {samples, seen}) {
            for (const Draw& draw : draws) {
                wanted.insert({draw.material.mainTexture.get(), draw.material.detailTexture.get()});
            }
        }
        _painter.store.KeepOnly(wanted);
    }

    /// Draws the view of a render target, when that is newer than its picture.
    void RefreshTarget(const std::shared_ptr<const Texture>& texture) {
        if (!texture || !texture->view()) return;
        GpuStore::Picture& picture = _painter.store.PictureOf(texture);
        if (std::exchange(picture.revision, texture->revision()) == texture->revision()) return;

        const glm::ivec2 size = glm::ivec2(texture->width(), texture->height()) * kTargetScale;
        _painter.store.Bind(mainUnit, texture, GpuStore::Sampling::widget);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        const GlFramebuffer framebuffer;
        const GlRenderbuffer depth;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.name, 0);
        Attach(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT24, size, 0);

        // Upside down, since textures begin with their top row.
        const View& view = *texture->view();
        PassUniforms pass = UniformsOf(view);
        pass.toClip = Compose({}, {}, {1, -1, 1}) * pass.toClip;
        Clear(framebuffer, size, view.background.value_or(view.daylight.horizon));
        glFrontFace(GL_CCW);
        _painter.PaintSurfaces(pass, texture->height(), view.draws);
        glFrontFace(GL_CW);
    }

    Painter _painter;
    SunShadows _shadows;
    Ref<const Camera> _camera;  ///< That of the last drawn frame; each scene has its own.
    std::optional<SmoothedScreen> _smoothed;
    std::vector<Draw> _unseen;  ///< Samples of the scene, degenerate, still to be painted once.
    bool _resampled = false;
    bool _viewDrawnBefore = false;
    bool _drawnBefore = false;  ///< So that there is a last frame to show.
    bool _lastShown = false;    ///< In this frame.
};

}  // namespace
}  // namespace Gles

std::unique_ptr<RenderDevice> MakeGlesRenderer() {
    return std::make_unique<Gles::GlesRenderer>();
}

}  // namespace Kestrune
