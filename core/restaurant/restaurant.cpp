#include "core/restaurant/restaurant.h"

#include "core/day/day_progress_controller.h"
#include "core/level/level_manager.h"
#include "core/recipes/recipe_manager.h"
#include "core/recipes/stages/drink_recipe_stage.h"
#include "core/sdk/plovix_manager.h"
#include "core/settings/level_result_settings.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "world/tournament/tournament_manager.h"

namespace kitchen {

namespace {

using CustomUI::ScreenType;
using CustomUI::TransitionType;

int LevelNumber() { return StatisticsManager::Instance()->CurrentLevelNumber().Value(); }

bool IsBossDay(const IRecipeDaySet* set) { return set && set->HubType() == HubType::Boss; }

CustomUI::ScreenManager* Screens() {
    GUIManager* gui = GUIManager::InstanceIfExist();
    return gui ? gui->ScreenManager() : nullptr;
}

}  // namespace

void Restaurant::Awake() {
    if (FogController* fog = fogController.Get()) fog->SetState(FogController::State::Default, true);
}

void Restaurant::OnDestroy() {
    if (FogController* fog = fogController.Get()) fog->SetState(FogController::State::Default, true);
    _levelCompositeDisposable.Dispose();
}

void Restaurant::GenerateCurrentRecipe() {
    int day = 0;
    const IRecipeDaySet* set = nullptr;
    currentRecipe = RecipeManager::Instance()->GetCurrentRecipe(set, day);
    currentRecipeSet = set;
}

void Restaurant::ShowNewCustomer() {
    Level* played = Current();
    const std::shared_ptr<IRecipe>& playedRecipe = played ? played->CurrentRecipe() : nullptr;
    if (playedRecipe && playedRecipe->ShowRewardCustomer())
        ShowRewardCustomer();
    else
        ShowOrderCustomer();
    const bool halloween = currentRecipeSet && currentRecipeSet->DayEventType() == DayEventType::Halloween;
    if (FogController* fog = fogController.Get())
        fog->SetState(halloween ? FogController::State::DefaultHalloween : FogController::State::Default, true);
}

void Restaurant::ShowRewardCustomer() {
    GUIManager::ShowScreen(ScreenType::RewardCustomer, nullptr, nullptr);
    if (CustomerController* customers = customerController.Get()) customers->ShowRewardCustomer(nullptr);
}

void Restaurant::ShowOrderCustomer() {
    GenerateCurrentRecipe();
    GUIManager::ShowScreen(IsBossDay(currentRecipeSet) ? ScreenType::ShowdownStart : ScreenType::CustomerScreen,
                           nullptr, nullptr);
    if (currentRecipeSet && currentRecipe && currentRecipeSet->IndexOf(currentRecipe.get()) == 0)
        DayProgressController::ClearData();
    if (CustomerController* customers = customerController.Get()) {
        engine::Ref<Restaurant> self(this);
        const bool boss = IsBossDay(currentRecipeSet);
        customers->HideCustomer(false, [self, boss] {
            CustomerController* c = self ? self->customerController.Get() : nullptr;
            if (!c) return;
            if (boss)
                c->CreateBossCustomer();
            else
                c->ShowNewCustomer();
        });
    }
    // The first order builds a preview of the stations; later orders keep the level just played.
    if (!Current()) CreateLevel();
    if (CookController* cook = cookController.Get()) cook->ShowCook();
    if (Level* level = Current()) level->HideStageComponents();
}

void Restaurant::StartCooking() {
    PlovixManager::Instance()->TrackLevelStarted(LevelNumber() + 1);
    if (CookController* cook = cookController.Get()) cook->TranslateCookToStartLevelPosition(nullptr);
    GenerateCurrentRecipe();
    std::shared_ptr<IRecipeStage> first;
    const bool drinkFirst = currentRecipe && currentRecipe->TryGetStage(0, first) &&
                            dynamic_cast<const DrinkRecipeStage*>(first.get()) != nullptr;
    engine::Ref<Restaurant> self(this);
    if (drinkFirst) {
        if (!CreateLevel(true)) {
            ShowResultOfUnplayableLevel();
            return;
        }
        GUIManager::ShowScreen(ScreenType::GameScreen, nullptr, [self](CustomUI::Screen*) {
            if (self) self->StartLevelOnce(self->Current());
        });
        return;
    }
    GUIManager::InputDisable(this);
    const TransitionType transition = IsBossDay(currentRecipeSet) ? TransitionType::Boss : TransitionType::Fade;
    auto covered = [self, transition] {
        if (!self) return;
        if (CookController* cook = self->cookController.Get()) cook->HideCook();
        if (!self->CreateLevel(true)) {
            GUIManager::InputEnable(self.Get());
            if (CustomUI::ScreenManager* screens = Screens()) screens->HideTransition(transition, nullptr);
            self->ShowResultOfUnplayableLevel();
            return;
        }
        if (Level* level = self->Current()) {
            LevelStage* stage = nullptr;
            if (level->TyrGetLevelStage(0, stage)) stage->SetInitialCameraTransform();
        }
        auto shown = [self](CustomUI::Screen*) {
            if (!self) return;
            GUIManager::InputEnable(self.Get());
            engine::Ref<Level> level(self->Current());
            // The level starts in the frame after the screen is up.
            self->StartCoroutine([](engine::Ref<Restaurant> r, engine::Ref<Level> l) -> engine::Routine {
                co_await engine::NextFrame{};
                if (r && l) r->StartLevelOnce(l.Get());
            }(self, level));
        };
        auto open = [shown] { GUIManager::ShowScreen(ScreenType::GameScreen, nullptr, shown); };
        if (CustomUI::ScreenManager* screens = Screens())
            screens->HideTransition(transition, open);
        else
            open();
    };
    if (CustomUI::ScreenManager* screens = Screens())
        screens->ShowTransition(transition, covered);
    else
        covered();
}

void Restaurant::ShowResultOfUnplayableLevel() {
    // Nothing was cooked: no coins, but the loop goes on.
    _lastOutcome = LevelOutcome{};
    _lastOutcome.levelNumber = LevelNumber();
    _hasOutcome = true;
    GUIManager::ShowScreen(ScreenType::DefaultResultScreen, nullptr, nullptr);
}

void Restaurant::StartLevelOnce(Level* level) {
    if (level && level->CurrentState().Value() != Level::State::GamePlay &&
        level->CurrentState().Value() != Level::State::Finish)
        level->StartLevel();
}

bool Restaurant::CreateLevel(bool forCooking) {
    GenerateCurrentRecipe();
    LevelManager::NewLevelInfo info;
    info.levelNumber = LevelNumber();
    info.recipe = currentRecipe;
    Level* created = nullptr;
    if (!info.recipe || !LevelManager::Instance()->TryBuildLevel(info, [&created](Level* l) { created = l; }) ||
        !created) {
        engine::Log::Error("Restaurant: no level can be built for level " + std::to_string(info.levelNumber));
        return false;
    }
    DestroyLevel();
    SubscribeLevel(created);
    if (PlayerController* player = playerController.Get()) player->RemoveAllListeners();
    _currentLevel = created;
    created->InitializeLevel(currentRecipe, cameraController.Get(), playerController.Get());
    if (!forCooking) return true;
    if (created->CurrentState().Value() != Level::State::Initialized) {
        engine::Log::Error("Restaurant: level " + std::to_string(info.levelNumber) +
                           " can't be played: it has no kitchen to stand in");
        return false;
    }
    if (created->CurrentLevelStages().empty()) {
        engine::Log::Error("Restaurant: level " + std::to_string(info.levelNumber) +
                           " can't be played: no stage of its recipe is built");
        return false;
    }
    return true;
}

void Restaurant::DestroyLevel() {
    if (Level* level = Current()) engine::Destroy(level->GetGameObject());
    _levelCompositeDisposable.Dispose();
    _currentLevel = nullptr;
}

void Restaurant::SubscribeLevel(Level* level) {
    engine::Ref<Restaurant> self(this);
    engine::Ref<Level> watched(level);
    _levelCompositeDisposable.Set(level->CurrentState().Subscribe([self, watched](const Level::State& state) {
        if (state == Level::State::Finish && self && watched) self->OnLevelFinished(watched.Get());
    }));
}

void Restaurant::OnLevelFinished(Level* level) {
    engine::Ref<Restaurant> self(this);
    ProcessLevelResult(level, [self] {
        if (!self) return;
        GUIManager::ShowScreen(ScreenType::DefaultResultScreen, nullptr, nullptr);
        PlovixManager::Instance()->TrackLevelCompleted(LevelNumber() + 1, 0);
    });
}

void Restaurant::ProcessLevelResult(Level* level, std::function<void()> callback) {
    const MinMaxFloat& fault = LevelResultSettings::Instance()->LevelResultFault();
    level->SetLevelResult(level->LevelResult() + engine::Random::Range(fault.min, fault.max));
    CustomerReactionType reaction = CustomerReactionType::None;
    int tierCoins = 0;
    if (currentRecipe) currentRecipe->GetResult(level->TotalLevelResult(), reaction, tierCoins);
    level->SetCoinsReward(level->CoinsReward() + tierCoins);
    StatisticsManager::Instance()->AddCoins(level->CoinsReward(), "level_finish");
    TournamentManager::Instance()->TryIncreasePlayerRating(level->TotalLevelResult());
    const int position = currentRecipeSet && currentRecipe ? currentRecipeSet->IndexOf(currentRecipe.get()) : 0;
    DayProgressController::SetLevelResultData(position, {reaction, level->CoinsReward()});
    _lastOutcome.played = true;
    _lastOutcome.levelNumber = LevelNumber();
    _lastOutcome.result = level->TotalLevelResult();
    _lastOutcome.coins = level->CoinsReward();
    _lastOutcome.reaction = reaction;
    _hasOutcome = true;
    if (callback) callback();
}

}  // namespace kitchen
