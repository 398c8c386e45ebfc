/*
 * Checks that each authored fridge page fits on the screen by projecting the corners of its trays
 * through the camera. The test gathers layouts from the recipe data, builds a level for each one
 * with and without the special compartment, and asks OutsideTheView for what falls outside. That
 * helper needs a built level, because it reads the stage's current cells and scrolls them. An
 * empty list means that the whole page is visible.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/kitchen_art.h"
#include "core/recipes/recipe_book.h"
#include "core/recipes/recipe_manager.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "stations/ingredients/fridge/fridge_new.h"
#include "tests/stations/ingredients/fridge/fridge_fixture.h"

namespace kitchen {
namespace {

using engine::Vector3;

// The fridge as the player sees it: through the game's own camera, at the
// pose the stage gives it, on a phone's portrait screen.
class FridgeViewTest : public testing::FridgeStageTest {
protected:
    // Only the field of view is copied from the game's camera to the one in use; the pose is left
    // to the stage. The projection would otherwise use a lens the player does not have.
    void SetUp() override {
        FridgeStageTest::SetUp();
        engine::Camera* game = content::CreateKitchenView()->GetComponentInChildren<engine::Camera>();
        ASSERT_NE(game, nullptr);
        camera->CurrentCamera()->fieldOfView = game->fieldOfView;
    }

    // The corners of each compartment's tray on the page, the page scrolled
    // into view, and of the special compartment's, that the camera does not
    // see whole (viewport 0..1 each way, in front of it).
    std::vector<std::string> OutsideTheView(int page) const {
        // The page must be a valid index into the created cells, as it is used below without a
        // check.
        FridgeNew* fridge = stage->GetFridgeNew();
        const auto cells = fridge->CreatedCells();
        // Scrolling takes a fraction from 0 to 1: page 1 of three gives 1 / 2 = 0.5. A lone page
        // uses 0, which avoids dividing by zero.
        fridge->MoveContent(cells.size() > 1 ? float(page) / float(cells.size() - 1) : 0.0f);
        std::vector<BaseFridgeContainer*> shown = cells[size_t(page)]->AllContainers();
        // The special compartment does not belong to a page, so it is added separately when there
        // is one.
        if (BaseFridgeContainer* special = stage->specialFridgeController->CurrentContainer()) shown.push_back(special);
        std::vector<std::string> outside;
        engine::Camera* view = camera->CurrentCamera();
        for (BaseFridgeContainer* c : shown) {
            engine::Transform* tray = c->GetTransform()->Find("Tray");
            const auto* filter = tray ? tray->GetGameObject()->GetComponent<engine::MeshFilter>() : nullptr;
            // A compartment without a measurable tray is reported as a failure; skipping it
            // silently would let a broken template pass.
            if (!filter || !filter->GetSharedMesh()) {
                outside.push_back(c->GetGameObject()->GetName() + " has no tray");
                continue;
            }
            const engine::Bounds b = filter->GetSharedMesh()->GetBounds();
            for (float x : {-1.0f, 1.0f})
                for (float z : {-1.0f, 1.0f}) {
                    // The mesh bounds are in the tray's local space, so each corner is converted
                    // to world space. Fixing y at +1 picks the four corners of the top face: with
                    // x and z at -1 that is the centre plus (-ex, ey, -ez).
                    const Vector3 corner = tray->TransformPoint(b.center + b.extents * Vector3(x, 1.0f, z));
                    const Vector3 v = view->WorldToViewportPoint(corner);
                    // The depth test is needed because a point behind the camera can still project
                    // to coordinates between 0 and 1.
                    if (v.z <= 0.0f || v.x < 0.0f || v.x > 1.0f || v.y < 0.0f || v.y > 1.0f)
                        outside.push_back(c->GetGameObject()->GetName() + " at (" + std::to_string(v.x) + ", " +
                                          std::to_string(v.y) + ")");
                }
        }
        return outside;
    }
};

// Every page layout the game authors (the generator's layouts and the day
// events' pages), with and without the special compartment beside it.
TEST_F(FridgeViewTest, EveryCompartmentOfEveryAuthoredPageLiesInsideTheView) {
    struct Layout {
        std::string name;
        std::vector<FridgeContainerData> page;
    };
    std::vector<Layout> layouts;
    const auto& generated = RecipeManager::Instance()->FridgeData().createFridgePageDatas;
    for (size_t i = 0; i < generated.size(); ++i) {
        Layout layout{"generated layout " + std::to_string(i), {}};
        // Generated layouts carry only sizes and positions, so a tomato is put in each cell to
        // make real containers. Event pages already hold their containers and are used as they
        // are.
        for (const FridgeCellData& cell : generated[i].cells)
            layout.page.push_back({FridgeContainerKind(IngredientType::Tomato, {cell.size.x, cell.size.y}),
                                   cell.position.x, cell.position.y});
        layouts.push_back(layout);
    }
    for (const auto& event : RecipeBook::Instance()->fridgeEventInfos)
        layouts.push_back({"event " + EnumToString(event.eventType), event.fridgeContainerDatas});
    // Keeps the test from passing on missing data, where the loops below would have nothing to
    // check.
    ASSERT_GE(layouts.size(), 2u);
    for (bool special : {false, true}) {
        for (const Layout& layout : layouts) {
            SCOPED_TRACE(layout.name + (special ? " beside the special compartment" : ""));
            // The previous level is removed at once, so its compartments are gone before the next
            // are built. On the first pass there is none.
            if (level) engine::DestroyImmediate(level->GetGameObject());
            SpecialFridgeSettings* settings = SpecialFridgeSettings::Instance();
            // The settings are shared by the whole game, so they are written on each pass, before
            // BuildLevel decides whether to create the special compartment.
            settings->isFridgeAvailable = special;
            settings->requiredLevelNumber = 1;
            settings->fridgeTypes = {SpecialFridgeType::Crab};
            auto fridge = std::make_shared<FridgeRecipeStageNew>();
            fridge->currentLevelStageType = LevelStageType::Fridge;
            fridge->fridgeContainersDatas = {layout.page};
            BuildLevel(fridge, {{IngredientType::Tomato, true}}, {{5, 10}});
            // Confirms that the settings took effect; without this the "beside" cases could
            // quietly repeat the plain ones.
            ASSERT_EQ(stage->HasSpecialContainer(), special);
            // Comparing with an empty list, not testing for emptiness, makes a failure print the
            // offending compartments and their coordinates.
            EXPECT_EQ(OutsideTheView(0), std::vector<std::string>{});
        }
    }
}

}  // namespace
}  // namespace kitchen
