#pragma once

#include <map>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "platform/gles/gl_object.h"

namespace Kestrune::Gles {

/// The vertex attributes of meshes; the matrix takes three.
enum Attribute : GLuint { aPosition, aNormal, aUv, aColor, aJoints, aWeights, aTint, aMatrix };
enum TextureUnit : GLuint { mainUnit, detailUnit, stillShadowUnit, movingShadowUnit };

enum class Shader { surface, caster, sky, smoothing, overlay };

/// What a variant of a shader does; a set of them is their sum.
enum Feature : unsigned {
    skinned = 1 << 0,
    cutout = 1 << 1,
    blend = 1 << 2,
    unlit = 1 << 3,
    ground = 1 << 4,
    water = 1 << 5,
    sheen = 1 << 6,
    stillShadows = 1 << 7,
    movingShadows = 1 << 8,
    softShadows = 1 << 9,
    foliage = 1 << 10,
};

/// What all the draws of a pass share, laid out as the shaders' block `Pass`.
struct PassUniforms {
    Mat4 toClip;
    Mat4 toShadow;
    Vec3 eye;
    float time = 0;
    Vec3 toSun;
    float hazeStart = 0;
    Vec3 sunLight;
    float hazeDistance = 0;
    Vec3 skyLight;
    float shadowLift = 0;
    Color bounceLight;
    Color zenith;
    Color horizon;
    Vec4 stillMap;
    Vec4 movingMap;
    Vec4 texel;
};

/// Compiles each variant of a shader when it is first used.
class Programs {
public:
    struct Program {
        GLuint name = 0;
        GLint material = -1;
        GLint joints = -1;
    };

    ~Programs();

    void BeginPass(const PassUniforms& uniforms);
    const Program& Use(Shader shader, unsigned features = 0);

private:
    std::map<std::pair<Shader, unsigned>, Program> _programs;
    const Program* _used = nullptr;
    GlBuffer _pass;
};

}  // namespace Kestrune::Gles
