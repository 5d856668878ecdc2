#pragma once

#include "engine/graphics/virtual_camera.h"

namespace Kestrune {

class Camera;

/// Beside the main camera: carries it to the live virtual camera.
class CameraRig : public Component {
public:
    void Steer(Camera& camera);

private:
    struct Shot {
        Vec3 position;
        Quat rotation;
        float fieldOfView = 0;
    };

    Shot Take(VirtualCamera& source) const;

    Ref<VirtualCamera> _live;
    Ref<VirtualCamera> _left;  ///< Goes on following while the view blends away from it.
    Shot _from;
    Shot _shown;
    float _blend = 1;
    int _frames = 0;
};

}  // namespace Kestrune
