/*
 * Ties a hub's contents to its saved record, the day schedule and its look. Awake picks the
 * content list, hooks the upgrades and then loads the record; from then on an upgrade of a content
 * saves the whole hub before _onUpgrade tells the outside. The other queries read the chosen list,
 * so they see no contents before Awake has run.
 */
#include "world/hubs/hub_scene.h"

#include <algorithm>
#include <memory>

#include "core/recipes/recipe_manager.h"
#include "core/settings/game_settings.h"
#include "foundation/persistence/custom_prefs.h"
#include "world/hubs/hub_scene_serialization.h"

namespace kitchen {

namespace {

// The index of the first set of that type, or -1; the template serves both the one-time and the
// cycle list.
template <class Sets>
int FirstOf(const Sets& sets, kitchen::HubType type) {
    for (size_t i = 0; i < sets.size(); ++i)
        if (sets[i].HubType() == type) return static_cast<int>(i);
    return -1;
}

}  // namespace

void HubScene::Awake() {
    _currentHubContents = GameSettings::Instance()->useNewHubScreen ? hubContents2 : hubContents;
    engine::Ref<HubScene> self(this);
    for (const auto& content : _currentHubContents) {
        if (!content) continue;
        content->OnUpgrade().AddListener(
            [self] {
                if (!self) return;
                self->Save();
                self->_onUpgrade.Invoke();
            },
            this);
    }
    // Loading after the hooks are in place writes nothing back, because Initialize does not raise
    // the upgrade event.
    HubSceneSerialization::Deserialize(*this, CustomPrefs::GetString(PrefsKey(), ""));
}

void HubScene::OnDestroy() {
    // A content whose reference is already empty keeps its stored level, since the old record's
    // unmatched elements are carried over.
    Save();
    _onUpgrade.RemoveAllListeners();
}

void HubScene::Save() const {
    const std::string key = PrefsKey();
    CustomPrefs::SetString(key, HubSceneSerialization::CreateSerializeString(*this, CustomPrefs::GetString(key, "")),
                           false);
}

bool HubScene::IsOpened(int& dayIndex) const {
    int day = 0;
    const IRecipeDaySet* set = nullptr;
    std::shared_ptr<IRecipe> recipe;
    const RecipeManager* recipes = RecipeManager::Instance();
    recipes->CalculateCurrentRecipeData(day, set, recipe, true);
    const RecipeManagerRandomData& data = recipes->RandomData();
    int first = FirstOf(data.recipeDaysSets, hubType);
    if (first < 0) {
        first = FirstOf(data.cycleRecipeDaysSets, hubType);
        // The cycle sets follow the one-time sets, so their indices are shifted: with 10 one-time
        // sets, a type found at cycle index 2 first appears on day index 12. A type in neither
        // list stays -1, which any day from 0 on satisfies.
        if (first >= 0) first += static_cast<int>(data.recipeDaysSets.size());
    }
    dayIndex = first;
    return day >= first;
}

bool HubScene::IsAnyUpgradeAvailable() const {
    if (!IsOpened()) return false;
    const CurrencyType currency = GameSettings::Instance()->hubScreenCurrencyType;
    for (const auto& content : _currentHubContents)
        if (content && content->CurrentLevel() < content->MaxLevel() && content->CanBuy(currency)) return true;
    return false;
}

float HubScene::GetUpgradeProgress() const {
    int built = 0, total = 0;
    for (const auto& content : _currentHubContents) {
        if (!content) continue;
        // Capped per content, so a level above the maximum can't make up for another content's
        // unbuilt levels.
        built += std::min(content->CurrentLevel(), content->MaxLevel());
        total += content->MaxLevel();
    }
    if (total <= 0) return 1.0f;
    return std::clamp(static_cast<float>(built) / static_cast<float>(total), 0.0f, 1.0f);
}

void HubScene::UpdateCustomers() {
    for (const auto& content : _currentHubContents)
        if (content) content->UpdateCustomers();
}

const HubScene::VisualInfo* HubScene::CurrentVisual() const {
    if (_currentVisualInfo < 0 || _currentVisualInfo >= static_cast<int>(visualInfos.size())) return nullptr;
    return &visualInfos[static_cast<size_t>(_currentVisualInfo)];
}

void HubScene::SetVisual(VisualType visualType) {
    int found = -1;
    for (size_t i = 0; i < visualInfos.size(); ++i)
        if (visualInfos[i].visualType == visualType) {
            found = static_cast<int>(i);
            break;
        }
    // An unknown type gives -1, which also stands for no visual, so nothing happens if none is
    // worn. Otherwise the old objects are switched off and the background keeps its last material.
    if (found == _currentVisualInfo) return;
    // Everything goes off before the new visual goes on, so an object shared by two visuals ends
    // up active.
    for (const VisualInfo& info : visualInfos)
        for (const auto& object : info.activeObjects)
            if (object) object->SetActive(false);
    if (found >= 0) {
        const VisualInfo& info = visualInfos[static_cast<size_t>(found)];
        for (const auto& object : info.activeObjects)
            if (object) object->SetActive(true);
        if (engine::Renderer* renderer = backgroundRenderer.Get()) renderer->SetSharedMaterial(info.backgroundMaterial.Get());
    }
    _currentVisualInfo = found;
}

}  // namespace kitchen
