/*
 * Holds the authored data that stations use for their steps of a recipe, with the starting value
 * of each setting. Every concrete class names its station through CurrentLevelStageType, which
 * lets code that holds only an IRecipeStage tell stages apart; RecipeNew::Initialize finds the
 * fridge that way. Loading runs through the virtual FromJson: the base reads the penalty, and a
 * class with more data overrides it to add its own fields. The decoration stages share one class
 * template that does this for every dish.
 */
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/recipes/day_event_type.h"
#include "core/recipes/fridge_container_data.h"
#include "core/recipes/ingredient_type.h"
#include "core/recipes/pan_controller_strategy_info.h"
#include "core/recipes/recipe_stage.h"
#include "engine/animation/animation_curve.h"
#include "engine/core/game_object.h"
#include "engine/util/math.h"
#include "foundation/assets/resource_asset.h"
#include "stations/cooking/timing_event_presets.h"
#include "stations/cooking/waffle_type.h"
#include "stations/ingredients/fridge/fridge_opening_type.h"
#include "stations/serving/bead_sort_containers_set_type.h"
#include "stations/serving/food_decoration_types.h"

namespace kitchen {

// The recipe stage of every station, one class per stage kind. Each reads
// its own fields in FromJson; the station of its kind reads them at run time.

template <class T>
using RecipeAssetLink = Tarnwick::AssetSystem::ResourceAsset<T>;
// A scene-object template by path (bead objects).
using RecipeObjectLink = Tarnwick::AssetSystem::ResourceAsset<engine::GameObject>;

// SetSpawnObjects and SetIngredients let code decide after loading what the board supplies. They
// change this object in place, and RecipeNew::Initialize copies only the pointers to a template's
// stages, so a change reaches every recipe that holds the same object.
class CuttingBoardRecipeStage : public RecipeStage {
public:
    // How many pieces of an ingredient the board spawns itself.
    struct IngredientInfo {
        IngredientType ingredientType = IngredientType::None;
        int count = 1;

        // Compares both fields, so the same ingredient with counts 1 and 2 is unequal. It also
        // lets two whole ingredientsInfos lists be compared with ==, entry by entry in order.
        bool operator==(const IngredientInfo&) const = default;
        // The record is made of the members listed here by name, so a new field has to be added to
        // this list to be stored.
        ENGINE_JSON_RECORD(IngredientInfo, ingredientType, count)
    };
    // One step of the cutting ladder.
    struct CuttingProgressInfo {
        float needCutCountFactor = 0.0f;
        int coinsReward = 0;
        float penalty = 0.0f;

        ENGINE_JSON_RECORD(CuttingProgressInfo, needCutCountFactor, coinsReward, penalty)
    };

    LevelStageType CurrentLevelStageType() const override { return LevelStageType::CuttingBoardStage; }
    void FromJson(const nlohmann::json& data) override;

    // Gives a view of the stage's own list, not a copy. SetIngredients replaces the contents, so
    // references and iterators to single entries must not be kept across that call.
    const std::vector<IngredientInfo>& IngredientsInfos() const { return ingredientsInfos; }
    int MaxIngredientsCount() const { return maxIngredientsCount; }
    const std::vector<CuttingProgressInfo>& CuttingProgressInfos() const { return cuttingProgressInfos; }
    // Whether the board spawns the ingredients itself (the level then has no
    // fridge stage); written by the recipe generator.
    bool SpawnObjects() const { return spawnObjects; }
    void SetSpawnObjects(bool value) { spawnObjects = value; }
    // Replaces the whole list and keeps nothing of the old one. The parameter is taken by value
    // and moved in, so a caller that passes a temporary pays for no copy of the entries.
    void SetIngredients(std::vector<IngredientInfo> newIngredientsInfos) {
        ingredientsInfos = std::move(newIngredientsInfos);
    }

    std::vector<IngredientInfo> ingredientsInfos;
    int maxIngredientsCount = 7;
    std::vector<CuttingProgressInfo> cuttingProgressInfos;

private:
    // FromJson does not read this, so a newly loaded stage reports false whatever its record
    // holds.
    bool spawnObjects = false;
};

// The three event links and the three flags are independent members: setting a flag neither fills
// nor clears a link, and more than one flag can be true at once.
class FryingPanRecipeStage : public RecipeStage {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::FryingPanStage; }
    void FromJson(const nlohmann::json& data) override;

