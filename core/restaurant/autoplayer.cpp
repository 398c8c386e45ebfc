#include "core/restaurant/autoplayer.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "core/game_screen/next_button_stage_driver.h"
#include "core/game/game_manager.h"
#include "core/level/autoplay/stage_drivers.h"
#include "core/level/level.h"
#include "core/level/level_stage.h"
#include "core/recipes/recipe_day_set.h"
#include "core/restaurant/restaurant.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/util/log.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "screens/menu/plain_customer_screen.h"
#include "screens/results/plain_result_screen.h"
#include "screens/rewards/plain_reward_screen.h"
#include "world/hubs/new_location_screen.h"
#include "world/showdown/boss_customer_result_screen.h"
#include "world/showdown/boss_customer_screen.h"
#include "world/showdown/boss_hub_scene.h"
#include "world/showdown/showdown_start_screen.h"

namespace kitchen {

namespace {

// Taps on a button that does not take them yet are tried again this often.
constexpr int kTapAttempts = 20;

// The director of the running scene, looked up again only once it is gone.
Restaurant* Director() {
    static engine::Ref<Restaurant> cached;
    if (!cached) cached = engine::FindObjectOfType<Restaurant>();
    return cached.Get();
}

CustomUI::Screen* Shown() {
    GUIManager* gui = GUIManager::InstanceIfExist();
    CustomUI::ScreenManager* screens = gui ? gui->ScreenManager() : nullptr;
    return screens ? screens->ActualScreen() : nullptr;
}

template <class T>
T* ShownScreen() {
    return dynamic_cast<T*>(Shown());
}

bool Ready(const engine::Ref<engine::Button>& button) { return button && button->IsInteractable(); }

// The screen that takes the order: the customer's, or the boss's on a boss
// day. Both start cooking with their start button, once.
struct OrderScreen {
    engine::Button* startButton = nullptr;
    bool started = false;
    bool boss = false;
};

std::optional<OrderScreen> ShownOrder() {
    if (PlainCustomerScreen* order = ShownScreen<PlainCustomerScreen>())
        return OrderScreen{order->startButton.Get(), order->HasStarted(), false};
    if (ShowdownStartScreen* showdown = ShownScreen<ShowdownStartScreen>())
        return OrderScreen{showdown->startButton ? showdown->startButton->Button() : nullptr, showdown->HasStarted(), true};
    return std::nullopt;
}

std::optional<OrderScreen> ReadyOrder() {
    std::optional<OrderScreen> order = ShownOrder();
    if (!order || order->started || !order->startButton || !order->startButton->IsInteractable()) return std::nullopt;
    return order;
}

PlainResultScreen* ReadyResult() {
    PlainResultScreen* result = ShownScreen<PlainResultScreen>();
    return result && !result->HasLeft() && Ready(result->nextButton) ? result : nullptr;
}

bool AtEnd(const engine::Ref<MTweens::MTweenAnimation>& animation) {
    return !animation || animation->CurrentState() == MTweens::MTweenState::EndState;
}

bool Ready(const engine::Ref<UIAnimatedButtonWrapper>& button) {
    return button && button->Button() && button->Button()->IsInteractable() &&
           AtEnd(engine::Ref<MTweens::MTweenAnimation>(button->ShowAnimation()));
}

// The boss's recipe button to take, once the row is in sight.
BossRecipeButton* ReadyRecipe() {
    BossCustomerScreen* order = ShownScreen<BossCustomerScreen>();
    if (!order || order->HasSelected() || !AtEnd(order->recipeButtonShowAnimation)) return nullptr;
    for (const auto& button : order->RecipeButtons())
        if (BossRecipeButton* b = button.Get(); b && b->Button() && b->Button()->IsInteractable()) return b;
    return nullptr;
}

// The showdown's way on: restart after a loss, continue after a win.
UIAnimatedButtonWrapper* ReadyShowdownWayOn() {
    BossCustomerResultScreen* result = ShownScreen<BossCustomerResultScreen>();
    if (!result || result->HasLeft() || !result->IsResultShown()) return nullptr;
    const engine::Ref<UIAnimatedButtonWrapper>& button = result->IsWin() ? result->continueButton : result->restartButton;
    return Ready(button) ? button.Get() : nullptr;
}

// The showdown was left by another hand: its restart is under way or the new location is up.
bool ShowdownLeft() {
    if (BossCustomerResultScreen* result = ShownScreen<BossCustomerResultScreen>()) return result->HasLeft();
    return ShownScreen<NewLocationScreen>() != nullptr;
}

UIAnimatedButtonWrapper* ReadyNewLocation() {
    NewLocationScreen* screen = ShownScreen<NewLocationScreen>();
    return screen && !screen->HasContinued() && Ready(screen->continueButton) ? screen->continueButton.Get() : nullptr;
}

// Game seconds the order may take to be shown before the start is tapped anyway.
constexpr float kOrderReadSeconds = 10.0f;
// Game seconds the next order may take to come after a level was given up.
constexpr float kOrderReturnSeconds = 60.0f;

bool OrderPresented(bool boss) {
    Restaurant* director = Director();
    CustomerController* customers = director ? director->customerController.Get() : nullptr;
    if (!customers) return true;
    // The boss waits at its own place and shows no order bubble.
    if (boss) return customers->CurrentCustomer() != nullptr;
    if (Customer* customer = customers->CurrentCustomer())
        return customer->CurrentCustomerState().Value() == Customer::CustomerState::Showed;
    // No one at the counter: the next comes once the last guest has left the
    // line's object; with no one there at all, there is no order to read.
    for (Customer* guest : customers->GetGameObject()->GetComponentsInChildren<Customer>(true)) {
        const auto& line = customers->CustomersQueue();
        const bool queued = std::any_of(line.begin(), line.end(), [guest](const auto& c) { return c.Get() == guest; });
        if (!queued) return false;
    }
    return customers->CustomersQueue().empty();
}

PlainRewardScreen* ReadyReward() {
    PlainRewardScreen* reward = ShownScreen<PlainRewardScreen>();
    return reward && !reward->HasLeft() && Ready(reward->continueButton) ? reward : nullptr;
}

double Now() { return engine::Time::UnscaledTime(); }

bool Expired(double since, float limit) { return Now() - since > limit; }

int64_t IdOf(const engine::Object* object) { return object ? object->GetInstanceID() : 0; }

engine::RectTransform* RectOf(engine::Component* c) {
    return c ? c->GetGameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

std::string Join(const std::vector<std::string>& parts, const char* none) {
    if (parts.empty()) return none;
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
}

}  // namespace

struct Autoplayer::LevelRecord {
    int levelNumber = 0;
    std::string customer = "none";
    std::string recipe = "none";
    std::vector<std::string> stages;
    engine::Ref<Level> level;
    bool playable = true;
    std::string failure;
    // Both cooks' votes and averages and the winner, on a boss hub.
    std::string showdown;
};

void Autoplayer::Start() { StartCoroutine(Run()); }

engine::Routine Autoplayer::Run() {
    for (int i = 0; i < levels && !_stuck; ++i) co_await PlayLevel();
    _done = true;
}

engine::Routine Autoplayer::PlayLevel() {
    LevelRecord record;
    double since = Now();
    // A prize or ingredient customer comes first when the last recipe asks
    // for one: its screen is tapped through.
    while (!ReadyOrder() && !Expired(since, levelTimeLimit)) {
        PlainRewardScreen* reward = ReadyReward();
        engine::RectTransform* rect = reward ? RectOf(reward->continueButton.Get()) : nullptr;
        if (rect)
            co_await _finger.TapUI(*rect);
        else
            co_await engine::NextFrame{};
    }
    if (!ReadyOrder()) {
        record.failure = "the order screen never came";
        co_await GiveUp(record);
        co_return;
    }
    Restaurant* director = Director();
    record.levelNumber = StatisticsManager::Instance()->CurrentLevelNumber().Value() + 1;
    if (director && director->CurrentRecipe()) record.recipe = director->CurrentRecipe()->RecipeName();
    if (director && director->CurrentRecipeSet())
        record.customer = EnumToString(director->CurrentRecipeSet()->CustomerType());
    const int64_t preview = IdOf(director ? director->Current() : nullptr);
    // As a player would, it reads the order once the customer has shown it.
    const double ordered = Now();
    const bool boss = ReadyOrder()->boss;
    const engine::WaitUntil presented{[&] { return OrderPresented(boss) || Expired(ordered, kOrderReadSeconds); }};
    co_await presented;

    bool started = false;
    co_await StartOrder(started);
    if (!started) {
        record.failure = "the start button took no tap";
        co_await GiveUp(record);
        co_return;
    }

    // Cooking begins with a fresh level in play, or, when the level can't be
    // played, with the result at once.
    since = Now();
    auto cooking = [preview] {
        Restaurant* d = Director();
        Level* level = d ? d->Current() : nullptr;
        return level && IdOf(level) != preview && level->CurrentState().Value() == Level::State::GamePlay;
    };
    // On a boss day the boss's order comes first: the first of its recipes is taken.
    while (!cooking() && !ReadyResult() && !Expired(since, levelTimeLimit)) {
        if (BossRecipeButton* recipe = ReadyRecipe(); recipe && RectOf(recipe))
            co_await _finger.TapUI(*RectOf(recipe));
        else
            co_await engine::NextFrame{};
    }
    if (cooking()) {
        record.level = Director()->Current();
        co_await PlayStages(record);
    } else if (ReadyResult()) {
        record.playable = false;
    } else {
        record.failure = "cooking never began";
    }
    if (!record.failure.empty()) {
        co_await GiveUp(record);
        co_return;
    }
    co_await LeaveResult(record);
}

engine::Routine Autoplayer::GiveUp(LevelRecord& record) {
    _finger.Release();
    Write(record);
    // The level is dropped as the day's end drops one, and the next order is
    // asked for; a game that brings none is stuck, and the run ends there.
    const engine::Ref<CustomUI::Screen> before(Shown());
    Restaurant* director = Director();
    GameManager* game = GameManager::InstanceIfExist();
    if (director && game) {
        director->DestroyLevel();
        game->CreateNextLevel();
    }
    // Every order comes on a screen of its own.
    auto returned = [&before] { return Shown() != before.Get() && (ShownOrder() || ReadyReward()); };
    const double since = Now();
    const engine::WaitUntil back{[&] { return returned() || Expired(since, kOrderReturnSeconds); }};
    co_await back;
    if (returned()) co_return;
    _stuck = true;
    engine::Log::Error("Autoplayer: no order came after level " + std::to_string(record.levelNumber) +
                       " was given up; the run ends");
}

engine::Routine Autoplayer::StartOrder(bool& started) {
    for (int attempt = 0; attempt < kTapAttempts && !started; ++attempt) {
        std::optional<OrderScreen> order = ReadyOrder();
        if (!order) {
            const std::optional<OrderScreen> shown = ShownOrder();
            started = shown && shown->started;
            if (!started) co_await engine::NextFrame{};
            continue;
        }
        engine::RectTransform* rect = RectOf(order->startButton);
        if (rect) co_await _finger.TapUI(*rect);
        const std::optional<OrderScreen> after = ShownOrder();
        started = !after || after->started;
    }
}

engine::Routine Autoplayer::PlayStages(LevelRecord& record) {
    const double since = Now();
    int64_t lastStage = 0;
    // The stage and state the level last stood at, and since when: a level
    // that stands still between its stages longer than a stage may take is
    // stuck there.
    int64_t standingStage = 0;
    LevelBehaviourState standingState = LevelBehaviourState::None;
    double standingSince = Now();
    while (record.failure.empty()) {
        Level* level = record.level.Get();
        if (!level) break;
        const Level::State state = level->CurrentState().Value();
        if (state != Level::State::GamePlay && state != Level::State::LastStageFinishing) break;
        LevelStage* stage = level->CurrentLevelStage().Value();
        const LevelBehaviourState stageState = stage ? stage->CurrentState().Value() : LevelBehaviourState::None;
        if (IdOf(stage) != standingStage || stageState != standingState) {
            standingStage = IdOf(stage);
            standingState = stageState;
            standingSince = Now();
        }
        const std::string at = stage ? " at its " + EnumToString(stage->StageType()) + " stage" : "";
        if (Expired(since, levelTimeLimit)) {
            record.failure = "the level never finished" + at;
            break;
        }
        if (Expired(standingSince, stageTimeLimit)) {
            record.failure = "the level stood still" + at + " (" + EnumToString(stageState) + ")";
            break;
        }
        if (stage && IdOf(stage) != lastStage && stageState == LevelBehaviourState::Started) {
            lastStage = IdOf(stage);
            co_await PlayStage(stage, record);
            continue;
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine Autoplayer::PlayStage(LevelStage* stage, LevelRecord& record) {
    engine::Ref<LevelStage> ref(stage);
    const LevelStageType kind = stage->StageType();
    std::unique_ptr<StageDriver> driver = StageDrivers::Make(kind);
    const bool own = driver != nullptr;
    if (!own) driver = std::make_unique<NextButtonStageDriver>();
    record.stages.push_back(EnumToString(kind) + (own ? "" : " (skipped)"));
    const engine::RoutineHandle playing = StartCoroutine(driver->Play(*stage, _finger));
    const double since = Now();
    bool skipped = false;
    while (ref && ref->CurrentState().Value() == LevelBehaviourState::Started) {
        if (!skipped && Expired(since, stageTimeLimit)) {
            engine::Log::Warning("Autoplayer: " + EnumToString(kind) + " took too long; it is skipped");
            StopCoroutine(playing);
            _finger.Release();
            skipped = true;
            record.stages.back() += " (timed out)";
            if (NextButtonStageDriver::NextButtonReady()) co_await NextButtonStageDriver::TapNextButton(_finger);
            continue;
        }
        if (skipped && Expired(since, stageTimeLimit * 2.0f)) {
            record.failure = "the " + EnumToString(kind) + " stage went on after it was skipped";
            break;
        }
        co_await engine::NextFrame{};
    }
    StopCoroutine(playing);
    _finger.Release();
}

engine::Routine Autoplayer::LeaveResult(LevelRecord& record) {
    const double since = Now();
    const engine::WaitUntil wait3{
        [&] { return ReadyResult() || ReadyShowdownWayOn() || ShowdownLeft() || Expired(since, levelTimeLimit); }};
    co_await wait3;
    if (ReadyShowdownWayOn() || ShowdownLeft()) {
        co_await LeaveShowdown(record);
        co_return;
    }
    if (!ReadyResult()) {
        record.failure = "the result screen never came";
        co_await GiveUp(record);
        co_return;
    }
    Write(record);
    for (int attempt = 0; attempt < kTapAttempts; ++attempt) {
        PlainResultScreen* result = ReadyResult();
        if (!result) break;
        if (engine::RectTransform* rect = RectOf(result->nextButton.Get())) co_await _finger.TapUI(*rect);
        else co_await engine::NextFrame{};
    }
}

engine::Routine Autoplayer::LeaveShowdown(LevelRecord& record) {
    if (auto* boss = engine::FindObjectOfType<BossHubScene>(); boss && boss->CurrentResult()) {
        std::string text = boss->CurrentResult()->ToString();
        for (char& c : text)
            if (c == '\n') c = ';';
        record.showdown = text;
    }
    Write(record);
    const BossCustomerResultScreen* result = ShownScreen<BossCustomerResultScreen>();
    const bool won = result ? result->IsWin() : ShownScreen<NewLocationScreen>() != nullptr;
    for (int attempt = 0; attempt < kTapAttempts && ReadyShowdownWayOn(); ++attempt)
        if (engine::RectTransform* rect = RectOf(ReadyShowdownWayOn())) co_await _finger.TapUI(*rect);
    if (!won) co_return;
    const double since = Now();
    const engine::WaitUntil announced{[&] { return ReadyNewLocation() || Expired(since, kOrderReadSeconds); }};
    co_await announced;
    for (int attempt = 0; attempt < kTapAttempts && ReadyNewLocation(); ++attempt)
        if (engine::RectTransform* rect = RectOf(ReadyNewLocation())) co_await _finger.TapUI(*rect);
}

void Autoplayer::Write(const LevelRecord& record) {
    std::vector<std::string> ratings;
    std::string complaint = "none";
    if (const Level* level = record.level.Get()) {
        if (const LevelStageRatingController* controller = level->RatingController()) {
            for (const auto& rating : controller->LevelStageRatings()) {
                if (!rating) continue;
                const size_t complaints = rating->NegativeRatingTypes().size() + rating->UnsuitableIngredients().size();
                ratings.push_back(EnumToString(rating->GetLevelStageType()) +
                                  (complaints == 0 ? std::string(" ok") : " " + std::to_string(complaints) + " off"));
            }
            LevelStageNegativeRatingType type = LevelStageNegativeRatingType::None;
            LevelStageRating* worst = nullptr;
            if (controller->TryGetNegativeInfo(type, worst))
                complaint = EnumToString(type) + (worst ? " at " + EnumToString(worst->GetLevelStageType()) : "");
        }
    }
    const Restaurant* director = Director();
    const LevelOutcome* outcome = director ? director->LastOutcome() : nullptr;
    // A level given up was never paid: the last outcome is an earlier one's.
    const bool paid = outcome && outcome->played && record.playable && record.level && record.failure.empty();
    std::string line = "level " + std::to_string(record.levelNumber) + " | customer " + record.customer +
                       " | recipe " + record.recipe + " | stages " +
                       (record.playable ? Join(record.stages, "none") : std::string("none (not playable)")) +
                       " | ratings " + Join(ratings, "-") + " | complaint " + complaint + " | coins +" +
                       std::to_string(paid ? outcome->coins : 0) + " | reaction " +
                       EnumToString(paid ? outcome->reaction : CustomerReactionType::None);
    if (!record.showdown.empty()) line += " | showdown " + record.showdown;
    if (!record.failure.empty()) {
        line += " | gave up: " + record.failure;
        ++_failures;
        engine::Log::Error("Autoplayer: level " + std::to_string(record.levelNumber) + ": " + record.failure);
    }
    _lines.push_back(line);
    if (onLine) onLine(line);
}

}  // namespace kitchen
