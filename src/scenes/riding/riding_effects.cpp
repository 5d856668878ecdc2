/*
 * Gives a horse its dust and hoofbeats, and builds the arrow that marks a trail. Dust and sound
 * become children of the horse, so they move with it, and are returned for the caller to control.
 */
#include "scenes/riding/riding_effects.h"

#include "engine/audio/audio_source.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderer.h"

namespace Kestrune {
namespace {

MeshPtr MakeChevron() {
    MeshBuilder mesh;
    // Without a rim the tip lies at z 1.2 and the notch at 0. A rim of 0.2 moves them to 1.48 and
    // -0.28.
    const auto chevron = [&](float height, float rim, Color color) {
        const auto corner = [&](float x, float z) { return mesh.Add({.position = {x, height, z}, .color = color}); };
        const int tip = corner(0, 1.2f + 1.4f * rim), notch = corner(0, -1.4f * rim);
        for (float side : {-1.3f - rim, 1.3f + rim}) {
            mesh.Quad(tip, corner(side, 0.5f * rim), corner(side, -1.2f - 2.3f * rim), notch);
        }
    };
    // The dark rim keeps it in sight on sand.
    chevron(0, 0.2f, Color::Hex(0x7a4514));
    // Raised a little, since two layers at one height would flicker.
    chevron(0.06f, 0, Color::Hex(0xffd23c));
    return mesh.Finish();
}

}  // namespace

ParticleSystem& AddHoofDust(Object& horse) {
    auto& dust = horse.AddChild("Dust").SetLocalPosition({0, 0.4f, 0}).Add<ParticleSystem>();
    dust.rate = 45;
    dust.lifetime = 0.7f;
    dust.area = {3.5f, 0.3f, 5};
    dust.velocity = {0, 1.6f, 34};  // Swept along in the horse's wake, which keeps it in the chase camera's view.
    dust.scatter = 3.2f;
    dust.startSize = 1.8f;
    dust.endSize = 5;
    dust.color = Color::Hex(0xe6d3a8, 0.3f);
    return dust;
}

AudioSource& AddHoofSound(Object& horse) {
    auto& hooves = horse.AddChild("AudioSRC").Add<AudioSource>();
    hooves.clip = AudioClip::Load("hooves");
    hooves.loop = true;
    hooves.volume = 0.8f;
    return hooves;
}

void BuildTrailIndicator(Object& root) {
    static const MeshPtr chevron = MakeChevron();
    // The two wings mirror each other, so their quads wind opposite ways and one would vanish if
    // back faces were culled.
    const Material painted{.shading = Shading::unlit, .doubleSided = true};
    auto& renderer = root.Add<Renderer>(chevron, painted);
    renderer.castsShadow = false;
    renderer.cullDistance = 110;
}

}  // namespace Kestrune