    float finishDelay = 1.3f;
    bool useQuickTimeEventsPairs = false;
    bool useMultiReleaseInTimeEventPairs = false;
    bool useNewQTE = false;
    float nonPerfectQtePenalty = 0.05f;
    int perfectQteReward = 10;
    RecipeAssetLink<QuickTimeEvents> quickTimeEvents;
    RecipeAssetLink<QuickTimeEventsPairs> quickTimeEventsPairs;
    RecipeAssetLink<MultiReleaseInTimeEvents> multiReleaseInTimeEvents;
    PanControllerStrategyInfo panControllerStrategyInfo;
};

// Adds only its station kind. With no FromJson of its own it uses the inherited one, so
// misconductPenalty is the one value taken from its record. The same holds for the other classes
// that derive directly from RecipeStage and declare no FromJson.
class PlateRecipeStage : public RecipeStage {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::PlateStage; }
};

class BlenderRecipeStage : public RecipeStage {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::BlenderStage; }
    void FromJson(const nlohmann::json& data) override;

    engine::Color resultBlendColor = engine::Color::White;
    float resultBlendTransparency = 0.0f;
    float finishDelay = 1.3f;
    RecipeAssetLink<ReleaseInTimeEvents> releaseInTimeEvents;
    float nonPerfectQtePenalty = 0.05f;
    int perfectQteReward = 10;
};

// The colour and transparency are separate from those of BlenderRecipeStage. Neither class copies
// them across, so changing the blender's colour leaves the glass as it was.
class GlassRecipeStage : public RecipeStage {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::Glass; }
    void FromJson(const nlohmann::json& data) override;

    engine::Color resultBlendColor = engine::Color::White;
    float resultBlendTransparency = 0.0f;
    float blendSeconds = 4.0f;
};

class BowlRecipeStage : public RecipeStage {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::Bowl; }
};

// The authored fridge of a template. A level never plays it: the generator
// puts a fridge built from the player's ingredients in its place.
class FridgeRecipeStage : public RecipeStage {
public:
    // RecipeNew::Initialize searches for this value, removes the first stage that returns it and
    // puts an empty entry at the front of the list. With another value here the authored fridge
    // would stay among the recipe's stages.
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::Fridge; }
    void FromJson(const nlohmann::json& data) override;

    std::vector<FridgeContainerData> fridgeContainerDatas;
    FridgeOpeningType fridgeOpeningType = FridgeOpeningType::ThreeRows;
};

class DoughRecipeStage : public RecipeStage {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::Dough; }
    void FromJson(const nlohmann::json& data) override;

    int dropsCount = 100;
};

// Has the same timing fields and starting values as BlenderRecipeStage, but the classes are
// unrelated, so a changed default has to be made in both.
class BakerRecipeStage : public RecipeStage {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::Baker; }
    void FromJson(const nlohmann::json& data) override;

    float finishDelay = 1.3f;
    RecipeAssetLink<ReleaseInTimeEvents> releaseInTimeEvents;
    float nonPerfectQtePenalty = 0.05f;
    int perfectQteReward = 10;
};

class PiePlateRecipeStage : public RecipeStage {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::PiePlate; }
};

class WafflemakerRecipeStage : public RecipeStage {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::Wafflemaker; }
    void FromJson(const nlohmann::json& data) override;

    WaffleType waffleType = WaffleType::Default;
    // Shares its name and starting value with the field of DoughRecipeStage, but belongs to this
    // stage alone.
    int dropsCount = 100;
    float bakeWaffleDuration = 5.0f;
};

class WafflePlateRecipeStage : public RecipeStage {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::WafflePlate; }
};

// The decorations one decoration stage may offer, over the decoration kinds
// of its dish.
template <class T>
class BaseDecorationRecipeStage : public RecipeStage {
public:
    // The lists that replace the pools on the days of one event.
    struct EventDecorationsInfo {
        DayEventType eventType = DayEventType::None;
        // T comes from the enclosing class, so each decoration kind has its own
        // EventDecorationsInfo type, and an entry for hot dishes cannot be put into the list for
        // drinks.
        std::vector<T> defaultDecorationTypes;
        std::vector<T> premiumDecorationTypes;

        ENGINE_JSON_RECORD(EventDecorationsInfo, eventType, defaultDecorationTypes, premiumDecorationTypes)
    };

