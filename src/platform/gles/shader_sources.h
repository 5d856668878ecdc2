/*
 * Holds the pieces of GLSL that are joined into shaders: the common block, then placing and
 * shadows where a shader needs them, then the stage itself. In a mesh's vertex stage, ToWorld
 * picks the joints' or the instance's matrix and Place applies it, turning leaf cards towards the
 * view of the pass. Surface stages split light into shade and what the sun adds, so that Sunshine
 * scales only the latter. Values handed between stages are declared under the same macros on both
 * sides and must change together. In the block, each vec3 shares its 16 bytes with the float after
 * it, as std140 packs them.
 */
#pragma once

/// GLSL, without its version line. `Programs` puts the features of each variant before it as macros.
///
/// A software renderer pays for every operation on every pixel, so light and haze are worked out for each vertex.
/// Colours stay as painted (sRGB); only the sum of lights is taken in squares, which is close to linear.
namespace Kestrune::Gles::Source {

/// Before every shader. The block matches `PassUniforms`.
inline constexpr const char* kCommon = R"(
precision highp float;
precision highp sampler2DShadow;

layout(std140) uniform Pass {
    mat4 uToClip;
    mat4 uToShadow;
    vec3 uEye;          float uTime;
    vec3 uToSun;        float uHazeStart;
    vec3 uSunLight;     float uHazeDistance;
    vec3 uSkyLight;     float uShadowLift;
    vec4 uBounceLight;
    vec4 uZenith;
    vec4 uHorizon;
    vec4 uStillMap;     // The centre in shadow space, one over the map's side, one over its reach squared.
    vec4 uMovingMap;
    vec4 uTexel;        // Of the two maps, or of the screen while it is smoothed.
};

vec3 SkyColor(vec3 way) {
    float height = max(way.y, 0.0);
    float glow = max(dot(way, uToSun), 0.0);
    vec3 sky = mix(uHorizon.rgb, uZenith.rgb, 1.28 * height / (height + 0.28));
    return mix(sky, vec3(1.0, 0.97, 0.88), 0.45 * glow * glow * glow * glow * min(height * 8.0, 1.0));
}
)";

/// Before every vertex shader of meshes.
inline constexpr const char* kPlacing = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;
layout(location = 6) in vec4 aTint;
layout(location = 7) in mat3x4 aMatrix;

uniform vec4 uMaterial;  // The texture's offset, sheen, detail tiling.

#ifdef SKINNED
uniform mat3x4 uJoints[64];

mat3x4 ToWorld() {
    ivec4 joint = ivec4(aJoints);
    return uJoints[joint.x] * aWeights.x + uJoints[joint.y] * aWeights.y + uJoints[joint.z] * aWeights.z +
           uJoints[joint.w] * aWeights.w;
}
#else
mat3x4 ToWorld() {
    return aMatrix;
}
#endif

// Gives the vertex in the world, and the point whose shadow it takes.
vec3 Place(mat3x4 toWorld, out vec3 shaded) {
    vec3 position = vec4(aPosition, 1.0) * toWorld;
    shaded = position;
#ifdef FOLIAGE
    vec2 corner = sign(0.5 - fract(aUv * vec2(8.0, 4.0)));
    float turns = step(aColor.a, 0.999);
    float reach = aColor.a * 32.0 * turns;
    vec3 middle = vec4(aPosition - vec3(corner * reach, 0.0), 1.0) * toWorld;
    reach *= length(vec4(0.0, 1.0, 0.0, 0.0) * toWorld);
    mat3 view = transpose(mat3(uToClip));
    position = middle + (normalize(view[1]) * corner.y - normalize(view[0]) * corner.x) * reach;
    // A turning card is lit or shaded as a whole, or its own shadow would cut it in two.
    shaded = middle + uToSun * reach * 1.6;

    float gust = sin(uTime * 1.7 + dot(middle, vec3(0.23, 0.31, 0.17)));
    position.xz += gust * max(corner.y, 0.0) * 0.14 * max(turns, step(0.999, aNormal.y));
#endif
    return position;
}
)";

/// Before both stages of the surface shader.
inline constexpr const char* kShadows = R"(
uniform sampler2DShadow uStillShadows;
uniform sampler2DShadow uMovingShadows;

// Leaves lie many deep, and are small, and figures are finely shaped: their shadow is found for each vertex.
#if defined(STILL_SHADOWS) && !defined(FOLIAGE) && !defined(SKINNED)
#define PIXEL_SHADOWS
#endif

