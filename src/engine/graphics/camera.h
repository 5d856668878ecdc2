#pragma once

#include <optional>

#include "engine/graphics/daylight.h"
#include "engine/graphics/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Kestrune {

/// Looks along its object's forward. The main camera fills the screen; any other needs a `targetTexture`.
class Camera : public Component {
public:
    /// Makes the scene's main camera, "Main Camera". Virtual cameras steer it while any is running.
    static Camera& CreateMain();
    /// None when the scene has none, or it is switched off.
    static Camera* main();

    /// Degrees from bottom to top. On a screen narrower than 16:9 it widens, so that as much is seen across.
    float fieldOfView = 50;
    float nearClip = 1;
    float farClip = 5000;
    LayerMask cullingMask = ~(MaskOf(Layer::photo) | MaskOf(Layer::hidden));
    Daylight daylight;
    /// Shown in place of the sky; a render target may have a clear one.
    std::optional<Color> background;
    /// A `Texture::RenderTarget` that takes the view, without shadows, in every frame in which this camera runs.
    TexturePtr targetTexture;

    /// Pixels from the lower left corner; z is the distance ahead, negative behind the camera.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Ray ScreenPointToRay(Vec2 point) const;

    Mat4 worldToClip() const;
    /// The width and height of the view at a distance of one unit.
    Vec2 viewSize() const;

    void OnEnable() override;
    void OnDisable() override;

    /// For the main loop: moves the main camera by the rig and fills the target textures.
    static void StepAll();

private:
    Vec2 pixelSize() const;
};

}  // namespace Kestrune