    // The dish classes below inherit this unchanged. A new dish needs a decoration kind that
    // converts from JSON and an override of CurrentLevelStageType; this class does not supply that
    // method and so stays abstract.
    void FromJson(const nlohmann::json& data) override {
        RecipeStage::FromJson(data);
        ReadDecorations(data);
    }

    std::vector<T> decorationTypes;
    std::vector<T> randomDecorationTypes;
    // Stored as read and not cut down to the pool: a count of 5 can stand beside 3 entries in
    // randomDecorationTypes.
    int randomDecorationCount = 0;
    std::vector<T> randomPremiumDecorationTypes;
    bool useSpecialDecorationsAtEvent = false;
    // Kept in the order of the record. Entries are not merged, so two with the same eventType both
    // stay in the list.
    std::vector<EventDecorationsInfo> eventDecorationsInfos;

private:
    void ReadDecorations(const nlohmann::json& data);
};

class HotDishDecorationRecipeStage : public BaseDecorationRecipeStage<HotDishDecorationType> {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::HotDishDecoration; }
};
class DrinkDecorationRecipeStage : public BaseDecorationRecipeStage<DrinkDecorationType> {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::DrinkDecoration; }
};
class SaladDecorationRecipeStage : public BaseDecorationRecipeStage<SaladDecorationType> {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::SaladDecoration; }
};
class PieDecorationRecipeStage : public BaseDecorationRecipeStage<PieDecorationType> {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::PieDecoration; }
};
class WaffleDecorationRecipeStage : public BaseDecorationRecipeStage<WaffleDecorationType> {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::WaffleDecoration; }
};
class RotatingBallDecorationRecipeStage : public BaseDecorationRecipeStage<RotatingBallDecorationType> {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::RotatingBallDecoration; }
};
// The kebab is decorated with the salad's decoration kinds.
class KebabDecorationRecipeStage : public BaseDecorationRecipeStage<SaladDecorationType> {
public:
    // This class and SaladDecorationRecipeStage have the very same base type, so a pointer to that
    // base may hold either. This value tells them apart.
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::KebabDecoration; }
};

// Bead-sort board data: how many bead kinds and beads a board holds.
struct BeadSortRecipeInfo {
    int ingredientsTypesCount = 0;
    int ingredientsCount = 0;

    ENGINE_JSON_RECORD(BeadSortRecipeInfo, ingredientsTypesCount, ingredientsCount)
};

// The colours of one bead kind.
struct MaterialProperties {
    engine::Color shadowColor = engine::Color::White;
    engine::Color shadeColor = engine::Color::White;
    engine::Color variationColor = engine::Color::White;
    engine::Color tintColor = engine::Color::White;
};
// A hand-written pair in place of ENGINE_JSON_RECORD, so a colour added to the struct must be
// added to both functions.
void to_json(nlohmann::json& j, const MaterialProperties& value);
void from_json(const nlohmann::json& j, MaterialProperties& value);

struct ColorsSet {
    std::vector<MaterialProperties> colors;

    ENGINE_JSON_RECORD(ColorsSet, colors)
};

// An alternative set of bead templates.
struct BeadSortRecipeObjectsSet {
    std::vector<RecipeObjectLink> ingredients;

    ENGINE_JSON_RECORD(BeadSortRecipeObjectsSet, ingredients)
};

// Row r: a start container; column c: a destination container; an entry is
// the share of column c's beads that start in container r.
struct BeadSortRecipeMatrix {
    // Independent of the matrix size: assigning another type does not resize sortMatrix, so both
    // have to be set together.
    BeadSortContainersSetType type = BeadSortContainersSetType::Containers3;
    // Starts as 3 rows of 3 zeros. The parentheses matter: braces around 3 and 0.0f would make a
    // row of two numbers. For example, 0.5 at row 0, column 1 means that of 8 beads bound for
    // container 1, 4 start in container 0. The entries of a column add up to 1 when all its beads
    // are placed.
    std::vector<std::vector<float>> sortMatrix = std::vector<std::vector<float>>(3, std::vector<float>(3, 0.0f));

    ENGINE_JSON_RECORD(BeadSortRecipeMatrix, type, sortMatrix)
};

