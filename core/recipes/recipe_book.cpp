/*
 * Answers ingredient and recipe questions from authored lists and replaces parts of them from
 * JSON. The list lookups are linear scans that take the first match. Incompatible pairs are found
 * in two steps: each ingredient is mapped to its category, then the two categories are looked up
 * in the mask. New masks and rules arrive through FromJson or ApplyRemotes, and both run CheckMask
 * and CheckRules before assigning. The serialized text fields are plain storage until one of the
 * Deserialize methods parses them and passes the record to ApplyRemotes.
 */
#include "core/recipes/recipe_book.h"

#include <algorithm>
#include <exception>

#include "core/recipes/recipe_json.h"
#include "engine/util/log.h"
#include "foundation/utilities/array_extention.h"

namespace kitchen {

namespace {

// An enum variable can hold a number that no enumerator has, so the value is compared with the
// declared members one by one.
template <NamedEnum E>
bool IsMember(E value) {
    for (const auto& m : EnumMembers<E>())
        if (m.value == value) return true;
    return false;
}

// A larger mask passes; only one with a side below CategoriesCount is refused, since category
// values are used directly as its coordinates. The mask has a single side length, which is why the
// warning prints Length() twice.
bool CheckMask(const BoolMask& mask, std::string_view source) {
    if (mask.Length() >= RecipeBook::CategoriesCount) return true;
    engine::Log::Warning(std::string(source) + ": the category mask is " + std::to_string(mask.Length()) + " by " +
                         std::to_string(mask.Length()) + ", smaller than 14 by 14; the book keeps its mask");
    return false;
}

// One unknown category refuses the whole map, not just its entry, so the caller never stores part
// of a list.
bool CheckCategories(const std::vector<RecipeBook::CategoryIngredients>& map) {
    for (const auto& entry : map)
        if (!IsMember(entry.category)) {
            engine::Log::Warning("RecipeBook: ingredientTypesByCategories names the category " +
                                 EnumToString(entry.category) + ", which does not exist; the map keeps its value");
            return false;
        }
    return true;
}

// A rule list is usable when every entry is present with its ingredients.
bool CheckRules(const std::vector<std::optional<RecipeBook::UnsuitableIngredientInfo>>& rules,
                std::string_view source) {
    // Stops at the first empty entry and logs its zero-based position: with the second of three
    // rules missing, the warning names rule 1.
    for (size_t i = 0; i < rules.size(); ++i)
        if (!rules[i]) {
            engine::Log::Warning(std::string(source) + ": unsuitable ingredient rule " + std::to_string(i) +
                                 " is missing or has no ingredients list; the book keeps its rules");
            return false;
        }
    return true;
}

// Call only after CheckRules has returned true for the same list: dereferencing an empty optional
// is undefined behaviour.
std::vector<RecipeBook::UnsuitableIngredientInfo> Unwrap(
    const std::vector<std::optional<RecipeBook::UnsuitableIngredientInfo>>& rules) {
    std::vector<RecipeBook::UnsuitableIngredientInfo> out;
    out.reserve(rules.size());
    for (const auto& rule : rules) out.push_back(*rule);
    return out;
}

// Shared by both TryParse methods; name only labels the warning. Callers must not use out when
// this returns false.
template <class T>
bool TryParseRecord(std::string_view text, T& out, std::string_view name) {
    std::string error;
    if (engine::json::FromJson(text, out, &error)) return true;
    engine::Log::Warning(std::string(name) + " does not parse (" + error + "); nothing is applied");
    return false;
}

}  // namespace

// Record forms.

void to_json(nlohmann::json& j, const RecipeBook::RecipeInfo& info) {
    j = nlohmann::json{{"defaultName", info.defaultName},
                       {"recipe", info.recipe},
                       {"recipeType", info.recipeType},
                       {"ingredients", info.ingredients}};
}

void from_json(const nlohmann::json& j, RecipeBook::RecipeInfo& info) {
    recipe_json::Read(j, "defaultName", info.defaultName);
    recipe_json::Read(j, "recipe", info.recipe);
    recipe_json::Read(j, "recipeType", info.recipeType);
    recipe_json::Read(j, "ingredients", info.ingredients);
}

void to_json(nlohmann::json& j, const RecipeBook::RecipeBookSettings& settings) {
    j = nlohmann::json::object();
    // A member without a value is left out of the object instead of being written as null. Reading
    // treats both forms alike, as none.
    if (settings.categoriesCompatibilityMask) j["categoriesCompatibilityMask"] = *settings.categoriesCompatibilityMask;
    if (settings.unsuitableIngredientInfos) {
        // An empty rule is written as null so that the later rules keep their positions, and
        // from_json turns that null back into an empty rule.
        auto& list = j["unsuitableIngredientInfos"] = nlohmann::json::array();
        for (const auto& rule : *settings.unsuitableIngredientInfos)
            list.push_back(rule ? nlohmann::json(*rule) : nlohmann::json());
    }
}

void from_json(const nlohmann::json& j, RecipeBook::RecipeBookSettings& settings) {
    // Reading goes into a fresh record, so members absent from the JSON end up as none and not as
    // what settings held before. It also means that an exception leaves settings untouched.
    RecipeBook::RecipeBookSettings read;
    if (const auto it = j.find("categoriesCompatibilityMask"); it != j.end() && !it->is_null())
        read.categoriesCompatibilityMask = it->get<BoolMask>();
    if (const auto it = j.find("unsuitableIngredientInfos"); it != j.end() && !it->is_null()) {
        auto& rules = read.unsuitableIngredientInfos.emplace();
        // get_ref throws when the value is not an array, so a wrongly typed list fails the whole
        // record, while a single unusable entry only becomes an empty optional.
        for (const auto& entry : it->get_ref<const nlohmann::json::array_t&>()) {
            // The order of the tests matters: contains must succeed before the const operator[] is
            // used, because that operator does not insert a missing key and requires it to exist.
            const bool hasList = entry.is_object() && entry.contains("ingredients") && !entry["ingredients"].is_null();
            if (hasList)
                rules.emplace_back(entry.get<RecipeBook::UnsuitableIngredientInfo>());
            else
                rules.emplace_back(std::nullopt);
        }
    }
    settings = std::move(read);
}

void to_json(nlohmann::json& j, const RecipeBook::RecipeBookRecipeInfoSettings& settings) {
    j = nlohmann::json::object();
    if (settings.recipeInfos) j["recipeInfos"] = *settings.recipeInfos;
}

void from_json(const nlohmann::json& j, RecipeBook::RecipeBookRecipeInfoSettings& settings) {
    // Cleared first, so a record without the list reads as none even when settings held a list
    // before.
    settings.recipeInfos.reset();
    if (const auto it = j.find("recipeInfos"); it != j.end() && !it->is_null())
        settings.recipeInfos = it->get<std::vector<RecipeBook::SerializedRecipeInfo>>();
}

bool RecipeBook::RecipeBookSettings::TryParse(std::string_view text, RecipeBookSettings& out) {
    return TryParseRecord(text, out, "RecipeBookSettings");
}

bool RecipeBook::RecipeBookRecipeInfoSettings::TryParse(std::string_view text, RecipeBookRecipeInfoSettings& out) {
    return TryParseRecord(text, out, "RecipeBookRecipeInfoSettings");
}

// Pairs.

bool RecipeBook::IngredientPair::ContainsAny(const std::vector<IngredientType>& types) const {
    // An empty list gives false.
    return std::any_of(types.begin(), types.end(), [this](IngredientType t) { return Contains(t); });
}

std::string RecipeBook::IngredientPair::ToString() const {
    return EnumToString(First) + " - " + EnumToString(Second);
}

// The book.

RecipeBook::RecipeBook() : categoriesCompatibilityMask(CategoriesCount) {
    // Until a mask is authored every category goes with every other.
    for (int x = 0; x < CategoriesCount; ++x)
        for (int y = x; y < CategoriesCount; ++y) categoriesCompatibilityMask(x, y) = true;
}

// On success the caller's list is replaced, not extended; when the kind is not listed it stays as
// it was.
bool RecipeBook::TryGetIngredients(RecipeResultType type, std::vector<IngredientCategory>& ingredients) const {
    const RecipeInfo* info = FindRecipeInfo(type);
    if (!info) return false;
    ingredients = info->ingredients;
    return true;
}

// The pointer refers to an element of recipesInfos, so it must not be kept across a change to that
// vector, such as a reload through FromJson.
const RecipeBook::RecipeInfo* RecipeBook::FindRecipeInfo(RecipeResultType type) const {
    for (const auto& info : recipesInfos)
        if (info.recipeType == type) return &info;
    return nullptr;
}

bool RecipeBook::TryGetFridgeEventInfo(DayEventType type, FridgeEventInfo& eventInfo) const {
    for (const auto& info : fridgeEventInfos)
        if (info.eventType == type) {
            eventInfo = info;
            return true;
        }
    return false;
}

// Searches every category's list in turn, so the cost grows with the whole map. When nothing
// matches, category is not written, and callers that pass an uninitialised variable must test the
// result first.
bool RecipeBook::TryFindIngredientCategory(IngredientType ingredientType, IngredientCategory& category) const {
    for (const auto& entry : ingredientTypesByCategories)
        if (std::find(entry.ingredients.begin(), entry.ingredients.end(), ingredientType) != entry.ingredients.end()) {
            category = entry.category;
            return true;
        }
    return false;
}

// The enum values serve directly as row and column. Renumbering the categories would therefore
// change the meaning of every authored mask.
bool RecipeBook::AreCategoriesCompatible(IngredientCategory first, IngredientCategory second) const {
    return categoriesCompatibilityMask(static_cast<int>(first), static_cast<int>(second));
}

bool RecipeBook::AreNewCategoryCompatible(const std::vector<IngredientCategory>& usedCategories,
                                          IngredientCategory newCategory) const {
    return std::all_of(usedCategories.begin(), usedCategories.end(),
                       [&](IngredientCategory used) { return AreCategoriesCompatible(used, newCategory); });
}

std::vector<IngredientCategory> RecipeBook::GetCategories(const std::vector<IngredientType>& ingredientTypes) const {
    std::vector<IngredientCategory> categories;
    for (IngredientType type : ingredientTypes) {
        // Has no initial value, so it may be read only after the lookup returns true.
        IngredientCategory category;
        if (TryFindIngredientCategory(type, category)) ArrayExtention::AddExclusive(categories, category);
    }
    return categories;
}

std::vector<RecipeBook::IngredientPair> RecipeBook::FindIncompatiblePairs(
    const std::vector<IngredientType>& ingredients) const {
    std::vector<IngredientType> distinct;
    // Repeated ingredients are dropped first, otherwise the same pair would be reported once per
    // repetition.
    ArrayExtention::FindExclusiveItems(ingredients, distinct);
    std::vector<IngredientPair> pairs;
    // Written as i + 1 < size because size() - 1 would wrap around to a huge number on an empty
    // list.
    for (size_t i = 0; i + 1 < distinct.size(); ++i) {
        IngredientCategory first;
        if (!TryFindIngredientCategory(distinct[i], first)) continue;
        // Starting after i visits each pair once, with the earlier ingredient first: three
        // ingredients 0, 1, 2 give the checks 0-1, 0-2 and 1-2. An ingredient without a category
        // is never part of a pair.
        for (size_t j = i + 1; j < distinct.size(); ++j) {
            IngredientCategory second;
            if (!TryFindIngredientCategory(distinct[j], second)) continue;
            if (!AreCategoriesCompatible(first, second)) pairs.emplace_back(distinct[i], distinct[j]);
        }
    }
    return pairs;
}

bool RecipeBook::TryGetUnsuitableIngredientInfo(LevelStageType levelStageType, UnsuitableIngredientInfo& info) const {
    for (const auto& rule : unsuitableIngredientInfos)
        if (rule.levelStageType == levelStageType) {
            info = rule;
            return true;
        }
    return false;
}

// A null record is ignored silently. All checks come before the first assignment, so the mask and
// the rules are replaced together or not at all.
void RecipeBook::ApplyRemotes(const RecipeBookSettings* settings) {
    if (!settings) return;
    if (!settings->categoriesCompatibilityMask || !settings->unsuitableIngredientInfos) {
        engine::Log::Warning("RecipeBookSettings lacks its mask or its unsuitable ingredient rules; the book keeps its rules");
        return;
    }
    if (!CheckMask(*settings->categoriesCompatibilityMask, "RecipeBookSettings")) return;
    if (!CheckRules(*settings->unsuitableIngredientInfos, "RecipeBookSettings")) return;
    categoriesCompatibilityMask = *settings->categoriesCompatibilityMask;
    unsuitableIngredientInfos = Unwrap(*settings->unsuitableIngredientInfos);
}

void RecipeBook::ApplyRemotes(const RecipeBookRecipeInfoSettings* settings) {
    if (!settings) return;
    if (!settings->recipeInfos) {
        engine::Log::Warning("RecipeBookRecipeInfoSettings has no recipeInfos; the coins stay");
        return;
    }
    // Entries are applied one by one, so a bad one does not stop the rest: with rewards 300, -5
    // and 250 for three listed kinds, the first and third are written. Zero is accepted. If a kind
    // occurs twice, the later entry wins.
    for (const auto& entry : *settings->recipeInfos) {
        if (entry.defaultCoinsReward < 0) {
            engine::Log::Warning("RecipeBookRecipeInfoSettings: " + std::to_string(entry.defaultCoinsReward) +
                                 " coins for " + EnumToString(entry.recipeType) + " is negative; skipped");
            continue;
        }
        const RecipeInfo* info = FindRecipeInfo(entry.recipeType);
        if (!info) continue;
        // The reward lives in the template, not in the book, so an entry whose template link names
        // nothing has nowhere to go and is passed over.
        if (Recipe* recipe = info->Template()) recipe->SetDefaultCoinsReward(entry.defaultCoinsReward);
    }
}

// Both optionals are filled, even when the book has no rules, because ApplyRemotes refuses a
// record that lacks either one.
void RecipeBook::Serialize() {
    RecipeBookSettings settings;
    settings.categoriesCompatibilityMask = categoriesCompatibilityMask;
    auto& rules = settings.unsuitableIngredientInfos.emplace();
    for (const auto& rule : unsuitableIngredientInfos) rules.emplace_back(rule);
    recipeBookSettingsSerializedString = engine::json::ToJson(settings);
}

// Text that does not parse never reaches ApplyRemotes, so the book stays as it is.
void RecipeBook::Deserialize() {
    RecipeBookSettings settings;
    if (RecipeBookSettings::TryParse(recipeBookSettingsSerializedString, settings)) ApplyRemotes(&settings);
}

void RecipeBook::SerializeRecipeBookRecipeInfoSettings() {
    RecipeBookRecipeInfoSettings settings;
    auto& list = settings.recipeInfos.emplace();
    for (const auto& info : recipesInfos) {
        const Recipe* recipe = info.Template();
        // An entry without a template is still listed, with 0 coins.
        list.push_back({info.recipeType, recipe ? recipe->DefaultCoinsReward() : 0});
    }
    recipeBookRecipeInfoSettingsSerializedString = engine::json::ToJson(settings);
}

void RecipeBook::DeserializeRecipeBookRecipeInfoSettings() {
    RecipeBookRecipeInfoSettings settings;
    if (RecipeBookRecipeInfoSettings::TryParse(recipeBookRecipeInfoSettingsSerializedString, settings))
        ApplyRemotes(&settings);
}

void RecipeBook::FromJson(const nlohmann::json& data) {
    // The mask and the rules read as the remote record does.
    RecipeBookSettings settings;
    // Both members are parsed by one call, so an exception from either leaves settings empty and
    // the two conditions below skip both.
    try {
        settings = data.get<RecipeBookSettings>();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("RecipeBook: the mask or the unsuitable ingredient rules are malformed (") +
                             e.what() + "); they keep their values");
    }
    // Unlike in ApplyRemotes, the mask and the rules are independent here: data may hold just one
    // of them, and a refused mask does not hold back good rules.
    if (settings.categoriesCompatibilityMask && CheckMask(*settings.categoriesCompatibilityMask, "RecipeBook"))
        categoriesCompatibilityMask = *settings.categoriesCompatibilityMask;
    if (settings.unsuitableIngredientInfos && CheckRules(*settings.unsuitableIngredientInfos, "RecipeBook"))
        unsuitableIngredientInfos = Unwrap(*settings.unsuitableIngredientInfos);