// A map has one level, named so that no level is worked out for each lookup.
float Lookup(sampler2DShadow shadows, vec4 map, vec3 place, vec2 uv, float texel) {
#ifdef SOFT_SHADOWS
    float lit = (textureLod(shadows, vec3(uv + vec2(0.75, 0.2) * texel, place.z), 0.0) +
                 textureLod(shadows, vec3(uv + vec2(-0.55, 0.55) * texel, place.z), 0.0) +
                 textureLod(shadows, vec3(uv + vec2(-0.2, -0.75) * texel, place.z), 0.0)) / 3.0;
#else
    float lit = textureLod(shadows, vec3(uv, place.z), 0.0);
#endif
    vec2 fromCentre = place.xy - map.xy;
    return mix(lit, 1.0, clamp(dot(fromCentre, fromCentre) * map.w * 3.0 - 2.0, 0.0, 1.0));
}

// How much of the sun reaches a place in shadow space.
float Sunshine(vec3 place) {
    float sunshine = 1.0;
#ifdef STILL_SHADOWS
    sunshine = Lookup(uStillShadows, uStillMap, place, place.xy * uStillMap.z, uTexel.x);
#endif
#ifdef MOVING_SHADOWS
    sunshine *= Lookup(uMovingShadows, uMovingMap, place, (place.xy - uMovingMap.xy) * uMovingMap.z + 0.5, uTexel.y);
#endif
    return sunshine;
}
)";

inline constexpr const char* kSurfaceVertex = R"(
out vec4 vUvHazeAlpha;
out vec3 vShade;
#ifdef PIXEL_SHADOWS
out vec3 vSun;  // What the sun adds where it reaches.
out vec3 vShadow;
#endif
#if defined(SHEEN) || defined(WATER)
out vec3 vToEye;
#endif
#ifdef SHEEN
out vec3 vNormal;
#endif
#ifdef GROUND
out vec2 vDetailUv;
out vec3 vGrass;
#endif

void main() {
    mat3x4 toWorld = ToWorld();
    vec3 shaded;
    vec3 position = Place(toWorld, shaded);
    gl_Position = uToClip * vec4(position, 1.0);

    vec3 toEye = uEye - position;
    float range = length(toEye);
    float air = max(range - uHazeStart, 0.0);
    float haze = air / (air + uHazeDistance);
    vec4 color = aColor * aTint;
#ifdef GROUND
    vGrass = color.rgb;
    color.rgb = vec3(1.0);
#endif
    color.rgb *= 1.0 - haze;
    vUvHazeAlpha = vec4(aUv + uMaterial.xy, haze, color.a);

#ifdef UNLIT
    vec3 shade = color.rgb;
    vec3 sunlit = vec3(0.0);
#else
    vec3 normal = normalize(vec4(aNormal, 0.0) * toWorld);
    vec3 ambient = mix(uBounceLight.rgb * uBounceLight.rgb, uSkyLight * uSkyLight, 0.5 + 0.5 * normal.y);
    // What faces the viewer gets a little more, which keeps a shape round on its shaded side.
    ambient *= 1.0 + 0.55 * (1.0 - abs(normal.y)) * (abs(dot(normal, toEye)) / range - 0.35);
    float sun = max(dot(normal, uToSun) + 0.12, 0.0) * 0.93;
    vec3 shade = color.rgb * sqrt(ambient);
    vec3 sunlit = color.rgb * sqrt(ambient + uSunLight * uSunLight * sun) - shade;
#endif

#ifdef STILL_SHADOWS
#ifndef GROUND
    shaded += normal * uShadowLift;
#endif
    shaded = (uToShadow * vec4(shaded, 1.0)).xyz;
#endif
#ifdef PIXEL_SHADOWS
    vShadow = shaded;
    vSun = sunlit;
    vShade = shade;
#else
    vShade = shade + sunlit * Sunshine(shaded);
#endif
#ifdef SHEEN
    vToEye = toEye / range;
    vNormal = normal;
#endif
#ifdef WATER
    vToEye = toEye;
#endif
#ifdef GROUND
    vDetailUv = position.xz * uMaterial.w;
#endif
}
)";

// Where shadows were found for each vertex, `vShade` already holds them and `sunshine` stays 1.
// Squaring four times raises the gleam to the 16th power, so 0.9 falls to about 0.19. Sheen is
// then scaled by what each channel lacks of 1, which keeps bright paint from washing out. WATER
// gets `vToEye` at full length, to work out its place in the world, while SHEEN gets it divided by
// the range. For GROUND the texture is a map, not a colour: with a neutral pattern, bare soil
// begins at a red of 0.36 and is complete at 0.61, and an alpha of 0.5 leaves the brightness
// alone.
inline constexpr const char* kSurfaceFragment = R"(
uniform sampler2D uMain;
uniform sampler2D uDetail;
uniform vec4 uMaterial;

in vec4 vUvHazeAlpha;
in vec3 vShade;
#ifdef PIXEL_SHADOWS
in vec3 vSun;
in vec3 vShadow;
#endif
#if defined(SHEEN) || defined(WATER)
in vec3 vToEye;
#endif
#ifdef SHEEN
in vec3 vNormal;
#endif
#ifdef GROUND
in vec2 vDetailUv;
in vec3 vGrass;
#endif
out vec4 oColor;

