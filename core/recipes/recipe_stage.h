#pragma once

#include <nlohmann/json.hpp>

#include "core/level/kinds/level_stage_type.h"
#include "engine/core/game_object.h"
#include "engine/util/json.h"
#include "foundation/assets/resource_asset.h"
#include "foundation/values/value_json.h"

namespace kitchen {

// What a level stage reads of its recipe: the penalty for failing the
// station's main action and the kind of station.
class IRecipeStage {
public:
    virtual ~IRecipeStage() = default;
    virtual float MisconductPenalty() const = 0;
    virtual LevelStageType CurrentLevelStageType() const = 0;
};

template <class T>
using RecipeAssetLink = Tarnwick::AssetSystem::ResourceAsset<T>;
// A scene-object template by path (bead objects).
using RecipeObjectLink = Tarnwick::AssetSystem::ResourceAsset<engine::GameObject>;

// Inside a stage kind, after its fields: the one list of its JSON fields,
// by their member names, read and written after those of its base.
#define RECIPE_STAGE_FIELDS(Base, ...)                     \
    ENGINE_JSON_FIELDS(__VA_ARGS__)                        \
    void FromJson(const nlohmann::json& data) override {   \
        Base::FromJson(data);                              \
        ReadFields(data);                                  \
    }                                                      \
    void ToJson(nlohmann::json& data) const override {     \
        Base::ToJson(data);                                \
        WriteFields(data);                                 \
    }

// Base of the authored recipe stages, one class per station, each in its own
// file under stages/. A template's stages are shared by every recipe
// generated from it and are read-only at run time.
class RecipeStage : public IRecipeStage {
public:
    float MisconductPenalty() const override { return misconductPenalty; }

    // Reads the authored fields: missing and null members keep their values,
    // a member of the wrong type throws, so that the whole record fails, and
    // a number out of its field's range is refused with a warning.
    virtual void FromJson(const nlohmann::json& data) { ReadFields(data); }
    // Writes the fields into data, an object; the kind is the factory's.
    virtual void ToJson(nlohmann::json& data) const { WriteFields(data); }

    float misconductPenalty = 0.0f;
    ENGINE_JSON_FIELDS(misconductPenalty)
};

}  // namespace kitchen
