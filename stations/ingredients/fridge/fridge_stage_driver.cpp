#include "stations/ingredients/fridge/fridge_stage_driver.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/game_screen/game_screen.h"
#include "core/game_screen/next_button_stage_driver.h"
#include "core/level/autoplay/autoplay_finger.h"
#include "core/level/autoplay/stage_drivers.h"
#include "core/level/level.h"
#include "core/recipes/recipe_book.h"
#include "engine/core/find_objects.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "stations/ingredients/fridge/fridge_level_stage.h"
#include "stations/ingredients/fridge/ui_fridge_level_stage.h"

namespace kitchen {

namespace {

constexpr float kPageDragSeconds = 0.25f;
// Frames a sent ingredient is given to leave before the next tap.
constexpr int kFramesBetweenTaps = 3;

UIFridgeLevelStage* ShownFridgeUI() {
    GameScreen* screen = engine::FindObjectOfType<GameScreen>();
    if (!screen) return nullptr;
    for (const auto& plugIn : screen->uiLevelStages)
        if (auto* ui = dynamic_cast<UIFridgeLevelStage*>(plugIn.Get()); ui && ui->GetGameObject()->ActiveInHierarchy())
            return ui;
    return nullptr;
}

// The page of the fridge and the compartment holding an available
// ingredient of the type; none when every one of them is taken.
BaseFridgeContainer* FindCompartment(FridgeLevelStage& stage, IngredientType type, int& page) {
    FridgeNew* fridge = stage.GetFridgeNew();
    if (!fridge) return nullptr;
    const auto cells = fridge->CreatedCells();
    for (size_t p = 0; p < cells.size(); ++p)
        for (BaseFridgeContainer* container : cells[p]->AllContainers()) {
            auto* compartment = dynamic_cast<FridgeContainer*>(container);
            if (!compartment || compartment->IngredientType() != type) continue;
            for (const auto& ingredient : compartment->Ingredients()) {
                const BaseFridgeContainer::CuttableData* data = compartment->GetCuttableData(ingredient.Get());
                if (data && data->isAvailable) {
                    page = int(p);
                    return compartment;
                }
            }
        }
    return nullptr;
}

// The pager's page, or -1 without a pager.
int CurrentPage(const engine::Ref<UIFridgeLevelStage>& ui) {
    UIFridgeLevelStage* shown = ui.Get();
    UIFridgeAdditional* pager = shown ? shown->FridgeAdditional() : nullptr;
    engine::ScrollSnap* snap = pager ? pager->horizontalScrollSnap.Get() : nullptr;
    return snap ? snap->CurrentPage() : -1;
}

// The ordered ingredients, then those the order does not name that clash
// with none of them and suit every stage of the dish: what a careful cook
// sends to fill the scales.
std::vector<IngredientType> WantedIngredients(FridgeLevelStage& stage) {
    std::vector<IngredientType> wanted;
    Level* level = stage.CachedLevel();
    if (!level || !level->CurrentRecipe()) return wanted;
    const auto& infos = level->CurrentRecipe()->IngredientInfos();
    for (const RecipeIngredientInfo& info : infos)
        if (info.isCorrect) wanted.push_back(info.type);
    FridgeNew* fridge = stage.GetFridgeNew();
    if (!fridge) return wanted;
    const RecipeBook* book = RecipeBook::Instance();
    // What a later stage of the dish must not get.
    std::vector<IngredientType> unsuitable;
    for (LevelStage* later : level->CurrentLevelStages()) {
        RecipeBook::UnsuitableIngredientInfo rule;
        if (later && book->TryGetUnsuitableIngredientInfo(later->StageType(), rule))
            unsuitable.insert(unsuitable.end(), rule.ingredients.begin(), rule.ingredients.end());
    }
    for (FridgeCell* cell : fridge->CreatedCells())
        for (BaseFridgeContainer* container : cell->AllContainers()) {
            auto* compartment = dynamic_cast<FridgeContainer*>(container);
            const IngredientType type = compartment ? compartment->IngredientType() : IngredientType::None;
            if (type == IngredientType::None || std::find(wanted.begin(), wanted.end(), type) != wanted.end() ||
                std::find(unsuitable.begin(), unsuitable.end(), type) != unsuitable.end() ||
                std::any_of(infos.begin(), infos.end(), [type](const RecipeIngredientInfo& i) { return i.type == type; }))
                continue;
            std::vector<IngredientType> with = wanted;
            with.push_back(type);
            if (book->FindIncompatiblePairs(with).empty()) wanted.push_back(type);
        }
    return wanted;
}

engine::Vector3 TrayPoint(const BaseFridgeContainer& container) {
    return container.GetTransform()->GetPosition() + engine::Vector3(0.0f, 0.1f, 0.0f);
}

int AvailableCount(const BaseFridgeContainer& container) {
    int n = 0;
    for (const auto& ingredient : container.Ingredients())
        if (const BaseFridgeContainer::CuttableData* data = ingredient ? container.GetCuttableData(ingredient.Get()) : nullptr;
            data && data->isAvailable)
            ++n;
    return n;
}

bool Sending(const engine::Ref<FridgeLevelStage>& stage) {
    FridgeLevelStage* s = stage.Get();
    BaseIngredientsSpawnController* spawner = s ? s->SpawnController() : nullptr;
    return s && s->CurrentState().Value() == LevelBehaviourState::Started && spawner &&
           spawner->CanSpawnIngredients().Value();
}

// Drags the pager one page towards the target page and waits for it to settle.
engine::Routine TurnPage(engine::Ref<UIFridgeLevelStage> ui, int target, AutoplayFinger& finger) {
    UIFridgeLevelStage* shown = ui.Get();
    UIFridgeAdditional* pager = shown ? shown->FridgeAdditional() : nullptr;
    engine::ScrollSnap* snap = pager ? pager->horizontalScrollSnap.Get() : nullptr;
    auto* rect = pager ? pager->GetGameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!snap || !rect) co_return;
    const engine::Vector2 centre = AutoplayFinger::ScreenPointOfUI(*rect);
    const engine::Vector2 reach(engine::Screen::Width() * 0.3f, 0.0f);
    // Swiping left shows the next page.
    const bool forward = target > snap->CurrentPage();
    co_await finger.Drag(forward ? centre + reach : centre - reach, forward ? centre - reach : centre + reach,
                         kPageDragSeconds);
    engine::Ref<engine::ScrollSnap> snapRef(snap);
    const engine::WaitUntil settled{[snapRef] { return !snapRef || !snapRef->IsMoving(); }};
    co_await settled;
}

engine::Routine PressNextButton(engine::Ref<UIFridgeLevelStage> ui, AutoplayFinger& finger) {
    UIFridgeLevelStage* shown = ui.Get();
    UIAnimatedButtonWrapper* next = shown ? shown->nextStageButton.Get() : nullptr;
    engine::Button* button = next ? next->Button() : nullptr;
    if (!button) co_return;
    engine::Ref<engine::Button> buttonRef(button);
    const engine::WaitUntil ready{[buttonRef] { return !buttonRef || buttonRef->IsInteractable(); }};
    co_await ready;
    if (engine::Button* b = buttonRef.Get())
        if (auto* rect = b->GetGameObject()->GetComponent<engine::RectTransform>()) co_await finger.TapUI(*rect);
}

}  // namespace