#ifdef SHEEN
vec3 Sheen(vec3 paint, float sunshine) {
    vec3 normal = normalize(vNormal);
    float gleam = max(dot(normal, normalize(vToEye + uToSun)), 0.0);
    gleam *= gleam;
    gleam *= gleam;
    gleam *= gleam;
    gleam *= gleam * sunshine * clamp(dot(normal, uToSun) * 4.0, 0.0, 1.0);
    float rim = 1.0 - abs(dot(normal, vToEye));
    float sky = clamp(reflect(-vToEye, normal).y * 1.2 + 0.1, 0.0, 1.0) * (0.06 + 0.2 * rim * rim);
    return (uSunLight * gleam * (0.13 + 0.4 * paint) + uHorizon.rgb * sky) * uMaterial.z;
}
#endif

#ifdef WATER
vec3 Mirrored(vec3 water, float sunshine) {
    vec2 place = uEye.xz - vToEye.xz;
    float range = length(vToEye);
    place += 2.6 * sin(place.yx * vec2(0.21, 0.13) + uTime * 0.3) + 0.8 * sin(place.yx * vec2(0.53, 0.67) - uTime * 0.5);
    vec3 waves = sin(place * mat3x2(0.37, 0.29, -0.5, 0.83, 1.5, -0.9) + uTime * vec3(0.9, 1.3, 1.9));
    vec2 slope = mat3x2(0.7, 0.6, -0.4, 0.7, 0.5, -0.3) * waves * (1.3 / (range + 40.0));
    vec3 way = reflect(-vToEye / range, normalize(vec3(slope.x, 1.0, slope.y)));
    float grazing = 1.0 - abs(way.y);
    // Low in the mirror stand the banks and their trees.
    vec3 trees = vec3(0.27, 0.44, 0.25) * (1.0 - vUvHazeAlpha.z);
    vec3 mirrored = mix(trees, SkyColor(way) + 0.12, smoothstep(0.06, 0.21, way.y));
    float glint = smoothstep(0.985, 0.997, dot(way, uToSun)) * sunshine;
    // Far out, the ripples turn their faces to the eye and the water shows its own colour.
    float near = smoothstep(0.04, 0.1, way.y);
    return mix(water, mirrored, 0.15 + 0.55 * grazing * grazing * near) + uSunLight * glint * 0.6;
}
#endif

#ifdef GROUND
// The map says how bare, sandy, paved and light the ground is. The pattern frays the edges between them.
vec3 GroundColor(vec4 map) {
    vec3 pattern = texture(uDetail, vDetailUv).rgb - 0.5;
    vec3 grass = vGrass * (1.0 + pattern.r * vec3(1.05, 0.8, 0.6));
    vec3 soil = mix(vec3(0.80, 0.69, 0.51), vec3(0.91, 0.82, 0.62), map.g) * (1.0 + pattern.g * 0.9);
    vec3 cobbles = vec3(0.76, 0.70, 0.60) * (1.0 + pattern.b * vec3(0.95, 0.8, 0.9));
    vec3 bare = mix(soil, cobbles, clamp((map.b + pattern.b - 0.45) * 7.0, 0.0, 1.0));
    return mix(grass, bare, clamp((map.r - min(pattern.r, 0.2) * 1.7 - 0.36) * 4.0, 0.0, 1.0)) * (2.0 * map.a);
}
#endif

void main() {
    vec4 paint = texture(uMain, vUvHazeAlpha.xy);
#ifdef CUTOUT
    if (paint.a < 0.45) discard;
#endif
#ifdef GROUND
    paint.rgb = GroundColor(paint);
#endif

#ifdef PIXEL_SHADOWS
    float sunshine = Sunshine(vShadow);
    vec3 color = paint.rgb * (vShade + vSun * sunshine);
#else
    float sunshine = 1.0;
    vec3 color = paint.rgb * vShade;
#endif
#ifdef SHEEN
    color += Sheen(color, sunshine) * max(1.0 - color, 0.0);
#endif
#ifdef WATER
    color = Mirrored(color, sunshine);
#endif
    color += uHorizon.rgb * vUvHazeAlpha.z;

#ifdef BLEND
    oColor = vec4(color, paint.a * vUvHazeAlpha.w);
#else
    oColor = vec4(color, 1.0);
#endif
}
)";

// Runs the same Place as the surface shader, so a shadow follows its figure's joints and the sway
// of leaves. `uToClip` is that of the pass being painted, so leaf cards turn to face the shadow
// map's view here, not the viewer's. The shaded point is thrown away, as a caster takes no shadow
// itself. The texture's offset is added as it is for surfaces, or the holes would fall in other
// places.
inline constexpr const char* kCasterVertex = R"(
#ifdef CUTOUT
out vec2 vUv;
#endif

