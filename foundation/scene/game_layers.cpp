/*
 * Turns layer names into bit masks and tests layers against them. The values sit in one
 * function-local static, filled from the engine's layer names when a getter or the setter first
 * runs, and kept from then on. Two of them are plain indices rather than masks, and only the
 * collider button mask can be replaced afterwards.
 */
#include "foundation/scene/game_layers.h"

#include <cstdint>

#include "engine/physics/layer_mask.h"

namespace kitchen {
namespace {

int Bit(int layer) {
    // In C++ the remainder takes the sign of the left operand, so 32 is added and the result
    // reduced again: -1 gives -1, then 31, and stays 31; 35 gives 3, then 35, then 3.
    const int index = ((layer % 32) + 32) % 32;
    // The shift is done unsigned so that reaching bit 31 does not overflow; as an int that mask is
    // negative.
    return static_cast<int>(static_cast<uint32_t>(1) << index);
}

int MaskOf(const char* name) {
    return Bit(engine::LayerMask::NameToLayer(name));
}

struct Masks {
    int staticLayer = MaskOf(GameLayers::STATIC);
    int dynamicLayer = MaskOf(GameLayers::DYNAMIC);
    int ballLayer = MaskOf(GameLayers::BALL);
    int ignoreRaycast = MaskOf(GameLayers::IGNORE_RAYCAST);
    int vehicleLayer = MaskOf(GameLayers::VEHICLE);
    int groundLayer = MaskOf(GameLayers::GROUND);
    int obstacleLayer = MaskOf(GameLayers::OBSTACLE);
    int cuttableForwardLayer = MaskOf(GameLayers::CUTTABLE_FORWEARD);
    int cuttableBackwardLayer = MaskOf(GameLayers::CUTTABLE_BACKWARD);
    int fryingPlaneObjectsLayer = MaskOf(GameLayers::FRYING_PLANE_OBJECTS);
    // Bypasses Bit, so an undefined name stays -1 here. It must not be mixed with masks: index 9
    // read as a mask would mean layers 0 and 3.
    int fryingPlaneObjectsRealLayer = engine::LayerMask::NameToLayer(GameLayers::FRYING_PLANE_OBJECTS);
    int fryingPlaneLayer = MaskOf(GameLayers::FRYING_PLANE);
    int plateLayer = MaskOf(GameLayers::PLATE);
    int plateObjectsLayer = MaskOf(GameLayers::PLATE_OBJECTS);
    int plateObjectsRealLayer = engine::LayerMask::NameToLayer(GameLayers::PLATE_OBJECTS);
    int deadlyLayer = MaskOf(GameLayers::DEADLY);
    int gatesLayer = MaskOf(GameLayers::GATES);
    int holeGround = MaskOf(GameLayers::HOLE_GROUND);
    int avoidGround = MaskOf(GameLayers::AVOID_GROUND);
    int vehicleColliderEnvironmentsLayer = MaskOf(GameLayers::VEHICLE_COLLIDER_ENVIRONMENTS);
    int wallLayer = MaskOf(GameLayers::WALL);
    int containerLayer = MaskOf(GameLayers::CONTAINER);
    int colliderButtonLayer = MaskOf(GameLayers::ColliderButton);
};

Masks& M() {
    // Built on the first call rather than at program start, so the names are looked up only once
    // something asks for a layer.
    static Masks masks;
    return masks;
}

}  // namespace

int GameLayers::StaticLayer() {
    return M().staticLayer;
}
int GameLayers::DynamicLayer() {
    return M().dynamicLayer;
}
int GameLayers::BallLayer() {
    return M().ballLayer;
}
int GameLayers::IgnoreRaycast() {
    return M().ignoreRaycast;
}
int GameLayers::VehicleLayer() {
    return M().vehicleLayer;
}
int GameLayers::GroundLayer() {
    return M().groundLayer;
}
int GameLayers::ObstacleLayer() {
    return M().obstacleLayer;
}
int GameLayers::CuttableForwardLayer() {
    return M().cuttableForwardLayer;
}
int GameLayers::CuttableBackwardLayer() {
    return M().cuttableBackwardLayer;
}
int GameLayers::FryingPlaneObjectsLayer() {
    return M().fryingPlaneObjectsLayer;
}
int GameLayers::FryingPlaneObjectsRealLayer() {
    return M().fryingPlaneObjectsRealLayer;
}
int GameLayers::FryingPlaneLayer() {
    return M().fryingPlaneLayer;
}
int GameLayers::PlateLayer() {
    return M().plateLayer;
}
int GameLayers::PlateObjectsLayer() {
    return M().plateObjectsLayer;
}
int GameLayers::PlateObjectsRealLayer() {
    return M().plateObjectsRealLayer;
}
int GameLayers::DeadlyLayer() {
    return M().deadlyLayer;
}
int GameLayers::GatesLayer() {
    return M().gatesLayer;
}
int GameLayers::HoleGround() {
    return M().holeGround;
}
int GameLayers::AvoidGround() {
    return M().avoidGround;
}
int GameLayers::VehicleColliderEnvironmentsLayer() {
    return M().vehicleColliderEnvironmentsLayer;
}
int GameLayers::WallLayer() {
    return M().wallLayer;
}
int GameLayers::ContainerLayer() {
    return M().containerLayer;
}
int GameLayers::ColliderButtonLayer() {
    return M().colliderButtonLayer;
}
void GameLayers::SetColliderButtonLayer(int mask) {
    // Expects a finished mask, not an index: layer 4 is passed as 16. If this is the first use,
    // M() computes all the values before this one is overwritten, so the lookup cannot replace it
    // later.
    M().colliderButtonLayer = mask;
}

bool GameLayers::CheckLayer(int layer, int mask) {
    // Compared with 0 for inequality, as a match on bit 31 is negative. Mask 8 matches layer 3,
    // and also 35, which wraps to 3.
    return (mask & Bit(layer)) != 0;
}

}  // namespace kitchen
