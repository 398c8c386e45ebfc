/*
 * Checks how a fridge page divides into cells, how pages stand in a row and scroll, and how one
 * compartment hands out ingredients and takes them back. The layout tests build a page with a
 * chosen grid, initialise it from placement data and then recover each compartment's cell from its
 * position, so the expected results read as plain lists of kind and cell. The paging and
 * compartment tests build their objects directly and set the fields they depend on before the call
 * under test. The list of live cuttables is static and shared, so the test that counts it clears
 * it first.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/util/random.h"
#include "stations/ingredients/fridge/fridge_new.h"
#include "tests/stations/ingredients/fridge/fridge_fixture.h"
#include "tests/support/vector_near.h"

namespace kitchen {
namespace {

using engine::Vector3;
using IT = IngredientType;
using Cell = std::pair<int, int>;

class FridgeLayoutTest : public testing::FridgeStageTest {
protected:
    // A page of the game's template with another grid.
    FridgeCell* Page(int byX, int byZ) {
        FridgeCell* page = engine::Instantiate<FridgeCell>(engine::Assets::Load<FridgeCell>(content::kFridgeCellPath));
        page->cellsCountByX = byX;
        page->cellsCountByZ = byZ;
        // The area grows with the grid, so a cell stays 1 wide and 2 deep whatever the counts: 3
        // by 2 gives an area of 3 by 4. The expected cell centres rest on this.
        page->containersAreaSizeByX = 1.0f * float(byX);
        page->containersAreaSizeByZ = 2.0f * float(byZ);
        return page;
    }
    // The cell each compartment stands on, in creation order.
    static std::vector<std::pair<IT, Cell>> Layout(FridgeCell* page) {
        std::vector<std::pair<IT, Cell>> out;
        for (BaseFridgeContainer* c : page->AllContainers()) {
            const Vector3 p = c->GetTransform()->GetLocalPosition();
            // This value remains when a compartment stands on no cell centre, so a misplaced one
            // fails the comparison instead of passing as some real cell. A compartment covering
            // several cells is reported by the one cell whose centre it stands on.
            Cell cell{-1, -1};
            for (int x = 0; x < page->cellsCountByX; ++x)
                for (int z = 0; z < page->cellsCountByZ; ++z)
                    if (glm::length(page->GetContainerLocalPosition(x, z) - p) < 1e-4f) cell = {x, z};
            // The cast is unchecked, so this works only for pages whose compartments are all
            // FridgeContainer objects.
            out.emplace_back(static_cast<FridgeContainer*>(c)->IngredientType(), cell);
        }
        return out;
    }
};

// The comparison covers order as well as position: placed compartments come first, in the order of
// the data, then the fillers with x as the outer loop and z as the inner one.
TEST_F(FridgeLayoutTest, PlacedCompartmentsTakeTheirCellsAndFillersTheRestInGridOrder) {
    struct Case {
        const char* name;
        std::vector<FridgeContainerData> placed;
        std::vector<std::pair<IT, Cell>> expected;
    };
    // In the first case the tomato covers (0, 0) and (1, 0), which leaves four of the six cells to
    // fillers. In the second the tomato asks for three cells but gets no compartment, so only the
    // onion's (2, 1) is taken and five fillers follow.
    const Case cases[] = {
        {"a wide compartment covers two cells",
         {{FridgeContainerKind(IT::Tomato, {2, 1}), 0, 0}},
         {{IT::Tomato, {0, 0}}, {IT::None, {0, 1}}, {IT::None, {1, 1}}, {IT::None, {2, 0}}, {IT::None, {2, 1}}}},
        {"a kind without a resource entry leaves its cells to fillers",
         {{FridgeContainerKind(IT::Tomato, {3, 1}), 0, 0}, {FridgeContainerKind(IT::Onion, {1, 1}), 2, 1}},
         {{IT::Onion, {2, 1}}, {IT::None, {0, 0}}, {IT::None, {0, 1}}, {IT::None, {1, 0}}, {IT::None, {1, 1}},
          {IT::None, {2, 0}}}},
        {"no placement: every cell gets a filler",
         {},
         {{IT::None, {0, 0}}, {IT::None, {0, 1}}, {IT::None, {1, 0}}, {IT::None, {1, 1}}, {IT::None, {2, 0}},
          {IT::None, {2, 1}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own page, so compartments made for an earlier case cannot appear in
        // this layout.
        FridgeCell* page = Page(3, 2);
        page->Initialize(FridgeData(FridgeViewType::Default, c.placed));
        EXPECT_EQ(Layout(page), c.expected);
    }
}

TEST_F(FridgeLayoutTest, CellCentresRunFromTheBackRowAndCoversFollowTheirKind) {
    FridgeCell* page = Page(3, 2);
    // Width 1 per cell, depth 2: cell z = 0 lies at the largest local z.
    EXPECT_TRUE(testing::Near(page->GetContainerLocalPosition(0, 0), Vector3(-1.0f, 0.0f, 1.0f), 1e-5f));
    // The grid is centred on the page: three columns put the centres at x = -1, 0 and 1, and two
    // rows of depth 2 put them at z = 1 and -1.
    EXPECT_TRUE(testing::Near(page->GetContainerLocalPosition(2, 1), Vector3(1.0f, 0.0f, -1.0f), 1e-5f));

    // A placement of kind None is still a placed compartment, unlike the fillers the page adds
    // itself. The two start with their covers in different states, which is what the checks below
    // tell apart.
    page->Initialize(FridgeData(FridgeViewType::Pirate, {{FridgeContainerKind(IT::None, {1, 1}), 0, 0},
                                                         {FridgeContainerKind(IT::Onion, {1, 1}), 1, 0}}));
    const auto all = page->AllContainers();
    // The two placed compartments come first in creation order, so index 2 is the first filler.
    // The size is asserted because the indexing below would otherwise run past the end.
    ASSERT_GE(all.size(), 3u);
    auto cover = [](BaseFridgeContainer* c) {
        return static_cast<FridgeContainer*>(c)->coverAnimation->CurrentState();
    };
    EXPECT_EQ(cover(all[2]), MTweens::MTweenState::BeginState) << "a filler stands open at once";
    // The state is read before the step and judged after it, which shows that the cover changed
    // during that frame and not already in Initialize.
    const auto placedEmpty = cover(all[0]);
    Steps(1);
    EXPECT_NE(placedEmpty, MTweens::MTweenState::EndState);
    EXPECT_EQ(cover(all[0]), MTweens::MTweenState::EndState) << "a placed empty compartment is covered a frame later";
    EXPECT_NE(cover(all[1]), MTweens::MTweenState::EndState) << "a filled one keeps its cover";
    EXPECT_EQ(page->viewParent->Children().size(), 1u) << "the page's look is made once";
}

TEST_F(FridgeLayoutTest, PagesStandInARowAndSlideWithTheScroll) {
    struct Case {
        int pages;
        float scroll;
        float contentWidth;
        float contentX;
    };
    // The content width is the distance between the first and last page: three pages give 2 * 21.8
    // = 43.6, and a scroll of 0.5 moves the root left by half of that, 21.8. A single page has
    // width 0, so no scroll value moves it.
    const Case cases[] = {{3, 0.5f, 43.6f, -21.8f}, {3, 1.0f, 43.6f, -43.6f}, {1, 0.7f, 0.0f, 0.0f},
                          {0, 1.0f, -21.8f, 21.8f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pages);
        auto* fridge = engine::GameObject::Create("Fridge")->AddComponent<FridgeNew>();
        fridge->containersRoot = engine::GameObject::Create("Pages", fridge->GetTransform())->GetTransform();
        fridge->fridgeCellTemplate = engine::Assets::Load<FridgeCell>(content::kFridgeCellPath);
        // These must be set before Initialize, which places the pages: page i stands at x = 21.8 *
        // i.
        fridge->containersDistance = 21.8f;
        fridge->containersAreaSizeByZ = 21.8f;
        fridge->Initialize(std::vector<FridgeData>(size_t(c.pages)), nullptr);
        const auto cells = fridge->CreatedCells();
        ASSERT_EQ(cells.size(), size_t(c.pages));
        for (size_t i = 0; i < cells.size(); ++i)
            EXPECT_TRUE(testing::Near(cells[i]->GetTransform()->GetLocalPosition(),
                                      Vector3(21.8f * float(i), 0.0f, -21.8f), 1e-4f));
        EXPECT_NEAR(fridge->ContentWidth(), c.contentWidth, 1e-4f);
        fridge->MoveContent(c.scroll);
        EXPECT_NEAR(fridge->containersRoot->GetLocalPosition().x, c.contentX, 1e-4f);
    }
}

TEST_F(FridgeLayoutTest, ACompartmentHandsOutItsIngredientsInOrderAndTakesThemBackToTheirPose) {
    auto* compartment = engine::Instantiate(
        engine::Assets::Load<engine::GameObject>(content::FridgeContainerPath(FridgeContainerKind(IT::Onion, {1, 1}))));
    auto* container = compartment->GetComponent<FridgeContainer>();
    ASSERT_EQ(container->Ingredients().size(), 3u);
    // The fixed target of 90 with an offset of 20 puts y between 70 and 110. The offsets for x and
    // z are 0, so those angles must come out exactly 0.
    container->ingredientTargetRotationOffset = Vector3(0.0f, 20.0f, 0.0f);
    container->overrideTargetRotation = true;
    container->ingredientTargetRotation = Vector3(0.0f, 90.0f, 0.0f);
    Cuttable* first = container->Ingredients()[0].Get();
    // The pose is noted while the ingredient is still in its compartment, because taking it out
    // gives it another parent.
    const Vector3 firstPose = first->GetTransform()->GetLocalPosition();
    auto* parent = engine::GameObject::Create("Level")->GetTransform();
    // Clearing after the compartment is built means the counts below include only what this test
    // takes out.
    CuttablesController::Clear();

    std::vector<Cuttable*> taken;
    Cuttable* ingredient = nullptr;
    Vector3 rotation;
    // The call that finds the compartment empty ends the loop, and it also sets the out-parameter
    // to null, as checked after the loop.
    while (container->TrySpawnIngredient(parent, ingredient, rotation)) {
        taken.push_back(ingredient);
        EXPECT_EQ(ingredient->GetTransform()->GetParent(), parent);
        EXPECT_GE(rotation.y, 70.0f);
        EXPECT_LE(rotation.y, 110.0f);
        EXPECT_EQ(rotation.x, 0.0f);
        EXPECT_EQ(rotation.z, 0.0f);
    }
    EXPECT_EQ(taken.size(), 3u);
    EXPECT_EQ(ingredient, nullptr) << "an empty compartment gives nothing";
    EXPECT_EQ(CuttablesController::Cuttables().size(), 3u) << "what is taken out counts as live";

    // The ingredient is moved away first, so finding it at its old pose proves that the return
    // restored it.
    first->GetTransform()->SetLocalPosition(Vector3(9.0f));
    container->ReturnIngredient(first);
    EXPECT_EQ(first->GetTransform()->GetParent(), compartment->GetTransform());
    EXPECT_TRUE(testing::Near(first->GetTransform()->GetLocalPosition(), firstPose, 1e-5f));
    EXPECT_EQ(CuttablesController::Cuttables().size(), 2u);
    ASSERT_TRUE(container->TrySpawnIngredient(parent, ingredient, rotation));
    EXPECT_EQ(ingredient, first) << "the returned first ingredient is the first available again";

    auto* strangerObject = engine::GameObject::Create("Stranger");
    ASSERT_TRUE(content::BuildIngredientObject(*strangerObject, IT::Kiwi));
    Cuttable* stranger = strangerObject->GetComponent<Cuttable>();
    // This ingredient did not come from the compartment, so returning it must change nothing: it
    // is not adopted and stays without a parent.
    container->ReturnIngredient(stranger);
    EXPECT_FALSE(container->IsParentFor(stranger));
    EXPECT_EQ(stranger->GetTransform()->GetParent(), nullptr);
}

}  // namespace
}  // namespace kitchen
