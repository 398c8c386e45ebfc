/*
 * Runs a delivery from the queue to the finish callback. Show queues the item, ShowNextContentItem
 * picks the next one that has a box, and ShowContentItem creates that box and drops it in.
 * OpenCurrentContentBox and CollectReward are then called from outside, and the end of collecting
 * leads back to ShowNextContentItem, which finishes once the queue is empty. The current state
 * tells observers how far it has got: opening belongs after ContentBoxShown and collecting after
 * ContentBoxOpened, as the two methods check only that a box exists.
 */
#include "world/content/content_room.h"

#include <memory>

#include "core/camera/camera_controller.h"
#include "core/recipes/recipe_manager.h"
#include "engine/core/game_object.h"
#include "engine/util/log.h"
#include "foundation/ui/gui_manager.h"
#include "world/content/content_manager.h"
#include "world/content/content_unlock_screen.h"

namespace kitchen {

bool ContentRoom::NeedShow() {
    const IRecipeDaySet* set = nullptr;
    int day = 0;
    // The call needs the set and the day as outputs, but only the recipe counts here; having no
    // recipe means there is nothing to show.
    const std::shared_ptr<IRecipe> recipe = RecipeManager::Instance()->GetCurrentRecipe(set, day);
    return recipe && recipe->UnlockedItem() != ContentItem::ContentItemType::None;
}

void ContentRoom::Initialize(IRestaurant* restaurant) {
    CameraController* camera = restaurant ? restaurant->RestaurantCamera() : nullptr;
    if (camera && cameraTransform) camera->TranslateTo(cameraTransform.Get(), nullptr, true);
}

void ContentRoom::Show(std::function<void()> onFinishCallback) {
    // Stored before anything else, because with no item to deliver the last call of this method
    // already runs it.
    _queue.onFinish = std::move(onFinishCallback);
    engine::Ref<ContentRoom> self(this);
    GUIManager::ShowScreen(
        CustomUI::ScreenType::ContentUnlockScreen,
        [self](CustomUI::Screen* screen) {
            // The room may be gone by the time the screen arrives, so both the screen's type and
            // the room are checked.
            if (auto* unlock = dynamic_cast<ContentUnlockScreen*>(screen); unlock && self) unlock->Initialize(self.Get());
        },
        nullptr);
    const IRecipeDaySet* set = nullptr;
    int day = 0;
    const std::shared_ptr<IRecipe> recipe = RecipeManager::Instance()->GetCurrentRecipe(set, day);
    const ContentItem::ContentItemType kind = recipe ? recipe->UnlockedItem() : ContentItem::ContentItemType::None;
    for (ContentItem* item : ContentManager::Instance()->CurrentContentItems())
        if (item && item->ItemType() == kind) {
            // Only the first catalogue item of the unlocked kind is delivered, even if several
            // share it.
            _queue.items.emplace_back(item);
            break;
        }
    ShowNextContentItem();
}

void ContentRoom::ShowNextContentItem() {
    while (!_queue.items.empty()) {
        engine::Ref<ContentItem> item = _queue.items.front();
        _queue.items.pop_front();
        engine::GameObject* box = nullptr;
        if (item && ContentManager::Instance()->TryGetContentBox(item.Get(), box)) {
            ShowContentItem(item.Get());
            // Whatever is still queued waits until this item has been collected.
            return;
        }
        engine::Log::Error("Content room: " + (item ? item->IdentificationKey() : std::string("an item")) +
                           " has no delivery box; it is skipped");
    }
    // The caller destroys the room here: nothing of it is touched after.
    std::function<void()> finish = std::move(_queue.onFinish);
    // A moved-from function has no guaranteed content, so the member is emptied explicitly; a
    // later pass through here then can't finish twice.
    _queue.onFinish = nullptr;
    if (finish) finish();
}

void ContentRoom::ShowContentItem(ContentItem* item) {
    engine::GameObject* boxTemplate = nullptr;
    if (!ContentManager::Instance()->TryGetContentBox(item, boxTemplate)) return;
    engine::Transform* place = contentBoxTransform ? contentBoxTransform.Get() : GetTransform();
    engine::GameObject* created = engine::Instantiate(boxTemplate, place->GetPosition(), place->GetRotation(), place);
    ContentBox* box = created ? created->GetComponent<ContentBox>() : nullptr;
    if (!box) {
        engine::Log::Error("Content room: the delivery box of " + item->IdentificationKey() + " is no box; it is skipped");
        // The item has already left the queue, so moving on after this can't pick it again.
        if (created) engine::Destroy(created);
        ShowNextContentItem();
        return;
    }
    _currentBox = box;
    // The model is put in before the box starts to show, and the item is published before the
    // state, so an observer of the state already finds the new item.
    box->Initialize(item);
    _currentContentItem = item;
    // Set before the box is shown: without a show animation the callback runs inside Show, and
    // setting this afterwards would overwrite ContentBoxShown.
    _currentState = State::ContentBoxShowing;
    engine::Ref<ContentRoom> self(this);
    auto shown = [self] {
        if (!self) return;
        if (engine::ParticleSystem* rays = self->contentBoxRaysEffect.Get()) {
            rays->GetGameObject()->SetActive(true);
            rays->Play();
        }
        self->_currentState = State::ContentBoxShown;
    };
    box->Show(shown);
    deliveryBoxShowFeedback.Play();
}

void ContentRoom::OpenCurrentContentBox() {
    ContentBox* box = _currentBox.Get();
    if (!box) return;
    // Set ahead of OpenBox for the same reason, as a box without an open animation calls back at
    // once.
    _currentState = State::ContentBoxOpening;
    if (engine::ParticleSystem* rays = contentBoxRaysEffect.Get()) rays->GetGameObject()->SetActive(false);
    if (engine::ParticleSystem* burst = contentBoxOpenEffect.Get()) burst->Play();
    engine::Ref<ContentRoom> self(this);
    box->OpenBox([self] {
        if (self) self->_currentState = State::ContentBoxOpened;
    });
    deliveryBoxOpenFeedback.Play();
}

void ContentRoom::CollectReward() {
    ContentBox* box = _currentBox.Get();
    if (!box) return;
    _currentState = State::ContentItemCollecting;
    engine::Ref<ContentRoom> self(this);
    box->CollectContentItem([self] {
        if (!self) return;
        self->_currentState = State::ContentItemCollected;
        // This has to stay the last step, since with an empty queue it runs the finish callback,
        // in which the room may be destroyed.
        self->ShowNextContentItem();
    });
}

}  // namespace kitchen
