/*
 * Turns a recipe into a row of stages in separate passes, because neighbours are known only when
 * all stages exist and the final positions need the total width. The stages are first created from
 * left to right, then initialized with their neighbours, then shifted to end at 0. The kitchen's
 * tables are added around them last.
 */
#include "core/level/level_builder.h"

#include "engine/core/game_object.h"

namespace kitchen {

namespace {

void Place(engine::Transform* t, float x) {
    t->SetLocalPosition(engine::Vector3(x, 0.0f, 0.0f));
    t->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace

LevelBuilder::LevelBuilder(std::vector<Level::LevelStageInfo>& levelStageInfos, const Table* commonTableTemplate,
                           const Table* customerTableTemplate)
    : _levelStageInfos(levelStageInfos),
      _commonTableTemplate(commonTableTemplate),
      _customerTableTemplate(customerTableTemplate) {}

LevelStage* LevelBuilder::CreateStage(const IRecipeStage& recipeStage, engine::Transform* parent) {
    for (Level::LevelStageInfo& info : _levelStageInfos) {
        // The first entry of the matching kind decides: if it yields no stage, later entries of
        // that kind are not tried.
        if (info.levelStageType != recipeStage.CurrentLevelStageType()) continue;
        if (!info.assetLink.IsAssetExist()) return nullptr;
        engine::GameObject* object = info.assetLink.Instantiate(parent);
        if (!object) return nullptr;
        if (auto* stage = object->GetComponent<LevelStage>()) return stage;
        // An object without a LevelStage is removed at once, so it does not linger under the
        // parent.
        engine::DestroyImmediate(object);
        return nullptr;
    }
    return nullptr;
}

std::vector<LevelStage*> LevelBuilder::Build(const std::shared_ptr<IRecipe>& recipe, Level* level,
                                             engine::Transform* parent) {
    std::vector<LevelStage*> built;
    std::vector<std::shared_ptr<IRecipeStage>> from;
    if (!recipe) return built;
    float s = 0.0f;
    for (const std::shared_ptr<IRecipeStage>& recipeStage : recipe->Stages()) {
        if (!recipeStage) continue;
        LevelStage* stage = CreateStage(*recipeStage, parent);
        if (!stage) continue;
        stage->TryCreateTable(_commonTableTemplate);
        Place(stage->GetTransform(), s);
        built.push_back(stage);
        // Skipped recipe stages make recipe positions differ from row positions, so each built
        // stage's source is kept at the same index. If the second of three is skipped, built[1]
        // pairs with the third.
        from.push_back(recipeStage);
        s += stage->Width();
    }

    for (size_t i = 0; i < built.size(); ++i) {
        LevelStage* prev = i > 0 ? built[i - 1] : nullptr;
        LevelStage* next = i + 1 < built.size() ? built[i + 1] : nullptr;
        built[i]->Initialize(level, recipe, from[i], prev, next);
        if (LevelStageRatingController* ratings = level ? level->RatingController() : nullptr)
            ratings->AddRating(built[i]->SharedRating());
    }

    // The row ends at 0; each stage's origin is its left end.
    for (LevelStage* stage : built) {
        // With widths 2 and 3, s starts at 5, so the stages land at -5 and -2.
        Place(stage->GetTransform(), -s);
        s -= stage->Width();
    }

    const float x0 = built.empty() ? 0.0f : built.front()->GetTransform()->GetLocalPosition().x;
    const float t = _commonTableTemplate ? _commonTableTemplate->Width() : 0.0f;
    CreateTable(_commonTableTemplate, parent, x0 - t);
    // This holds for an empty row, where x0 is 0: with a common table 2 wide, tables stand at -2
    // and -4.
    if (x0 >= 0.0f) CreateTable(_commonTableTemplate, parent, x0 - 2.0f * t);
    CreateTable(_customerTableTemplate, parent, 0.0f);
    CreateTable(_commonTableTemplate, parent, _customerTableTemplate ? _customerTableTemplate->Width() : 0.0f);
    return built;
}

Table* LevelBuilder::CreateTable(const Table* tableTemplate, engine::Transform* parent, float x) {
    if (!tableTemplate) return nullptr;
    Table* table = engine::Instantiate<Table>(tableTemplate, parent, false);
    if (table) Place(table->GetTransform(), x);
    return table;
}

}  // namespace kitchen