// One bead-sort board kind.
struct BeadSortRecipeSettings {
    // The same pair of type and key appears in BeadSortTypes::Info, where a schedule lists board
    // kinds without their board data.
    BeadSortContainersSetType type = BeadSortContainersSetType::Containers3;
    std::string key;
    std::vector<BeadSortRecipeInfo> infos;
    std::vector<BeadSortRecipeObjectsSet> objectsSets;
    std::vector<ColorsSet> colorsSets;
    std::vector<BeadSortRecipeMatrix> beadSortRecipeMatrices;

    ENGINE_JSON_RECORD(BeadSortRecipeSettings, type, key, infos, objectsSets, colorsSets, beadSortRecipeMatrices)
};

class BeadSortRecipeStage : public RecipeStage {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::BeadSort; }
    void FromJson(const nlohmann::json& data) override;

    float finishDelay = 1.3f;
    // The stage's own bead templates; each entry of settings can carry further sets in its
    // objectsSets.
    std::vector<RecipeObjectLink> ingredients;
    std::vector<BeadSortRecipeSettings> settings;
};

// The taps of the drink machine.
KITCHEN_NAMED_ENUM(DrinkMachinePartType, int32_t,
    (Left, 0),
    (Center, 1),
    (Right, 2),
);

// One tap of the drink machine: what it pours and how fast.
struct DrinkMachinePartDesc {
    // Starts as Left, so entries that never set it all name the left tap. The list in
    // DrinkRecipeStage accepts such repeats.
    DrinkMachinePartType machinePartType = DrinkMachinePartType::Left;
    engine::Color color = engine::Color::White;
    float transparency = 0.0f;
    float fillingDuration = 0.0f;
    // Runs from 0 to 1 on both axes, so the default carries no real time; the duration is held
    // apart in fillingDuration, which starts at 0.
    engine::AnimationCurve fillingCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
};
void to_json(nlohmann::json& j, const DrinkMachinePartDesc& value);
void from_json(const nlohmann::json& j, DrinkMachinePartDesc& value);

class DrinkRecipeStage : public RecipeStage {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::Drink; }
    void FromJson(const nlohmann::json& data) override;

    std::vector<DrinkMachinePartDesc> drinkMachinePartsDescs;
};

// The classes from here on hold no data of their own, yet they must stay separate types: the
// factory looks a stage up by its exact class when writing it, and a shared class could give only
// one kind name.
class CleanRecipeStage : public RecipeStage {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::Clean; }
};
class RotatingBallRecipeStage : public RecipeStage {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::RotatingBall; }
};
class IceCreamRecipeStage : public RecipeStage {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::IceCream; }
};
class SkewerRecipeStage : public RecipeStage {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::Skewer; }
};
class SkewerBreadingRecipeStage : public RecipeStage {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::SkewerBreading; }
};
class SkewerRoastingRecipeStage : public RecipeStage {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::SkewerRoasting; }
};
class SkewerPlateRecipeStage : public RecipeStage {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::SkewerPlate; }
};
class PopcornCookingRecipeStage : public RecipeStage {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::PopcornCooking; }
};
class PopcornServingRecipeStage : public RecipeStage {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::PopcornServing; }
};

// Defined in the header because the body of a template must be visible wherever a decoration class
// is instantiated.
template <class T>
void BaseDecorationRecipeStage<T>::ReadDecorations(const nlohmann::json& data) {
    // A missing or null member leaves the field as it was, while an empty array does replace the
    // list. So a record with randomDecorationCount 2 and decorationTypes null sets the count and
    // keeps the list.
    auto read = [&data](const char* key, auto& out) {
        const auto it = data.find(key);
        // decltype(out) is a reference type, and decay_t strips it because get has to build a
        // value. The assignment comes after the conversion, so a member of the wrong type throws
        // and leaves its field unchanged.
        if (it != data.end() && !it->is_null()) out = it->template get<std::decay_t<decltype(out)>>();
    };
    read("decorationTypes", decorationTypes);
    read("randomDecorationTypes", randomDecorationTypes);
    read("randomDecorationCount", randomDecorationCount);
    read("randomPremiumDecorationTypes", randomPremiumDecorationTypes);
    read("useSpecialDecorationsAtEvent", useSpecialDecorationsAtEvent);
    // Lists are replaced whole, not merged with earlier entries. If this last read throws, the
    // fields above have already been set, so the stage is then only partly loaded.
    read("eventDecorationsInfos", eventDecorationsInfos);
}

}  // namespace kitchen
