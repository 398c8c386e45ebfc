/*
 * Tests how cuttable objects are registered, split, refused and cleaned up, including mass, size
 * limits, effects and a pie with toppings. A cutting test builds an ingredient with the fixture,
 * runs two frames, because an object cannot be cut in the frame it was made or started, and then
 * cuts it by a plane. Pieces come back in a fixed order, first the one on the side the normal
 * points to, and are registered like any new ingredient. The cut object counts as cut at once and
 * is gone from the registry after the next frame.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game/game_manager.h"
#include "engine/physics/physics.h"
#include "foundation/pools/pool_manager.h"
#include "stations/cooking/grill/grillable.h"
#include "stations/ingredients/cuttables/cuttable_pie.h"
#include "tests/stations/ingredients/cuttables/cuttable_fixture.h"

namespace kitchen {
namespace {

using engine::MeshShapes;
using engine::Vector3;
using testing::CuttableTest;

// Holds just a grill power, so a test can see whether the value on the cut object reaches each
// piece.
class Roast : public Grillable {
protected:
    // A double with no renderer to colour: it keeps itself.
    void Awake() override {}

public:
    float power = 0.0f;
    float CurrentGrillPower() const override { return power; }
    void SetGrill(float value) override { power = value; }
};

bool Listed(Cuttable* c) {
    const auto& list = CuttablesController::Cuttables();
    return std::find(list.begin(), list.end(), c) != list.end();
}

TEST_F(CuttableTest, RegistryAndEventsFollowTheLifetime) {
    std::vector<Cuttable*> created, destroyed, removed;
    // The events are static and the handlers hold references to this test's vectors, so they are
    // removed at the end; otherwise later tests would write to dead vectors.
    const auto onCreate = Cuttable::OnCreateEvent().Add([&](Cuttable* c) { created.push_back(c); });
    const auto onDestroy = Cuttable::OnDestroyEvent().Add([&](Cuttable* c) { destroyed.push_back(c); });
    const auto onRemove = CuttablesController::OnRemove().Add([&](Cuttable* c) { removed.push_back(c); });

    Cuttable* tomato = MakeIngredient(MeshShapes::Box(Vector3(1.0f)));
    EXPECT_EQ(created, std::vector<Cuttable*>{tomato});
    EXPECT_TRUE(Listed(tomato));
    CuttablesController::Register(tomato);
    EXPECT_EQ(CuttablesController::Cuttables().size(), 1u) << "registering twice keeps one entry";

    engine::Destroy(tomato->GetGameObject());
    engine::Engine::Step();
    EXPECT_FALSE(Listed(tomato));
    EXPECT_EQ(removed.size(), 1u);
    EXPECT_EQ(destroyed.size(), 1u);
    CuttablesController::Unregister(tomato);
    EXPECT_EQ(removed.size(), 1u) << "an absent object raises nothing";

    MakeIngredient(MeshShapes::Box(Vector3(1.0f)));
    // Initialize here and Clear below drop entries whose objects still live, so a listener to
    // OnRemove does not hear of a wholesale reset.
    CuttablesController::Initialize();
    EXPECT_TRUE(CuttablesController::Cuttables().empty());
    MakeIngredient(MeshShapes::Box(Vector3(1.0f)));
    CuttablesController::Clear();
    EXPECT_TRUE(CuttablesController::Cuttables().empty());
    EXPECT_EQ(removed.size(), 1u) << "Initialize and Clear raise no removal";
    Cuttable::OnCreateEvent().Remove(onCreate);
    Cuttable::OnDestroyEvent().Remove(onDestroy);
    CuttablesController::OnRemove().Remove(onRemove);
}

TEST_F(CuttableTest, ACutGivesTwoPiecesThatKeepTheWholeIngredient) {
    Cuttable* carrot = MakeIngredient(MeshShapes::Box(Vector3(2.0f, 1.0f, 1.0f)), "Carrot");
    carrot->SetIngredientID(77);
    carrot->progressCutGrowCoefficient = 1.5f;
    auto* roast = carrot->GetGameObject()->AddComponent<Roast>();
    roast->power = 0.6f;
    std::vector<Cuttable*> pieces;

    EXPECT_FALSE(Cut(carrot, Vector3(0.0f), Vector3(1, 0, 0), pieces)) << "not in the frame it was made";
    EXPECT_TRUE(pieces.empty());
    engine::Engine::Step();
    EXPECT_FALSE(Cut(carrot, Vector3(0.0f), Vector3(1, 0, 0), pieces)) << "nor in the frame it started";
    engine::Engine::Step();
    carrot->CachedRigidbody()->SetVelocity(Vector3(1.0f, 0.0f, 0.0f));
    // The 2 x 1 x 1 box is split through its middle, so each piece is a unit cube with volume 1
    // and its centre at x = 0.5 or -0.5.
    ASSERT_TRUE(Cut(carrot, Vector3(0.0f), Vector3(1, 0, 0), pieces));
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_FALSE(carrot->IsIntact());
    std::vector<Cuttable*> again;
    // This plane would still pass through the old box, so the refusal comes from the carrot being
    // cut already, not from a miss.
    EXPECT_FALSE(Cut(carrot, Vector3(0.5f, 0, 0), Vector3(1, 0, 0), again)) << "already cut this frame";
    EXPECT_TRUE(again.empty());

    for (Cuttable* piece : pieces) {
        EXPECT_TRUE(piece->IsPart());
        EXPECT_EQ(piece->IngredientID(), 77);
        EXPECT_FLOAT_EQ(piece->ProgressCutGrowCoefficient(), 1.5f);
        EXPECT_EQ(piece->IngredientType(), IngredientType::Tomato);
        EXPECT_TRUE(Listed(piece));
        EXPECT_FALSE(piece->CanBeCutted());
        EXPECT_FLOAT_EQ(piece->GetComponent<Roast>()->power, 0.6f);
        EXPECT_TRUE(piece->MeshRenderer()->IsEnabled());
        EXPECT_EQ(piece->MeshRenderer()->GetSharedMaterial(), material);
        EXPECT_NE(piece->MeshFilter()->GetSharedMesh(), carrot->MeshFilter()->GetSharedMesh());
        EXPECT_EQ(piece->CachedRigidbody()->GetVelocity(), Vector3(1.0f, 0.0f, 0.0f));
        EXPECT_FALSE(piece->Hull()->IsEmpty());
        EXPECT_NEAR(piece->Volume(), 1.0f, 1e-5f);
    }
    // The first piece lies where the normal points.
    EXPECT_GT(pieces[0]->Center().x, 0.4f);
    EXPECT_LT(pieces[1]->Center().x, -0.4f);

    engine::Engine::Step();
    EXPECT_FALSE(Listed(carrot));
    engine::Engine::Step();
    EXPECT_TRUE(pieces[0]->CanBeCutted()) << "a piece can be cut from the frame after it started";
    std::vector<Cuttable*> quarter;
    // The piece runs from x = 0 to 1, so the cut at 0.5 leaves two slices 0.5 thick, well over the
    // minimum size of 0.1.
    ASSERT_TRUE(Cut(pieces[0], Vector3(0.5f, 0, 0), Vector3(1, 0, 0), quarter));
    for (Cuttable* piece : quarter) EXPECT_EQ(piece->IngredientID(), 77) << "descendants keep the identity";
}

// The value first belongs to the piece toward negative x, because the test cuts with the normal
// (-1, 0, 0); second belongs to the other.
struct MassCase {
    const char* name;
    Vector3 size;
    float cutX;
    float mass;
    float minMass;
    float first, second;
};

class CuttableMass : public CuttableTest, public ::testing::WithParamInterface<MassCase> {};

TEST_P(CuttableMass, PiecesShareTheMassByBoxVolume) {
    const MassCase& c = GetParam();
    Cuttable* steak = MakeIngredient(MeshShapes::Box(c.size), "Steak");
    steak->minMass = c.minMass;
    steak->CachedRigidbody()->SetMass(c.mass);
    engine::Engine::Step(2);
    std::vector<Cuttable*> pieces;
    ASSERT_TRUE(Cut(steak, Vector3(c.cutX, 0, 0), Vector3(-1, 0, 0), pieces));
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_FLOAT_EQ(pieces[0]->CachedRigidbody()->GetMass(), c.first);
    EXPECT_FLOAT_EQ(pieces[1]->CachedRigidbody()->GetMass(), c.second);
}

// A box 4 long cut at -1 gives lengths 1 and 3, so a mass of 10 is shared as 10 * 1/4 = 2.5 and
// 7.5. With a mass of 2 the small share of 0.5 is lifted to the minimum of 1 while the large one
// keeps 1.5, so the pieces together can weigh more than the whole, 2.5 against 2.
INSTANTIATE_TEST_SUITE_P(Cases, CuttableMass,
                         ::testing::Values(MassCase{"EqualHalvesAtTheFloor", {2, 1, 1}, 0.0f, 2.0f, 1.0f, 1.0f, 1.0f},
                                           MassCase{"OneToThree", {4, 1, 1}, -1.0f, 10.0f, 1.0f, 2.5f, 7.5f},
                                           MassCase{"FloorLiftsTheSmallPiece", {4, 1, 1}, -1.0f, 2.0f, 1.0f, 1.0f, 1.5f},
                                           // Flat pieces have no box volume: equal shares, not NaN.
                                           MassCase{"NoVolumeSharesEqually", {4, 1, 0}, -1.0f, 10.0f, 1.0f, 5.0f, 5.0f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CuttableTest, RefusedCutsLeaveNothingButTheEffect) {
    // The fish spans x from -2 to 2, so a cut at 1.95 leaves a slice of 0.05, half the minimum
    // size.
    Cuttable* fish = MakeIngredient(MeshShapes::Box(Vector3(4.0f, 1.0f, 1.0f)), "Fish");
    engine::Engine::Step(2);
    const size_t meshes = engine::RuntimeAssets::LiveCount();
    std::vector<Cuttable*> pieces;

    // A sliver thinner than minSize (0.1) is refused as a whole.
    EXPECT_FALSE(Cut(fish, Vector3(1.95f, 0, 0), Vector3(1, 0, 0), pieces));
    EXPECT_TRUE(pieces.empty());
    EXPECT_TRUE(fish->IsIntact());
    engine::Engine::Step();
    EXPECT_EQ(engine::RuntimeAssets::LiveCount(), meshes) << "the meshes made for the check are gone";
    EXPECT_EQ(CuttablesController::Cuttables().size(), 1u);
    auto effects = PlayingEffects();
    ASSERT_EQ(effects.size(), 1u) << "a refused cut still shows the effect";
    EXPECT_NEAR(effects[0].x, 1.95f, 1e-4f);

    // A plane that misses plays it at the centre it reports.
    EXPECT_FALSE(Cut(fish, Vector3(0.0f, 3.0f, 0.0f), Vector3(0, 1, 0), pieces));
    effects = PlayingEffects();
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_NEAR(glm::length(effects[1] - Vector3(0.0f, 3.0f, 0.0f)), 0.0f, 1e-4f);

    // The effect goes back to its pool once it has died out.
    engine::Engine::RunFor(0.5);
    EXPECT_TRUE(PlayingEffects().empty());

    // A forced cut skips the size check.
    ASSERT_TRUE(Cut(fish, Vector3(1.95f, 0, 0), Vector3(1, 0, 0), pieces, true));
    EXPECT_EQ(pieces.size(), 2u);
}

TEST_F(CuttableTest, TheSizeCheckReadsTheLocalScale) {
    Cuttable* leek = MakeIngredient(MeshShapes::Box(Vector3(4.0f, 1.0f, 1.0f)), "Leek");
    // At half scale the end lies at 2 in local units but at 1 in the world, so the cut at local
    // 1.92 is placed at 0.96.
    leek->GetTransform()->SetLocalScale(Vector3(0.5f));
    engine::Engine::Step(2);
    std::vector<Cuttable*> pieces;
    // 0.08 local units from the end; minSize / scale x is 0.2.
    EXPECT_FALSE(Cut(leek, Vector3(0.5f * 1.92f, 0, 0), Vector3(1, 0, 0), pieces));
    // The limit becomes 0.03 / 0.5 = 0.06 local units, under the 0.08 left over, so the same cut
    // passes.
    leek->minSize = 0.03f;
    EXPECT_TRUE(Cut(leek, Vector3(0.5f * 1.92f, 0, 0), Vector3(1, 0, 0), pieces));
}

TEST_F(CuttableTest, ALegacyHullCutsOnlyWhenForced) {
    Cuttable* egg = MakeIngredient(MeshShapes::Ellipsoid(Vector3(1.0f), 12, 8), "Egg");
    // Type 1 is refused by an ordinary cut and accepted by a forced one. The refusal leaves the
    // egg whole, so both can be tried in the same frame.
    egg->internalHullType = 1;
    engine::Engine::Step(2);
    std::vector<Cuttable*> pieces;
    EXPECT_FALSE(Cut(egg, Vector3(0.0f), Vector3(0, 1, 0), pieces));
    EXPECT_TRUE(Cut(egg, Vector3(0.0f), Vector3(0, 1, 0), pieces, true));

    Cuttable* stone = MakeIngredient(MeshShapes::Box(Vector3(1.0f)), "Stone");
    stone->internalHullType = 5;
    engine::Engine::Step(2);
    EXPECT_FALSE(Cut(stone, Vector3(0.0f), Vector3(0, 1, 0), pieces, true)) << "no hull, no cut";
}

TEST_F(CuttableTest, WithoutAnEffectTheCutIsSilent) {
    Cuttable* onion = MakeIngredient(MeshShapes::Box(Vector3(1.0f)), "Onion");
    onion->cutEffect = nullptr;
    engine::Engine::Step(2);
    std::vector<Cuttable*> pieces;
    // The plane at y = 5 misses the unit box and the next one goes through its middle: both paths
    // have to cope with a null effect.
    EXPECT_FALSE(Cut(onion, Vector3(0.0f, 5.0f, 0.0f), Vector3(0, 1, 0), pieces));
    EXPECT_TRUE(Cut(onion, Vector3(0.0f), Vector3(0, 1, 0), pieces));
    EXPECT_FALSE(OstrelPoolManager::PoolManager::Instance()->HasTemplatePool(""));
    EXPECT_TRUE(PlayingEffects().empty());
}

TEST_F(CuttableTest, PieceMeshesDieWithTheirPieces) {
    Cuttable* potato = MakeIngredient(MeshShapes::Ellipsoid(Vector3(1.0f), 10, 8), "Potato");
    engine::Engine::Step(2);
    const size_t before = engine::RuntimeAssets::LiveCount();
    std::vector<Cuttable*> pieces, quarters;
    ASSERT_TRUE(Cut(potato, Vector3(0.0f), Vector3(0, 1, 0), pieces));
    engine::Engine::Step(2);
    ASSERT_TRUE(Cut(pieces[0], Vector3(0.0f), Vector3(1, 0, 0), quarters));
    engine::Engine::Step(2);
    // Of the first two pieces one was cut again, so its two quarters and the other half remain,
    // which makes three; the mesh of the piece that was cut went with it.
    EXPECT_EQ(engine::RuntimeAssets::LiveCount(), before + 3) << "one mesh per live piece";
    // Iterates over a copy, because objects leave the registry as they are destroyed, which would
    // change the list under the loop.
    for (Cuttable* c : std::vector<Cuttable*>(CuttablesController::Cuttables())) engine::Destroy(c->GetGameObject());
    engine::Engine::Step(2);
    EXPECT_EQ(engine::RuntimeAssets::LiveCount(), before);
}

TEST_F(CuttableTest, APieceIsAConvexBodyInThePhysicsWorld) {
    Cuttable* apple = MakeIngredient(MeshShapes::Ellipsoid(Vector3(0.5f), 16, 12), "Apple");
    engine::Engine::Step(2);
    std::vector<Cuttable*> pieces;
    // An off-centre, slanted plane gives two unequal pieces, so a collider kept from the whole
    // apple would not match both centres.
    ASSERT_TRUE(Cut(apple, Vector3(0.1f, 0, 0), Vector3(1, 0.2f, 0), pieces));
    engine::Engine::Step();
    for (Cuttable* piece : pieces) {
        const engine::Bounds bounds = piece->CachedCollider()->GetBounds();
        EXPECT_GT(bounds.extents.x, 0.05f) << "the collider is in the world";
        EXPECT_NEAR(glm::length(bounds.center - piece->Center()), 0.0f, 0.05f);
    }
}

TEST_F(CuttableTest, MaxCutsScaleWithTheGameMultiplier) {
    Cuttable* kiwi = MakeIngredient(MeshShapes::Box(Vector3(1.0f)), "Kiwi");
    kiwi->maxCuts = 3;
    // 3 * 1.5 = 4.5 becomes 5. The multiplier is static, so it goes back to 1 below, or later
    // tests would run with 1.5.
    GameManager::coeff = 1.5f;
    EXPECT_EQ(kiwi->MaxCuts(), 5);
    GameManager::coeff = 1.0f;
    EXPECT_EQ(kiwi->MaxCuts(), 3);
}

TEST_F(CuttableTest, VolumeIsTheScaledBoxOfTheFirstMesh) {
    Cuttable* cheese = MakeIngredient(MeshShapes::Box(Vector3(2.0f, 1.0f, 3.0f)), "Cheese");
    // The sides 2 * 0.5, 1 and 3 give a volume of 3. At full scale it would be 6, but the first
    // result is kept, so a later change of scale does not reach it.
    cheese->GetTransform()->SetLocalScale(Vector3(0.5f, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(cheese->Volume(), 3.0f);
    cheese->GetTransform()->SetLocalScale(Vector3(1.0f));
    EXPECT_FLOAT_EQ(cheese->Volume(), 3.0f) << "computed once";

    // Without a mesh there is no box to measure, and the volume falls back to 0.2.
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<Cuttable>();
    EXPECT_FLOAT_EQ(bare->Volume(), 0.2f);
}

TEST_F(CuttableTest, APieCutsItsOwnToppingsOnTheNextFrame) {
    auto* pie = MakeIngredient<CuttablePie>(MeshShapes::Box(Vector3(4.0f, 0.5f, 4.0f)), "Pie");
    Cuttable* across = MakeIngredient(MeshShapes::Box(Vector3(0.5f)), "Cherry", pie->GetTransform());
    // The pie is cut at x = 0. The cherry spans -0.25 to 0.25 and is split; the olive, from -1.75
    // to -1.25, lies wholly on the negative side.
    across->GetTransform()->SetLocalPosition(Vector3(0.0f, 0.5f, 0.0f));
    Cuttable* aside = MakeIngredient(MeshShapes::Box(Vector3(0.5f)), "Olive", pie->GetTransform());
    aside->GetTransform()->SetLocalPosition(Vector3(-1.5f, 0.5f, 0.0f));
    // Switched off beforehand, so the later check shows that the cut itself turns it on.
    across->CachedCollider()->SetEnabled(false);
    // Crosses the plane but lies beside the pie, not on it.
    Cuttable* stranger = MakeIngredient(MeshShapes::Box(Vector3(0.5f)), "Stranger");
    // Spans z from 2.75 to 3.25 while the pie ends at 2, and it is no child of the pie.
    stranger->GetTransform()->SetLocalPosition(Vector3(0.0f, 0.5f, 3.0f));
    engine::Engine::Step(2);

    std::vector<Cuttable*> halves;
    ASSERT_TRUE(Cut(pie, Vector3(0.0f), Vector3(1, 0, 0), halves));
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_FALSE(pie->IsIntact()) << "the pie counts as cut at once";
    // The toppings are dealt with in the next frame, so until then the pie has to refuse a second
    // cut.
    std::vector<Cuttable*> again;
    EXPECT_FALSE(Cut(pie, Vector3(0.5f, 0, 0), Vector3(1, 0, 0), again));
    for (Cuttable* half : halves) {
        EXPECT_EQ(half->GetComponentsInChildren<Cuttable>(true).size(), 1u) << "toppings are not copied";
    }
    EXPECT_TRUE(across->CachedCollider()->IsEnabled()) << "the toppings' colliders are switched on";

    engine::Engine::Step();
    EXPECT_FALSE(Listed(pie));
    EXPECT_FALSE(Listed(across));
    EXPECT_TRUE(Listed(stranger));
    EXPECT_TRUE(stranger->IsIntact()) << "only the pie's own toppings are cut";
    auto onHalf = [](Cuttable* half) {
        std::vector<Cuttable*> out;
        for (Cuttable* c : half->GetComponentsInChildren<Cuttable>(true))
            if (c != half) out.push_back(c);
        return out;
    };
    const auto plus = onHalf(halves[0]), minus = onHalf(halves[1]);
    ASSERT_EQ(plus.size(), 1u) << "one cherry piece on the positive half";
    ASSERT_EQ(minus.size(), 2u) << "the other cherry piece and the olive";
    EXPECT_TRUE(plus[0]->IsPart());
    EXPECT_GT(plus[0]->Center().x, 0.0f);
    EXPECT_FALSE(plus[0]->CachedCollider()->IsEnabled());
    // The olive is not rebuilt: the same object moves from the pie to the half it lies on and,
    // like the cherry piece, ends with its collider off.
    EXPECT_TRUE(std::find(minus.begin(), minus.end(), aside) != minus.end());
    EXPECT_FALSE(aside->CachedCollider()->IsEnabled());
}

}  // namespace
}  // namespace kitchen
