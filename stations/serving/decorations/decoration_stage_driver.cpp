/*
 * Drives a decoration stage as a coroutine that acts only through the autoplay finger. Play
 * chooses a tool with FirstFree, repeats the gesture until the stage has taken it, lets
 * DrawOverDish steer tools that have a container, then taps the done button found through the
 * stage's overlay. The stage, the tool and the container are held as Refs and tested again after
 * waits, since they can go away between frames. The registration function at the end ties this
 * driver to the stage types it can play.
 */
#include "stations/serving/decorations/decoration_stage_driver.h"

#include <cmath>

#include "core/game_screen/game_screen.h"
#include "core/level/autoplay/autoplay_finger.h"
#include "core/level/autoplay/stage_drivers.h"
#include "core/level/level.h"
#include "core/movers/kinds/mover_type.h"
#include "core/recipes/recipe_book.h"
#include "core/settings/game_settings.h"
#include "engine/core/find_objects.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "stations/serving/decorations/base_food_decoration_with_container.h"
#include "stations/serving/decorations/decoration_level_stage.h"
#include "stations/serving/decorations/ui_decoration_level_stage.h"

namespace kitchen {

namespace {

// The finger's ground point moves at most this far a frame, closing this
// share of the gap between the tool and where it should be.
constexpr float kMaxStep = 0.12f;
constexpr float kGain = 0.25f;
// Upper limit on drawing, so a tool that never reaches its minimum cannot hold the routine in the
// loop.
constexpr float kDrawSeconds = 20.0f;

// Searches the screen's overlays by type. The cast yields null for an empty entry or another kind
// of overlay, so both are passed over.
UIDecorationLevelStage* Overlay(LevelStageType type) {
    GameScreen* screen = engine::FindObjectOfType<GameScreen>();
    if (!screen) return nullptr;
    for (const auto& p : screen->uiLevelStages)
        if (auto* ui = dynamic_cast<UIDecorationLevelStage*>(p.Get()); ui && ui->StageType() == type) return ui;
    return nullptr;
}

// Returns null until the button can really be pressed, so one call serves both as the wait
// condition and as the lookup.
engine::Button* ReadyDoneButton(LevelStageType type) {
    UIDecorationLevelStage* ui = Overlay(type);
    UIAnimatedButtonWrapper* next = ui ? ui->nextStageButton.Get() : nullptr;
    engine::Button* button = next ? next->Button() : nullptr;
    return button && button->IsInteractable() ? button : nullptr;
}

// The first free decoration that goes with what the level has used, as a
// player who knows the clashes picks; the first free one when none does.
BaseDecoration* FirstFree(DecorationLevelStage& stage) {
    const RecipeBook& book = *RecipeBook::Instance();
    Level* level = stage.CachedLevel();
    const LevelStageRatingController* ratings = level ? level->RatingController() : nullptr;
    // Without a level or a rating controller the list stays empty, and the choice is made as if
    // nothing had been used yet.
    const std::vector<IngredientCategory> used =
        ratings ? book.GetCategories(ratings->UsedIngredients()) : std::vector<IngredientCategory>{};
    BaseDecoration* first = nullptr;
    for (BaseDecoration* d : stage.Decorations()) {
        if (!d->IsPurchased() || d->IsUsed()) continue;
        IngredientCategory category{};
        // A decoration whose ingredient has no known category counts as compatible, because the
        // compatibility test runs only after the lookup succeeds.
        const bool clashes = book.TryFindIngredientCategory(d->IngredientType(), category) &&
                             !book.AreNewCategoryCompatible(used, category);
        if (!clashes) return d;
        if (!first) first = d;
    }
    return first;
}

// Drops the height, so that gaps between tool and target are measured across the ground only.
engine::Vector3 Ground(const engine::Vector3& p) { return engine::Vector3(p.x, 0.0f, p.z); }

// Draws round the dish, steering the tool as the player's eye would.
engine::Routine DrawOverDish(engine::Ref<BaseFoodDecorationContainer> container, engine::Vector3 centre,
                             AutoplayFinger& finger, std::function<bool()> keepOn) {
    const bool chases = GameSettings::Instance()->sauceMoverType == MoverType::New;
    engine::Vector3 finger3 = Ground(centre);
    float t = 0.0f;
    // The Ref is tested first, which ends the loop if the tool's container is destroyed while
    // drawing.
    while (container && keepOn() && !container->IsMinReached() && t < kDrawSeconds) {
        t += engine::Time::DeltaTime();
        // The radius swings between 0.1 and 0.55 while the angle advances, so the path sweeps
        // rings of changing size and does not trace one circle. At t = 0 the aim would be 0.1 from
        // the centre along x.
        const float r = 0.45f * std::abs(std::sin(0.5f * t)) + 0.1f;
        const engine::Vector3 aim = centre + engine::Vector3(r * std::cos(2.2f * t), 0.0f, r * std::sin(2.2f * t));
        const engine::Vector3 at = container->GetTransform()->GetPosition();
        // With the New mover the finger goes straight to the aim point at the container's height.
        // Otherwise it is nudged by a share of the remaining gap: a gap of 0.2 moves it 0.05,
        // while a gap of 1.0 would give 0.25 and is cut to 0.12.
        if (chases)
            finger3 = engine::Vector3(aim.x, at.y, aim.z);
        else
            finger3 += engine::math::ClampMagnitude((Ground(aim) - Ground(at)) * kGain, kMaxStep);
        const engine::Vector2 screen = AutoplayFinger::ScreenPointOfWorld(finger3);
        if (!finger.IsDown())
            finger.Press(screen);
        else
            finger.MoveTo(screen);
        co_await engine::NextFrame{};
    }
    // Lifts the finger however the loop ended: minimum reached, time up, stage over or container
    // gone.
    finger.Release();
}

}  // namespace

engine::Routine DecorationStageDriver::Play(LevelStage& stageRef, AutoplayFinger& finger) {
    engine::Ref<DecorationLevelStage> stage(dynamic_cast<DecorationLevelStage*>(&stageRef));
    if (!stage) co_return;
    const LevelStageType type = stage->StageType();
    // Tests the Ref before reading the state, so callers may use stage directly after a true
    // result.
    std::function<bool()> playing = [stage] {
        return stage && stage->CurrentState().Value() == LevelBehaviourState::Started;
    };
    engine::Ref<BaseDecoration> tool(FirstFree(*stage));
    // A gesture may fail to select the tool, so it is tried up to three times. The position is
    // read anew on each attempt.
    for (int attempt = 0; tool && attempt < 3 && playing(); ++attempt) {
        IDecorationPlateObject* object = tool->DecorationPlateObject();
        engine::Transform* t = object ? object->Transform() : nullptr;
        if (!t) break;
        const engine::Vector2 at = AutoplayFinger::ScreenPointOfWorld(t->GetPosition() + engine::Vector3(0.0f, 0.2f, 0.0f));
        if (GameSettings::Instance()->decorationSelectionType == DecorationSelectionType::DownAndSwipe)
            co_await finger.Drag(at, at + engine::Vector2(0.0f, 220.0f), 0.3f);
        else
            co_await finger.Tap(at);
        float waited = 0.0f;
        // Gives the stage about three seconds to make this tool current and allow skipping. The
        // playing() test comes first, so a stage that is gone is not dereferenced by the later
        // conditions.
        const engine::WaitUntil ready{[&] {
            waited += engine::Time::DeltaTime();
            return !playing() || waited > 3.0f ||
                   (stage->CurrentDecoration() == tool.Get() && stage->IsSkipAvailable().Value());
        }};
        co_await ready;
        if (stage && stage->CurrentDecoration() == tool.Get()) break;
    }
    // A tool without a container, or one already destroyed, casts to null and skips the drawing.
    if (auto* withContainer = dynamic_cast<BaseFoodDecorationWithContainer*>(tool.Get());
        withContainer && playing() && stage->CurrentDecoration() == tool.Get()) {
        ITablewareContainer* dish = stage->TablewareContainer();
        engine::Transform* dishTransform = dish ? dish->CurrentTransform() : nullptr;
        if (dishTransform)
            co_await DrawOverDish(engine::Ref<BaseFoodDecorationContainer>(withContainer->CreatedContainer()),
                                  dishTransform->GetPosition(), finger, playing);
    }
    // Also ends when the stage leaves the Started state, which is why the button is looked up
    // again below and may be null.
    const engine::WaitUntil done{[&] { return !playing() || ReadyDoneButton(type) != nullptr; }};
    co_await done;
    if (engine::Button* button = ReadyDoneButton(type))
        if (auto* rect = button->GetGameObject()->GetComponent<engine::RectTransform>()) co_await finger.TapUI(*rect);
}

// Must run before a driver is looked up for these types. The factory makes a new driver on each
// call.
void RegisterDecorationStageDriver() {
    for (LevelStageType type : {LevelStageType::HotDishDecoration, LevelStageType::SaladDecoration,
                                LevelStageType::PieDecoration, LevelStageType::WaffleDecoration,
                                LevelStageType::KebabDecoration, LevelStageType::RotatingBallDecoration})
        StageDrivers::Register(type, [] { return std::make_unique<DecorationStageDriver>(); });
}

}  // namespace kitchen
