// The collision hull of a cut piece: our hull shape against the physics
// library's own hull shrunk by the same margin, on a tomato's half and on a
// wedge of it, alternated in one run. Reports the ratio of their times and
// the points each leaves to the narrow phase, whose every contact test walks
// them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include <LinearMath/btConvexHullComputer.h>

#include "engine/core/game_object.h"
#include "engine/mesh/hull.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/physics/hull_shape.h"
#include "engine/render/mesh.h"

namespace {

using engine::Vector3;
using Clock = std::chrono::steady_clock;

struct Piece {
    engine::PhysicsMeshData data;
    engine::detail::ScaledShape scaled;
};

// A tomato as the ingredient templates make it, cut once or twice.
Piece MakePiece(int cuts) {
    engine::Mesh* whole = engine::MeshShapes::Ellipsoid({0.5f, 0.42f, 0.5f}, 12, 8);
    std::shared_ptr<engine::Hull> hull = engine::Hull::Build(*whole, 0);
    engine::DestroyImmediate(whole);
    hull = hull->Split({0.0f, 0.05f, 0.0f}, {0.0f, 1.0f, 0.0f}, true).a;
    if (cuts > 1) hull = hull->Split({0.0f, 0.0f, 0.0f}, {1.0f, 0.1f, 0.3f}, true).a;
    engine::Mesh* mesh = hull->CreateMesh();
    Piece piece;
    piece.data.vertices = mesh->GetVertices();
    piece.data.triangles = mesh->GetTriangles();
    engine::DestroyImmediate(mesh);
    engine::detail::ShapeDesc desc;
    desc.kind = engine::detail::ShapeDesc::Kind::ConvexMesh;
    desc.mesh = std::make_shared<const engine::PhysicsMeshData>(piece.data);
    piece.scaled = engine::detail::ScaleShape(desc, Vector3(0.5f));
    return piece;
}

void BM_HullShapeAgainstShrunkHull(benchmark::State& state) {
    const Piece piece = MakePiece(static_cast<int>(state.range(0)));
    std::vector<Vector3> scaled;
    for (const Vector3& v : piece.data.vertices) scaled.push_back(v * piece.scaled.scale);
    double ours = 0.0, theirs = 0.0;
    size_t ourPoints = 0, theirPoints = 0;
    for (auto _ : state) {
        // Forget the hull made last time round, so that each is made anew.
        engine::detail::ShuffleHullPoints(0);
        const auto a = Clock::now();
        const engine::detail::HullShape made = engine::detail::MakeHullShape(piece.data, piece.scaled);
        const auto b = Clock::now();
        btConvexHullComputer shrunk;
        shrunk.compute(&scaled[0].x, sizeof(Vector3), static_cast<int>(scaled.size()), made.margin, 0.25f);
        const auto c = Clock::now();
        benchmark::DoNotOptimize(made.points.data());
        benchmark::DoNotOptimize(shrunk.vertices.size());
        ours += std::chrono::duration<double>(b - a).count();
        theirs += std::chrono::duration<double>(c - b).count();
        ourPoints = made.points.size();
        theirPoints = static_cast<size_t>(shrunk.vertices.size());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_us"] = ours / n * 1e6;
    state.counters["shrunk_us"] = theirs / n * 1e6;
    state.counters["ratio"] = theirs > 0.0 ? ours / theirs : 0.0;
    state.counters["points"] = static_cast<double>(ourPoints);
    state.counters["shrunk_points"] = static_cast<double>(theirPoints);
}
BENCHMARK(BM_HullShapeAgainstShrunkHull)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
