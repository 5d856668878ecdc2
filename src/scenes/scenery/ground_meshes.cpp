/*
 * Turns the terrain, its paint and a water outline into meshes and a collider. Ground, horizon and
 * water each lay out a grid of vertices row by row, and Triangulate joins them by index, so the
 * vertex order is a contract between the two. PlaceMesh then hands the mesh to the scenery as a
 * prop without a shadow. The horizon also gets groves, placed along its nearer rings.
 */
#include "scenes/scenery/ground_meshes.h"

#include "engine/core/random.h"
#include "engine/graphics/scenery.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "scenes/scenery/ground_paint.h"
#include "scenes/scenery/props.h"

namespace Kestrune {
namespace {

constexpr int kChunksAcross = 5;
constexpr float kGroundPatternSize = 26;
constexpr float kFieldPatternSize = 1900;
constexpr int kHorizonSectors = 72;
/// How far beyond the terrain's edge each ring of the horizon lies. The first is tucked under the terrain.
constexpr float kHorizonRings[] = {-25, 70, 190, 340, 520, 720, 950, 1250, 1600, 2000};
constexpr float kWaterCell = 14;

void PlaceMesh(Scenery& scenery, MeshBuilder& builder, const Material& material) {
    scenery.Place(
        std::make_shared<Prop>(Prop{.meshes = {builder.Finish()}, .materials = {material}, .castsShadow = false}));
}

/// Calls `triangle` twice for each cell of a grid whose corners are numbered row by row, x before z.
void Triangulate(int columns, int rows, const std::function<void(int, int, int)>& triangle) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // A row has one more corner than it has cells. With 5 columns, the cell at row 1,
            // column 2 has first = 8 and last = 15, which gives the triangles 8, 14, 15 and 8, 15,
            // 9.
            const int first = row * (columns + 1) + column, last = first + columns + 2;
            triangle(first, last - 1, last);
            triangle(first, last, first + 1);
        }
    }
}

void Triangulate(int columns, int rows, MeshBuilder& builder) {
    Triangulate(columns, rows, [&](int a, int b, int c) { builder.Triangle(a, b, c); });
}

Vec3 HorizonPoint(const Terrain& terrain, int sector, float beyond, int seed) {
    // The remainder makes sector 72 the same point as sector 0, so the ring closes without a gap.
    const Vec2 outward = Heading(360.f * float(sector % kHorizonSectors) / kHorizonSectors);
    // Dividing by the larger component moves the heading from a circle onto a square: at 45
    // degrees it becomes (1, 1), a corner. Half the terrain's size then takes it to the edge.
    const Vec2 toEdge = outward / std::max(std::abs(outward.x), std::abs(outward.y)) * terrain.area().size / 2.f;
    const Vec2 at = terrain.area().centre() + toEdge + outward * beyond;
    const float near = 55 + 50 * Noise(at, 900, seed),
                far = 170 + 120 * Noise(at, 1300, seed + 1) + 40 * Noise(at, 500, seed);
    // Both terms are zero at the edge, so the horizon starts at the terrain's own height. The near
    // hills are full at 650 and the far ones rise from 750 to 1900.
    const float hills = near * SmoothStep(0, 650, beyond) + far * SmoothStep(750, 1900, beyond);
    return {at.x, terrain.HeightAt(at) - (beyond < 0 ? 6 : 0) + hills, at.y};
}

}  // namespace

void AddGround(Scenery& scenery, const Terrain& terrain, const GroundPaint& paint,
               const std::function<Color(Vec2)>& grassAt) {
    const Material material{.mainTexture = Texture::FromPixels(paint.pixels()),
                            .shading = Shading::ground,
                            .detailTexture = Texture::Load("scenery/ground"),
                            .detailTiling = 1 / kGroundPatternSize};
    for (int chunk = 0; chunk < kChunksAcross * kChunksAcross; ++chunk) {
        const glm::ivec2 cells(terrain.columns(), terrain.rows()), index(chunk % kChunksAcross, chunk / kChunksAcross);
        // Multiplying before dividing spreads the remainder: 42 cells split at 0, 8, 16, 25, 33
        // and 42.
        const glm::ivec2 first = cells * index / kChunksAcross, last = cells * (index + 1) / kChunksAcross;
        // With fewer cells than chunks some chunks are empty: 3 cells split at 0, 0, 1, 1, 2 and
        // 3.
        if (first.x == last.x || first.y == last.y) continue;
        MeshBuilder builder;
        // The last row and column are included, so neighbouring chunks repeat their common border
        // with equal positions and normals and show no seam.
        for (int row = first.y; row <= last.y; ++row) {
            for (int column = first.x; column <= last.x; ++column) {
                const Vec3 corner = terrain.Corner(column, row);
                const Vec2 at = OnMap(corner);
                // Kept off the very edge, where the paint would wrap round.
                const Vec2 uv = glm::clamp((at - terrain.area().min) / terrain.area().size, 0.004f, 0.996f);
                builder.Add({corner, terrain.NormalAt(at), uv, grassAt(at)});
            }
        }
        Triangulate(last.x - first.x, last.y - first.y, builder);
        PlaceMesh(scenery, builder, material);
    }
}

