/*
 * Builds a fridge as a row of pages under one root, shows and hides that root with animations, and
 * slides the row as the player scrolls. Initialize has to come before Open, since it creates the
 * pages and works out the width that turns a scroll value into an offset. Open then listens to the
 * stage UI, whose scroll events reach MoveContent. A simpler fridge with an authored list of
 * compartments shares the open and close helpers but does not scroll.
 */
#include "stations/ingredients/fridge/fridge_new.h"

#include <utility>

#include "core/game_screen/game_screen.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "stations/ingredients/fridge/fridge_content_mover.h"
#include "stations/ingredients/fridge/play_then_call.h"
#include "stations/ingredients/fridge/special_fridge_controller.h"

namespace kitchen {

namespace {

void OpenContainers(engine::Transform* containersRoot, MTweens::MTweenAnimation* animation, const Feedback& feedback,
                    std::function<void()> callback) {
    PlayThenCall(animation, std::move(callback));
    if (containersRoot) containersRoot->GetGameObject()->SetActive(true);
    feedback.Play();
}

void CloseContainers(engine::Transform* containersRoot, MTweens::MTweenAnimation* animation, const Feedback& feedback,
                     std::function<void()> callback) {
    engine::Ref<engine::Transform> root(containersRoot);
    // Hiding waits for PlayThenCall to call back and comes before the caller's callback, which
    // therefore finds the root already inactive. The Ref is looked up again here because the
    // transform may be gone by then.
    PlayThenCall(animation, [root, callback = std::move(callback)] {
        if (engine::Transform* t = root.Get()) t->GetGameObject()->SetActive(false);
        if (callback) callback();
    });
    feedback.Play();
}

// The fridge UI of the game screen shown now, or none.
IFridgeContentMover* ShownFridgeUI() {
    GUIManager* gui = GUIManager::InstanceIfExist();
    CustomUI::ScreenManager* screens = gui ? gui->ScreenManager() : nullptr;
    auto* screen = screens ? dynamic_cast<GameScreen*>(screens->ActualScreen()) : nullptr;
    if (!screen) return nullptr;
    // The first entry of the fridge type decides: if it is no IFridgeContentMover, the cast gives
    // null and later entries are not tried.
    for (const auto& plugIn : screen->uiLevelStages)
        if (UILevelStage* ui = plugIn.Get(); ui && ui->StageType() == LevelStageType::Fridge)
            return dynamic_cast<IFridgeContentMover*>(ui);
    return nullptr;
}

}  // namespace

void FridgeNew::Initialize(const std::vector<FridgeData>& pages, SpecialFridgeController* specialFridgeController) {
    for (size_t i = 0; i < pages.size(); ++i) {
        FridgeCell* cell = engine::Instantiate<FridgeCell>(fridgeCellTemplate.Get(), containersRoot.Get(), false);
        if (!cell) continue;
        // The offset uses the index in the page list, so a page whose cell could not be made
        // leaves a gap and the later ones keep their places.
        cell->GetTransform()->SetLocalPosition(
            engine::Vector3(float(i) * containersDistance, 0.0f, -containersAreaSizeByZ));
        cell->Initialize(pages[i]);
        _createdCells.emplace_back(cell);
    }
    _specialFridgeController = specialFridgeController;
    // Counts gaps, not pages: three pages 21.8 apart give 43.6, and a single page gives 0, so
    // scrolling leaves it in place.
    _contentWidth = (float(pages.size()) - 1.0f) * containersDistance;
}

std::vector<FridgeCell*> FridgeNew::CreatedCells() const {
    std::vector<FridgeCell*> cells;
    for (const auto& cell : _createdCells)
        if (FridgeCell* c = cell.Get()) cells.push_back(c);
    return cells;
}

BaseFridgeContainer* FridgeNew::FindIngredientContainer(const Cuttable* ingredient) const {
    for (FridgeCell* cell : CreatedCells())
        for (BaseFridgeContainer* container : cell->AllContainers())
            if (container->IsParentFor(ingredient)) return container;
    // The special compartment is asked for at each call, after the pages, as there may be none at
    // the moment.
    if (SpecialFridgeController* special = _specialFridgeController.Get())
        if (BaseFridgeContainer* container = special->CurrentContainer(); container && container->IsParentFor(ingredient))
            return container;
    return nullptr;
}

// With a width of 43.6, position 0.5 puts the root at x -21.8, which brings the second page to the
// origin. The root's y and z are reset to 0.
void FridgeNew::MoveContent(float position) {
    if (engine::Transform* root = containersRoot.Get())
        root->SetLocalPosition(engine::Vector3(-_contentWidth * position, 0.0f, 0.0f));
}

void FridgeNew::Open(std::function<void()> callback) {
    OpenContainers(containersRoot.Get(), openAnimation.Get(), openFeedback, std::move(callback));
    IFridgeContentMover* ui = ShownFridgeUI();
    // With no fridge UI on screen the opening still plays, but a UI shown later is followed only
    // after another Open.
    if (!ui) return;
    // One following at a time: a second opening replaces the first.
    if (IFridgeContentMover* followed = _follow.ui.Get()) followed->OnContentMove().RemoveListener(_follow.listener);
    _follow.ui = ui;
    _follow.listener = ui->OnContentMove().AddListener([this](float m) { MoveContent(m); }, this);
}

void FridgeNew::Close(std::function<void()> callback) {
    CloseContainers(containersRoot.Get(), closeAnimation.Get(), closeFeedback, std::move(callback));
}

BaseFridgeContainer* Fridge::FindIngredientContainer(const Cuttable* ingredient) const {
    for (const auto& container : AllContainers)
        if (FridgeContainer* c = container.Get(); c && c->IsParentFor(ingredient)) return c;
    return nullptr;
}

void Fridge::Open(std::function<void()> callback) {
    OpenContainers(containersRoot.Get(), openAnimation.Get(), openFeedback, std::move(callback));
}

void Fridge::Close(std::function<void()> callback) {
    CloseContainers(containersRoot.Get(), closeAnimation.Get(), closeFeedback, std::move(callback));
}

}  // namespace kitchen
