/*
 * Checks the table that maps layer names to bit positions 0 to 31 and the masks built from it: the
 * default names, lookups that fail, masks made from several names, and names changed at run time.
 * The table is static state shared by the tests here, so the fixture resets it after each one.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/util/log.h"

namespace kitchen::testing {
namespace {

using engine::LayerMask;

class LayerMaskTest : public ::testing::Test {
protected:
    // Without this the name a test gives layer 30 would still be there for the next one.
    void TearDown() override { LayerMask::ResetLayerNames(); }
};

TEST_F(LayerMaskTest, TheGamesLayerNamesAreThereByDefault) {
    const char* names[] = {"Game", "UI", "Trigger", "Static", "Dynamic", "Ball", "Ignore Raycast", "Vehicle",
                           "Ground", "Obstacle", "CuttableForward", "CuttableBackward", "FryingPlaneObjects",
                           "FryingPlane", "Plate", "PlateObjects", "Deadly", "Gates", "HoleGround",
                           "AvoidGroundObstacle", "VehicleColliderEnvironments", "Wall", "Container", "ColliderButton", "CakePan",
                           "FoodDecoration", "Preview"};
    std::vector<int> seen;
    for (const char* name : names) {
        const int layer = LayerMask::NameToLayer(name);
        ASSERT_GE(layer, 1) << name;
        ASSERT_LE(layer, 31) << name;
        EXPECT_EQ(LayerMask::LayerToName(layer), name);
        // Counted before this layer is pushed, so a non-zero count means two names share one
        // layer.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), layer), 0) << name;
        seen.push_back(layer);
    }
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
}

TEST_F(LayerMaskTest, UnknownNamesAndLayers) {
    EXPECT_EQ(LayerMask::NameToLayer("No Such Layer"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    // Layer 31 is in range but has no default name; -1 and 32 lie just outside.
    EXPECT_EQ(LayerMask::LayerToName(31), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
}

TEST_F(LayerMaskTest, MasksOfNames) {
    const int ground = LayerMask::NameToLayer("Ground");
    const int wall = LayerMask::NameToLayer("Wall");
    EXPECT_EQ(LayerMask::GetMask("Ground"), 1 << ground);
    // An unknown name adds no bit; its lookup gives -1, which cannot be used as a shift.
    EXPECT_EQ(LayerMask::GetMask("Ground", std::string("Wall"), "Unknown"), (1 << ground) | (1 << wall));
    EXPECT_EQ(LayerMask::GetMask(), 0);
    const LayerMask m = LayerMask::GetMask("Wall");
    EXPECT_EQ(static_cast<int>(m), 1 << wall);
    const int ignored = LayerMask::NameToLayer("Ignore Raycast");
    EXPECT_EQ(engine::Physics::DefaultRaycastLayers(), ~(1 << ignored));
}

TEST_F(LayerMaskTest, NamesCanBeSetAndCleared) {
    LayerMask::SetLayerName(30, "Sauce");
    EXPECT_EQ(LayerMask::NameToLayer("Sauce"), 30);
    // An empty name frees the layer, so the old name stops resolving.
    LayerMask::SetLayerName(30, "");
    EXPECT_EQ(LayerMask::NameToLayer("Sauce"), -1);
    engine::LogCapture cap;
    LayerMask::SetLayerName(32, "TooFar");
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(LayerMask::NameToLayer("TooFar"), -1);
}

}  // namespace
}  // namespace kitchen::testing