void AddGroundCollider(Object& object, const Terrain& terrain) {
    object.layer = Layer::ground;
    auto& collider = object.Add<MeshCollider>();
    // Numbered across the whole terrain as Triangulate expects. Cells are cut along the same
    // diagonal as in the drawn chunks, so what is stood on matches what is seen.
    for (int row = 0; row <= terrain.rows(); ++row) {
        for (int column = 0; column <= terrain.columns(); ++column)
            collider.vertices.push_back(terrain.Corner(column, row));
    }
    Triangulate(terrain.columns(), terrain.rows(), [&](int a, int b, int c) {
        collider.indices.insert(collider.indices.end(), {a, b, c});
    });
}

void AddHorizon(Scenery& scenery, const Terrain& terrain, int seed) {
    MeshBuilder builder;
    for (float beyond : kHorizonRings) {
        // Distant rings shift toward blue, like haze.
        const Color distance = Lerp(kWhite, Color{0.62f, 0.76f, 1}, SmoothStep(600, 1700, beyond));
        // One vertex more than there are sectors: the last repeats the first in place but closes
        // the grid's row.
        for (int sector = 0; sector <= kHorizonSectors; ++sector) {
            const Vec3 point = HorizonPoint(terrain, sector, beyond, seed);
            builder.Add({.position = point, .uv = OnMap(point) / kFieldPatternSize, .color = distance});
        }
    }
    Triangulate(kHorizonSectors, int(std::size(kHorizonRings)) - 1, builder);
    builder.SmoothNormals();
    PlaceMesh(scenery, builder, {.mainTexture = Texture::Load("scenery/fields")});

    RandomSource random(seed);
    const PropKind& grove = PropKind::Named("grove");
    // These rings lie from 70 to 950 units out; the hills beyond stay bare.
    for (int ring = 1; ring < 7; ++ring) {
        for (int sector = 0; sector < kHorizonSectors; ++sector) {
            const Vec3 from = HorizonPoint(terrain, sector, kHorizonRings[ring], seed);
            const Vec3 to = HorizonPoint(terrain, sector + 1, kHorizonRings[ring], seed);
            const float size = ring == 1 ? 1 : 0.8f;
            // The step is 0.6 of a grove's width and the smallest grove is scaled to 0.75, so
            // neighbours overlap into a continuous wood.
            for (float along = 0; along < Distance(from, to); along += grove.size.x * size * 0.6f) {
                const Vec3 at = MoveTowards(from, to, along);
                // The lower threshold on the first ring makes its woods denser. Skipped spots draw
                // no random numbers, so changing a threshold also changes the groves that follow.
                if (Noise(OnMap(at), 520, seed + ring) < (ring == 1 ? -0.15f : 0.3f)) continue;
                // Groves face the terrain, and about half are turned back to front for variety.
                const float yaw = YawOf(terrain.area().centre() - OnMap(at)) + (random.Value() < 0.5f ? 180.f : 0.f);
                scenery.Place(grove.prop, Compose(at, Euler(0, yaw, 0), Vec3(size * random.Range(0.75f, 1.15f))));
            }
        }
    }
}

void AddWater(Scenery& scenery, const Terrain& terrain, const Path& outline, float level) {
    const Rect bounds = BoundsOf(outline);
    // Rounded up, so cells are never larger than 14: a pond of 100 by 30 gets 8 by 3 cells of 12.5
    // by 10. The outline needs both width and depth, as these counts are divided by below.
    const glm::ivec2 cells(glm::ceil(bounds.size / kWaterCell));
    MeshBuilder builder;
    std::vector<bool> wet;
    for (int row = 0; row <= cells.y; ++row) {
        for (int column = 0; column <= cells.x; ++column) {
            const Vec2 at = bounds.min + bounds.size * Vec2(column, row) / Vec2(cells);
            const float depth = level - terrain.HeightAt(at);
            // Corners up to 0.3 above the water still count as wet, which carries the sheet into
            // the bank.
            wet.push_back(depth > -0.3f && Encloses(outline, at));
            // Shallows are more transparent: a depth of 0.9 gives an alpha of 0.725.
            builder.Add({.position = {at.x, level, at.y}, .color = kWhite.WithAlpha(Lerp(0.45f, 1.f, depth / 1.8f))});
        }
    }
    Triangulate(cells.x, cells.y, [&](int a, int b, int c) {
        // One wet corner is enough, so the sheet overshoots the shore and the rising ground hides
        // its edge.
        if (wet[a] || wet[b] || wet[c]) builder.Triangle(a, b, c);
    });
    PlaceMesh(scenery, builder,
              {.color = Color::Hex(0x3c9ab4, 0.92f), .shading = Shading::water, .alpha = Alpha::blend});
}

}  // namespace Kestrune
