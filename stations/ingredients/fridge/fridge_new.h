#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/transform.h"
#include "foundation/feedback/feedback.h"
#include "foundation/tweens/mtween_animation.h"
#include "stations/ingredients/fridge/fridge_cell.h"
#include "stations/ingredients/fridge/fridge_content_mover.h"
#include "stations/ingredients/fridge/i_fridge.h"

namespace kitchen {

class SpecialFridgeController;

// The fridge of the fridge stage: a row of pages, built from the recipe's
// page descriptions, that slides page by page with the stage UI's scroll.
class FridgeNew : public engine::Component, public IFridge {
public:
    // Authored.
    engine::Ref<engine::Transform> containersRoot;
    float containersDistance = 21.8f;
    engine::Ref<FridgeCell> fridgeCellTemplate;
    float containersAreaSizeByZ = 21.8f;
    engine::Ref<MTweens::MTweenAnimation> openAnimation;
    engine::Ref<MTweens::MTweenAnimation> closeAnimation;
    Feedback openFeedback;
    Feedback closeFeedback;

    void Initialize(const std::vector<FridgeData>& pages, SpecialFridgeController* specialFridgeController);
    std::vector<FridgeCell*> CreatedCells() const;
    // From the first page to the last.
    float ContentWidth() const { return _contentWidth; }

    BaseFridgeContainer* FindIngredientContainer(const Cuttable* ingredient) const override;
    // Also follows the stage UI's page scroll, when the game screen shows the fridge's UI.
    void Open(std::function<void()> callback) override;
    void Close(std::function<void()> callback) override;

    // Moves the pages for a scroll position (0 the first page, 1 the last).
    void MoveContent(float position);

private:
    std::vector<engine::Ref<FridgeCell>> _createdCells;
    engine::Ref<SpecialFridgeController> _specialFridgeController;
    float _contentWidth = 0.0f;
    // Run-time: the UI followed and the listener on its scroll.
    struct Follow {
        engine::Ref<IFridgeContentMover> ui;
        engine::ListenerId listener{};
        Follow() = default;
        Follow(const Follow&) {}
        Follow& operator=(const Follow&) { return *this; }
    } _follow;
};

// A fridge with a fixed, authored list of compartments.
class Fridge : public engine::Component, public IFridge {
public:
    engine::Ref<engine::Transform> containersRoot;
    engine::Ref<MTweens::MTweenAnimation> openAnimation;
    engine::Ref<MTweens::MTweenAnimation> closeAnimation;
    Feedback openFeedback;
    Feedback closeFeedback;
    std::vector<engine::Ref<FridgeContainer>> AllContainers;

    BaseFridgeContainer* FindIngredientContainer(const Cuttable* ingredient) const override;
    void Open(std::function<void()> callback) override;
    void Close(std::function<void()> callback) override;
};

}  // namespace kitchen
