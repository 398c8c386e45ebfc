#pragma once

namespace kitchen {

// The game's physics layer names and a mask per layer: 1 shifted left by the
// layer's index (taken modulo 32, so a name the engine does not define,
// index -1, gives bit 31). Computed once, on first use.
struct GameLayers {
    GameLayers() = delete;

    static constexpr const char* GAME = "Game";
    static constexpr const char* UI = "UI";
    static constexpr const char* TRIGGER = "Trigger";
    static constexpr const char* STATIC = "Static";
    static constexpr const char* DYNAMIC = "Dynamic";
    static constexpr const char* BALL = "Ball";
    static constexpr const char* IGNORE_RAYCAST = "Ignore Raycast";
    static constexpr const char* VEHICLE = "Vehicle";
    static constexpr const char* GROUND = "Ground";
    static constexpr const char* OBSTACLE = "Obstacle";
    static constexpr const char* CUTTABLE_FORWEARD = "CuttableForward";
    static constexpr const char* CUTTABLE_BACKWARD = "CuttableBackward";
    static constexpr const char* FRYING_PLANE_OBJECTS = "FryingPlaneObjects";
    static constexpr const char* FRYING_PLANE = "FryingPlane";
    static constexpr const char* PLATE = "Plate";
    static constexpr const char* PLATE_OBJECTS = "PlateObjects";
    static constexpr const char* DEADLY = "Deadly";
    static constexpr const char* GATES = "Gates";
    static constexpr const char* HOLE_GROUND = "HoleGround";
    static constexpr const char* AVOID_GROUND = "AvoidGroundObstacle";
    static constexpr const char* VEHICLE_COLLIDER_ENVIRONMENTS = "VehicleColliderEnvironments";
    static constexpr const char* WALL = "Wall";
    static constexpr const char* CONTAINER = "Container";
    static constexpr const char* ColliderButton = "ColliderButton";
    // What the dough bag pipes onto: the pie pan's floor and the dough already in it.
    static constexpr const char* CAKE_PAN = "CakePan";
    // The dish's surface that a sauce bottle's nozzle looks down at.
    static constexpr const char* FOOD_DECORATION = "FoodDecoration";
    // Small scenes drawn into a texture by a camera of their own.
    static constexpr const char* PREVIEW = "Preview";

    static int StaticLayer();
    static int DynamicLayer();
    static int BallLayer();
    static int IgnoreRaycast();
    static int VehicleLayer();
    static int GroundLayer();
    static int ObstacleLayer();
    static int CuttableForwardLayer();
    static int CuttableBackwardLayer();
    static int FryingPlaneObjectsLayer();
    // The plain layer index, not a mask.
    static int FryingPlaneObjectsRealLayer();
    static int FryingPlaneLayer();
    static int PlateLayer();
    static int PlateObjectsLayer();
    // The plain layer index, not a mask.
    static int PlateObjectsRealLayer();
    static int DeadlyLayer();
    static int GatesLayer();
    static int HoleGround();
    static int AvoidGround();
    static int VehicleColliderEnvironmentsLayer();
    static int WallLayer();
    static int ContainerLayer();
    static int ColliderButtonLayer();
    static void SetColliderButtonLayer(int mask);

    // Whether bit (layer index modulo 32) of the mask is set.
    static bool CheckLayer(int layer, int mask);
};

}  // namespace kitchen
