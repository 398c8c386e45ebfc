#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/recipes/ingredient_type.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/mesh/hull.h"
#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/assets/base_object.h"
#include "foundation/values/min_max.h"

namespace kitchen {

// An ingredient object, whole or a piece of one: a mesh with a collider and
// a rigid body that a plane can cut into two new pieces of the same kind.
// Registered with CuttablesController from waking until destruction; it can
// be cut from the frame after it started, while it is intact.
class Cuttable : public BaseObject {
public:
    // Authored.
    ::kitchen::IngredientType ingredientType = ::kitchen::IngredientType::None;
    engine::Vector3 targetLocalScale{1.0f};
    int maxCuts = 2;
    bool fillCut = true;
    // 0 the fast hull, 1 the legacy hull, anything else none.
    int internalHullType = 0;
    // Smallest piece thickness, in the object's scaled units.
    float minSize = 0.1f;
    float minMass = 1.0f;
    float progressCutGrowCoefficient = 1.0f;
    // Template of the effect played at a cut; its name keys the effect pool.
    engine::Ref<engine::GameObject> cutEffect;
    engine::Color liquidColor;
    float liquidTransparency = 0.0f;
    float liquidWeight = 1.0f;
    MinMaxVector3 skewerTargetOffset;
    MinMaxVector3 skewerTargetRotation;
    MinMaxVector3 skewerTargetScale{engine::Vector3(0.15f), engine::Vector3(0.15f)};

    ::kitchen::IngredientType IngredientType() const { return ingredientType; }
    const engine::Vector3& TargetLocalScale() const { return targetLocalScale; }
    const MinMaxVector3& SkewerTargetOffset() const { return skewerTargetOffset; }
    const MinMaxVector3& SkewerTargetRotation() const { return skewerTargetRotation; }
    const MinMaxVector3& SkewerTargetScale() const { return skewerTargetScale; }
    const engine::Color& LiquidColor() const { return liquidColor; }
    float LiquidTransparency() const { return liquidTransparency; }
    float LiquidWeight() const { return liquidWeight; }

    int IngredientID() const { return state_.ingredientID; }
    void SetIngredientID(int id) { state_.ingredientID = id; }
    bool IsPart() const { return state_.isPart; }
    void SetIsPart(bool value) { state_.isPart = value; }
    bool IsDirty() const { return state_.isDirty; }
    void SetIsDirty(bool value) { state_.isDirty = value; }
    float ProgressCutGrowCoefficient() const { return progressCutGrowCoefficient; }
    void SetProgressCutGrowCoefficient(float value) { progressCutGrowCoefficient = value; }
    // The ceiling of GameManager::coeff x maxCuts; the setter writes maxCuts.
    int MaxCuts() const;
    void SetMaxCuts(int value) { maxCuts = value; }
    // Bounding-box volume of the first mesh on the object or its children,
    // times that filter's local scale; computed once. 0.2 without a mesh.
    float Volume();
    // World position of the centre of the object's mesh bounds.
    engine::Vector3 Center();
    bool CanBeCutted() const { return state_.canBeCutted; }
    bool IsIntact() const { return state_.isIntact; }
    const std::shared_ptr<engine::Hull>& Hull() const { return state_.hull; }

    engine::Rigidbody* CachedRigidbody() const { return state_.rigidbody.Get(); }
    engine::Collider* CachedCollider() const { return state_.collider.Get(); }
    engine::MeshFilter* MeshFilter();
    engine::MeshRenderer* MeshRenderer();
    engine::MeshCollider* MeshCollider();
    // On: gravity, not kinematic. Off: no gravity, kinematic.
    void SetIsPhysical(bool physical);

    // Splits the object by the world plane. True when it was replaced by its
    // pieces (it is then destroyed), which come in outCuttables; false, with
    // an empty list, when the cut was refused. The point, normal and rotation
    // describe the same cut for the kinds that need them.
    virtual bool TryCut(const engine::Vector3& planePosition, const engine::Vector3& planeNormal,
                        const engine::Quaternion& planeRotation, const engine::Plane& plane,
                        std::vector<Cuttable*>& outCuttables);
    // As TryCut, without the permission and piece-size checks.
    virtual bool CutForced(const engine::Vector3& planePosition, const engine::Vector3& planeNormal,
                           const engine::Quaternion& planeRotation, const engine::Plane& plane,
                           std::vector<Cuttable*>& outCuttables);

    // Raised with each ingredient object that wakes and each that is destroyed.
    static engine::Action<Cuttable*>& OnCreateEvent();
    static engine::Action<Cuttable*>& OnDestroyEvent();

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    struct CutOptions {
        bool checkPermission = true;
        bool checkSize = true;
        bool switchRendererOn = true;
        // Whether the object is destroyed as soon as its pieces exist.
        bool destroyAtOnce = true;
    };
    // The cut itself; pieces in outCuttables.
    bool Cut(const engine::Plane& plane, const CutOptions& options, std::vector<Cuttable*>& outCuttables);
    // Marks the object cut; the pie does so before its delayed destruction.
    void MarkCut() { state_.isIntact = false; }
    // Stops the body and destroys the object.
    void DestroyCut();

private:
    // Run-time state: a clone starts it afresh.
    struct State {
        int ingredientID = -1;
        bool canBeCutted = false;
        bool isIntact = true;
        bool isPart = false;
        bool isDirty = true;
        std::shared_ptr<engine::Hull> hull;
        engine::Vector3 center{0.0f};
        std::optional<float> currentVolume;
        engine::Ref<engine::Rigidbody> rigidbody;
        engine::Ref<engine::Collider> collider;
        engine::Ref<engine::MeshFilter> meshFilter;
        engine::Ref<engine::MeshRenderer> meshRenderer;
        engine::Ref<engine::MeshCollider> meshCollider;
        // A piece's own mesh, destroyed with it.
        engine::Ref<engine::Mesh> ownMesh;
        bool left = false;

        State() = default;
        State(const State&) {}
        State& operator=(const State&) { return *this; }
    };

    void RecalculateCenter();
    // Leaves the registry and tells the destroy listeners, once.
    void Leave();
    // The pieces of the hulls, or none (with every mesh made destroyed).
    std::vector<Cuttable*> CreatePieces(const std::vector<std::shared_ptr<engine::Hull>>& hulls,
                                        const engine::Plane& localPlane, const CutOptions& options);
    bool PassesSizeCheck(const engine::Hull& hull, const engine::Plane& localPlane);
    void PlayCutEffect(const engine::Vector3& worldPosition);

    State state_;
};

}  // namespace kitchen
