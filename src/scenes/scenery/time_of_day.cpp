/*
 * Turns a time of day into light settings and puts them in the scene as a component. SetDaylight
 * picks the settings, applies the caller's bearing and hands them to a SceneDaylight, which copies
 * them to the main camera when it is enabled and when it starts.
 */
#include "scenes/scenery/time_of_day.h"

#include "engine/graphics/camera.h"
#include "engine/scene/object.h"

namespace Kestrune {
namespace {

Daylight DaylightAt(TimeOfDay time) {
    // Morning has no branch and is the default Daylight as it stands. The other times change only
    // what differs, so a new default shows in each branch that does not set that value.
    Daylight light;
    if (time == TimeOfDay::noon) {
        light.sunBearing = 165;
        light.sunElevation = 58;
        light.sunLight = {0.96f, 0.92f, 0.82f};
        light.zenith = Color::Hex(0x2f7fe0);
        light.horizon = Color::Hex(0xc4e2f6);
    } else if (time == TimeOfDay::afternoon) {
        light.sunElevation = 50;
        light.sunLight = {1.02f, 0.88f, 0.64f};
        light.skyLight = {0.72f, 0.7f, 0.76f};
        light.zenith = Color::Hex(0x4a88d4);
        light.horizon = Color::Hex(0xf2e2c4);
    } else if (time == TimeOfDay::evening) {
        light.sunBearing = 125;
        light.sunElevation = 27;
        light.sunLight = {1.12f, 0.92f, 0.66f};
        light.skyLight = {0.63f, 0.63f, 0.76f};
        light.zenith = Color::Hex(0x5a86cc);
        light.horizon = Color::Hex(0xf6dcb8);
    } else if (time == TimeOfDay::floodlitNight) {
        // The lamps stand in for the sun, and a close haze puts all that lies beyond them in the dark.
        light.sunElevation = 62;
        light.sunLight = {0.86f, 0.85f, 0.82f};
        light.skyLight = {0.6f, 0.63f, 0.76f};
        light.bounceLight = {0.72f, 0.7f, 0.7f};
        light.zenith = Color::Hex(0x0d1440);
        light.horizon = Color::Hex(0x2c4a86);
        light.skyPicture = Texture::Load("sky/aurora");
        light.hazeStart = 160;
        light.hazeDistance = 800;
    }
    return light;
}

// Applies the light at two moments: on enabling, which brings it back when a hidden parent is
// shown, and on starting, for a camera made after this object. Without a main camera it does
// nothing.
class SceneDaylight : public Component {
public:
    explicit SceneDaylight(const Daylight& light) : _light(light) {}

    void OnEnable() override { Start(); }
    void Start() override {
        if (Camera* camera = Camera::main()) camera->daylight = _light;
    }

private:
    Daylight _light;
};

}  // namespace

void SetDaylight(TimeOfDay time, std::optional<float> sunBearing, Object* parent) {
    Daylight light = DaylightAt(time);
    // Comes after the presets, since noon and evening set bearings of their own. Being optional, a
    // bearing of 0 still counts as given.
    if (sunBearing) light.sunBearing = *sunBearing;
    Object::Create("Daylight", parent).Add<SceneDaylight>(light);
}

}  // namespace Kestrune
