// Cost of our hull split (both capped pieces of a closed mesh cut by a plane)
// against the same cut made by CGAL's polygon-mesh processing: clip with
// clip_volume on, once per side, so both give the same two closed pieces.
// Two spheres, of about 2,000 and 20,000 triangles, are each cut through
// their middle by a tilted plane. BM_MeshSplitAgainstCgal alternates the two
// and reports our time over CGAL's (the goal is 0.2 or less) and the pieces'
// volumes, which agree. Without CGAL only our split is measured.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/mesh/hull.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/render/mesh.h"

#ifdef KITCHEN_HAVE_CGAL
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/clip.h>
#include <CGAL/Polygon_mesh_processing/measure.h>
#include <CGAL/Polygon_mesh_processing/polygon_soup_to_polygon_mesh.h>
#include <CGAL/Polygon_mesh_processing/repair_polygon_soup.h>
#include <CGAL/Surface_mesh.h>
#endif

namespace {

using engine::Vector3;

// Slices and stacks of the two spheres: 2 x slices x (stacks - 1) triangles.
struct Size {
    int slices, stacks;
};
constexpr Size kSizes[] = {{32, 32}, {100, 101}};
const Vector3 kNormal = glm::normalize(Vector3(0.3f, 1.0f, -0.2f));

struct Sphere {
    std::vector<Vector3> positions;
    std::vector<int> triangles;
    std::shared_ptr<engine::Hull> hull;
};

Sphere MakeSphere(const Size& size) {
    engine::Mesh* mesh = engine::MeshShapes::Ellipsoid(Vector3(1.0f), size.slices, size.stacks);
    Sphere s{mesh->GetVertices(), mesh->GetTriangles(), engine::Hull::Build(*mesh, 0)};
    return s;
}

double Volume(const engine::Hull& hull) {
    engine::Mesh* mesh = hull.CreateMesh();
    const auto& v = mesh->GetVertices();
    const auto t = mesh->GetTriangles();
    double volume = 0.0;
    for (size_t i = 0; i + 2 < t.size(); i += 3)
        volume += glm::dot(v[size_t(t[i])], glm::cross(v[size_t(t[i + 1])], v[size_t(t[i + 2])])) / 6.0;
    engine::DestroyImmediate(mesh);
    return volume;
}

void BM_HullSplit(benchmark::State& state) {
    engine::Engine::Reset();
    const Sphere sphere = MakeSphere(kSizes[state.range(0)]);
    for (auto _ : state) {
        engine::HullSplit split = sphere.hull->Split(Vector3(0.0f), kNormal, true);
        benchmark::DoNotOptimize(split);
    }
    state.counters["triangles"] = static_cast<double>(sphere.triangles.size() / 3);
}
BENCHMARK(BM_HullSplit)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

#ifdef KITCHEN_HAVE_CGAL
using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using SurfaceMesh = CGAL::Surface_mesh<Kernel::Point_3>;
namespace PMP = CGAL::Polygon_mesh_processing;

// The same sphere for CGAL, its seams welded into one closed surface.
SurfaceMesh ToSurfaceMesh(const Sphere& sphere) {
    std::vector<Kernel::Point_3> points;
    for (const Vector3& p : sphere.positions) points.emplace_back(p.x, p.y, p.z);
    std::vector<std::vector<std::size_t>> polygons;
    for (size_t i = 0; i + 2 < sphere.triangles.size(); i += 3)
        polygons.push_back({size_t(sphere.triangles[i]), size_t(sphere.triangles[i + 1]),
                            size_t(sphere.triangles[i + 2])});
    PMP::merge_duplicate_points_in_polygon_soup(points, polygons);
    SurfaceMesh mesh;
    PMP::polygon_soup_to_polygon_mesh(points, polygons, mesh);
    return mesh;
}

Kernel::Plane_3 CgalPlane(const Vector3& normal) { return Kernel::Plane_3(normal.x, normal.y, normal.z, 0.0); }

struct Totals {
    double ours = 0.0, cgal = 0.0;
    double ourVolume = 0.0, cgalVolume = 0.0;
};
std::map<int, Totals> g_totals;

// One iteration: our split of the sphere, then CGAL's two clips of fresh
// copies (copying is not timed); the order swaps every iteration.
void BM_MeshSplitAgainstCgal(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    engine::Engine::Reset();
    const int index = static_cast<int>(state.range(0));
    const Sphere sphere = MakeSphere(kSizes[index]);
    const SurfaceMesh source = ToSurfaceMesh(sphere);
    Totals& totals = g_totals[index];
    double ours = 0.0, cgal = 0.0;
    bool oursFirst = true;
    for (auto _ : state) {
        SurfaceMesh below = source, above = source;
        auto runOurs = [&] {
            const auto t0 = Clock::now();
            engine::HullSplit split = sphere.hull->Split(Vector3(0.0f), kNormal, true);
            ours += std::chrono::duration<double>(Clock::now() - t0).count();
            benchmark::DoNotOptimize(split);
            totals.ourVolume = Volume(*split.a) + Volume(*split.b);
        };
        auto runCgal = [&] {
            const auto t0 = Clock::now();
            PMP::clip(below, CgalPlane(kNormal), CGAL::parameters::clip_volume(true));
            PMP::clip(above, CgalPlane(-kNormal), CGAL::parameters::clip_volume(true));
            cgal += std::chrono::duration<double>(Clock::now() - t0).count();
        };
        if (oursFirst) {
            runOurs();
            runCgal();
        } else {
            runCgal();
            runOurs();
        }
        oursFirst = !oursFirst;
        totals.cgalVolume = CGAL::to_double(PMP::volume(below)) + CGAL::to_double(PMP::volume(above));
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_us"] = ours / n * 1e6;
    state.counters["cgal_us"] = cgal / n * 1e6;
    state.counters["ratio"] = ours / cgal;
    state.counters["triangles"] = static_cast<double>(sphere.triangles.size() / 3);
    totals.ours += ours;
    totals.cgal += cgal;
}
BENCHMARK(BM_MeshSplitAgainstCgal)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0);
#endif

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
#ifdef KITCHEN_HAVE_CGAL
    for (const auto& [index, t] : g_totals) {
        if (t.cgal <= 0.0) continue;
        const double ratio = t.ours / t.cgal;
        const int triangles = 2 * kSizes[index].slices * (kSizes[index].stacks - 1);
        std::printf("mesh split vs CGAL clip, %d triangles: ratio %.3f (goal 0.2)%s; volumes %.5f and %.5f\n",
                    triangles, ratio, ratio <= 0.2 ? "" : " MISSED", t.ourVolume, t.cgalVolume);
    }
#else
    std::printf("CGAL was not found when this was built: the comparison was skipped\n");
#endif
    return 0;
}
