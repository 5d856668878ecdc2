#include "scenes/scenery/time_of_day.h"

#include "engine/graphics/camera.h"
#include "engine/scene/object.h"

namespace Kestrune {
namespace {

Daylight DaylightAt(TimeOfDay time) {
    Daylight light;
    if (time == TimeOfDay::noon) {
        light.sunBearing = 165;
        light.sunElevation = 58;
        light.sunLight = {0.96f, 0.92f, 0.82f};
        light.zenith = Color::Hex(0x2f7fe0);
        light.horizon = Color::Hex(0xc4e2f6);
    } else if (time == TimeOfDay::evening) {
        light.sunBearing = 125;
        light.sunElevation = 27;
        light.sunLight = {1.12f, 0.92f, 0.66f};
        light.skyLight = {0.63f, 0.63f, 0.76f};
        light.zenith = Color::Hex(0x5a86cc);
        light.horizon = Color::Hex(0xf6dcb8);
    }
    return light;
}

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
    if (sunBearing) light.sunBearing = *sunBearing;
    Object::Create("Daylight", parent).Add<SceneDaylight>(light);
}

}  // namespace Kestrune