    constexpr const char* owner = "RecipeBook";
    // Read into a copy so that CheckCategories can refuse the new map while the current one is
    // still in place.
    auto categories = ingredientTypesByCategories;
    recipe_json::ReadOrKeep(data, owner, "ingredientTypesByCategories", categories);
    if (CheckCategories(categories)) ingredientTypesByCategories = std::move(categories);
    recipe_json::ReadOrKeep(data, owner, "recipesInfos", recipesInfos);
    recipe_json::ReadOrKeep(data, owner, "incompatiblePairExistencePenalty", incompatiblePairExistencePenalty);
    recipe_json::ReadOrKeep(data, owner, "incompatibleFoodDecorationExistencePenalty",
                            incompatibleFoodDecorationExistencePenalty);
    recipe_json::ReadOrKeep(data, owner, "foodDecorationInfos", foodDecorationInfos);
    recipe_json::ReadOrKeep(data, owner, "fridgeEventInfos", fridgeEventInfos);
    // The two texts are only stored here. Their contents take effect when Deserialize or
    // DeserializeRecipeBookRecipeInfoSettings is called.
    recipe_json::ReadOrKeep(data, owner, "recipeBookSettingsSerializedString", recipeBookSettingsSerializedString);
    recipe_json::ReadOrKeep(data, owner, "recipeBookRecipeInfoSettingsSerializedString",
                            recipeBookRecipeInfoSettingsSerializedString);
}

}  // namespace kitchen