void main() {
    vec3 shaded;
    gl_Position = uToClip * vec4(Place(ToWorld(), shaded), 1.0);
#ifdef CUTOUT
    vUv = aUv + uMaterial.xy;
#endif
}
)";

// Writes no colour, as depth is stored without the shader's help. The limit of 0.45 is the same as
// in the surface shader and must stay so, or shadows would be fuller or thinner than the leaves
// that cast them. Without CUTOUT nothing is discarded and no texture is read, so PaintCasters
// binds none.
inline constexpr const char* kCasterFragment = R"(
#ifdef CUTOUT
uniform sampler2D uMain;
in vec2 vUv;
#endif

void main() {
#ifdef CUTOUT
    if (texture(uMain, vUv).a < 0.45) discard;
#endif
}
)";

// A w of 0 drops the view's translation, so the sky stays centred on the eye wherever it goes.
// Depth is set just short of the far plane, which puts the sky behind nearly everything without
// its being clipped. The clouds drift once around in 2500 units of time, and `fract` keeps the
// offset small; the jump from 1 to 0 goes unseen because the texture repeats. Clouds fade in from
// nothing at the horizon to full at a height of 1/12. SkyColor takes a direction, so positions are
// expected to have a length of one.
inline constexpr const char* kSkyVertex = R"(
out vec2 vUv;
out vec4 vSkyClearness;

void main() {
    vec4 clip = uToClip * vec4(aPosition, 0.0);
    gl_Position = vec4(clip.xy, clip.w * 0.999999, clip.w);
    vUv = aUv + vec2(fract(uTime * 0.0004), 0.0);
    vSkyClearness = vec4(SkyColor(aPosition), clamp(aPosition.y * 12.0, 0.0, 1.0));
}
)";

// The cloud's own alpha and its clearness multiply: an alpha of 0.8 at a clearness of 0.5 lays 40%
// cloud over the sky's colour. The result is opaque and gets no haze, since SkyColor already runs
// into the horizon's colour, to which distant surfaces fade.
inline constexpr const char* kSkyFragment = R"(
uniform sampler2D uMain;
in vec2 vUv;
in vec4 vSkyClearness;
out vec4 oColor;

void main() {
    // The picture is spread so wide that it is drawn larger than it is, and naming its level spares working one out.
    vec4 cloud = textureLod(uMain, vUv, 0.0);
    oColor = vec4(mix(vSkyClearness.rgb, cloud.rgb, cloud.a * vSkyClearness.a), 1.0);
}
)";

/// One triangle that covers the screen.
inline constexpr const char* kSmoothingVertex = R"(
void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
}
)";

/// Blurs along strong edges, in three fetches. Pixels are shaded in squares of four: each looks at its square's outer
/// corner, and the differences between them give the edge's direction.
inline constexpr const char* kSmoothingFragment = R"(
uniform sampler2D uMain;
out vec4 oColor;

// The picture has one level, named so that no level is worked out for each fetch.
vec3 At(vec2 pixel) {
    return textureLod(uMain, pixel * uTexel.xy, 0.0).rgb;
}

void main() {
    vec2 pixel = gl_FragCoord.xy;
    float corner = dot(At(pixel + 2.0 * fract(pixel * 0.5) - 1.0), vec3(0.35, 0.45, 0.2));
    vec2 along = vec2(-dFdy(corner), dFdx(corner));
    float contrast = max(abs(along.x), abs(along.y));
    along *= clamp(contrast * 9.0 - 0.3, 0.0, 0.75) / (contrast + 1e-5);
    oColor = vec4(0.5 * (At(pixel + along) + At(pixel - along)), 1.0);
}
)";

// Has inputs of its own instead of those of meshes; their locations 0 to 2 must match the calls to
// Feed in PaintOverlay. Positions are in pixels counted from the lower left corner: on a screen of
// 1920 by 1080, (960, 540) lands at (0, 0), the middle. Colours come as bytes and arrive as 0 to
// 1.
inline constexpr const char* kOverlayVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;

void main() {
    gl_Position = uToClip * vec4(aPosition, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

// The third argument is added to the level of detail, so a level of 1.2 is read as 0.7. A batch
// without a texture gets the store's white one, which leaves the vertex colour as it is. Alphas
// multiply too, so half-clear paint in a half-clear colour covers a quarter.
inline constexpr const char* kOverlayFragment = R"(
uniform sampler2D uMain;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

void main() {
    // Leaning to the finer level keeps icons crisp.
    oColor = texture(uMain, vUv, -0.5) * vColor;
}
)";

}  // namespace Kestrune::Gles::Source