engine::Routine FridgeStageDriver::Play(LevelStage& levelStage, AutoplayFinger& finger) {
    engine::Ref<FridgeLevelStage> stage(dynamic_cast<FridgeLevelStage*>(&levelStage));
    if (!stage) co_return;
    const engine::WaitUntil uiShown{[] { return ShownFridgeUI() != nullptr; }};
    co_await uiShown;
    engine::Ref<UIFridgeLevelStage> ui(ShownFridgeUI());

    const std::vector<IngredientType> wanted = WantedIngredients(*stage);

    const float stopAt = _stopAtShare;
    auto shareReached = [stage, stopAt] {
        FridgeLevelStage* s = stage.Get();
        BaseIngredientsSpawnController* spawner = s ? s->SpawnController() : nullptr;
        return spawner && stopAt < 1.0f && spawner->MassFactor().Value() >= stopAt;
    };
    // Round after round, one of each wanted ingredient, while a round still
    // takes something: some layouts put a column of trays at the very edge of
    // the view, where a tap takes nothing.
    bool sentAny = true;
    while (Sending(stage) && !shareReached() && sentAny) {
        sentAny = false;
        for (IngredientType type : wanted) {
            if (!Sending(stage) || shareReached()) break;
            int page = 0;
            BaseFridgeContainer* compartment = FindCompartment(*stage, type, page);
            if (!compartment) continue;
            for (int turns = 0; CurrentPage(ui) >= 0 && CurrentPage(ui) != page && turns < 8; ++turns)
                co_await TurnPage(ui, page, finger);
            if (!stage) co_return;
            compartment = FindCompartment(*stage, type, page);
            if (!compartment) continue;
            engine::Ref<BaseFridgeContainer> tapped(compartment);
            const int before = AvailableCount(*compartment);
            co_await finger.Tap(AutoplayFinger::ScreenPointOfWorld(TrayPoint(*compartment)));
            for (int i = 0; i < kFramesBetweenTaps; ++i) co_await engine::NextFrame{};
            if (!tapped || AvailableCount(*tapped) < before) sentAny = true;
        }
    }
    // A full amount ends the stage by itself; otherwise leave through the
    // overlay's button, or, when the scales can't reach its share with what
    // the fridge gives, skip the stage as a player would.
    if (!Sending(stage)) co_return;
    if (stage->IsMinProgressReached().Value())
        co_await PressNextButton(ui, finger);
    else
        co_await NextButtonStageDriver::TapNextButton(finger);
}

void RegisterFridgeStageDriver() {
    StageDrivers::Register(LevelStageType::Fridge, [] { return std::make_unique<FridgeStageDriver>(); });
}

}  // namespace kitchen
