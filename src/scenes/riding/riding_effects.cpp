#include "scenes/riding/riding_effects.h"

#include "engine/audio/audio_source.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderer.h"

namespace Kestrune {
namespace {

MeshPtr MakeChevron() {
    MeshBuilder mesh;
    const auto corner = [&](float x, float z) { return mesh.Add({.position = {x, 0, z}}); };
    const int tip = corner(0, 1.1f), notch = corner(0, 0.1f);
    for (float side : {-1.3f, 1.3f}) mesh.Quad(tip, corner(side, -0.1f), corner(side, -1.1f), notch);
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
    const Material gold{.color = Color::Hex(0xffd23c), .shading = Shading::unlit, .doubleSided = true};
    auto& renderer = root.Add<Renderer>(chevron, gold);
    renderer.castsShadow = false;
    renderer.cullDistance = 110;
}

}  // namespace Kestrune
