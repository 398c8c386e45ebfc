/*
 * Keeps the content of a mesh combiner in step with a changing set of pieces. The Bake overloads
 * differ in how they find what to add and remove, then all go through Change, which updates the
 * combiner and lets ProcessMesh pick up the resulting renderer. The combined mesh is destroyed
 * together with the baker.
 */
#include "stations/ingredients/optimization/ingredients_baker.h"

#include <algorithm>

#include "engine/render/skinned_mesh_renderer.h"

namespace kitchen {

void IngredientsBaker::Initialize(const std::vector<engine::Material*>& materials) {
    if (meshCombiner) meshCombiner->SetMaterials(materials);
}

// Uses the combiner unchecked; the Bake overloads test it before calling.
std::vector<engine::GameObject*> IngredientsBaker::NotYetCombined(const std::vector<engine::GameObject*>& objects) const {
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* go : objects)
        if (go && !meshCombiner->Contains(go->GetInstanceID())) out.push_back(go);
    return out;
}

// Additions and removals share one Apply. ProcessMesh comes last because it needs the renderer of
// the combined mesh.
void IngredientsBaker::Change(const std::vector<engine::GameObject*>& add, const std::vector<int64_t>& remove) {
    meshCombiner->AddObjects(add);
    meshCombiner->DeleteObjects(remove);
    meshCombiner->Apply();
    ProcessMesh();
}

// Works out the difference both ways: with A and B combined and B and C current, C is added and A
// removed. With no difference the combiner is left untouched.
void IngredientsBaker::Bake(const std::vector<engine::GameObject*>& currentObjects) {
    if (!meshCombiner) return;
    const auto add = NotYetCombined(currentObjects);
    std::vector<int64_t> remove;
    for (engine::GameObject* combined : meshCombiner->Objects())
        if (std::find(currentObjects.begin(), currentObjects.end(), combined) == currentObjects.end())
            remove.push_back(combined->GetInstanceID());
    if (add.empty() && remove.empty()) return;
    Change(add, remove);
}

// Takes out only the listed ids: a combined object missing from currentObjects stays in the mesh.
void IngredientsBaker::Bake(const std::vector<engine::GameObject*>& currentObjects,
                            const std::vector<int64_t>& idsToRemove) {
    if (!meshCombiner || (currentObjects.empty() && idsToRemove.empty())) return;
    Change(NotYetCombined(currentObjects), idsToRemove);
}

void IngredientsBaker::Bake(const std::vector<int64_t>& idsToRemove) {
    if (!meshCombiner || idsToRemove.empty()) return;
    Change(std::vector<engine::GameObject*>{}, idsToRemove);
}

void IngredientsBaker::ProcessMesh() {
    // The flag is set only once a combined renderer exists, so a call that comes too early is
    // tried again at the next Change.
    if (_isMeshProcessed || !meshCombiner || !meshCombiner->CombinedRenderer()) return;
    _isMeshProcessed = true;
    renderer = meshCombiner->CombinedRenderer();
    if (auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(renderer.Get())) skinned->updateWhenOffscreen = true;
    if (engine::GameObject* holder = meshCombiner->Holder()) holder->GetTransform()->SetParent(GetTransform());
}

void IngredientsBaker::OnDestroy() {
    if (meshCombiner) meshCombiner->DestroyCombinedMesh();
}

}  // namespace kitchen
