/*
 * Runs the boss's two text bubbles and makes the dishes it brings. The intro and result methods
 * all pass through ShowEmoji and HideEmoji, which create a bubble at its first show and keep it in
 * its slot. Bubble texts and dish templates are drawn at random.
 */
#include "world/showdown/boss_customer.h"

#include <utility>

#include "engine/sdk/plovix.h"
#include "engine/util/random.h"

namespace kitchen {

namespace {

void ResetLocal(engine::Transform* t) {
    t->SetLocalPosition(engine::Vector3(0.0f));
    t->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    t->SetLocalScale(engine::Vector3(1.0f));
}

}  // namespace

std::string BossCustomer::Name() const { return engine::sdk::Plovix::getLocalizedString(nameKey); }

void BossCustomer::ShowIntroEmoji(bool fromStart, std::function<void()> callback) {
    ShowEmoji(_introEmoji, &introEmojiInfo, fromStart, std::move(callback));
}

void BossCustomer::HideIntroEmoji(bool fromStart, std::function<void()> callback) {
    HideEmoji(_introEmoji.Get(), fromStart, std::move(callback));
}

void BossCustomer::ShowResultEmoji(bool isPlayerWon) {
    // The infos are named from the boss's side, so a win of the player picks the lose info.
    ShowEmoji(_resultEmoji, isPlayerWon ? &loseEmojiInfo : &winEmojiInfo, true, nullptr);
}

void BossCustomer::HideResultEmoji() { HideEmoji(_resultEmoji.Get(), true, nullptr); }

void BossCustomer::ShowEmoji(engine::Ref<TextEmoji>& slot, const EmojiInfo* info, bool fromStart,
                             std::function<void()> callback) {
    // The info sets the text only when the bubble is created; a later show keeps that text, while
    // the feedback below follows the info passed now.
    if (!slot) slot = CreateEmoji(info);
    // With no bubble to run it, the callback is called directly, so a sequence waiting for it
    // still goes on.
    if (TextEmoji* bubble = slot.Get())
        bubble->Show(false, fromStart, std::move(callback));
    else if (callback)
        callback();
    if (info && info->feedback) info->feedback->Play();
}

void BossCustomer::HideEmoji(TextEmoji* emoji, bool fromStart, std::function<void()> callback) {
    // Hiding a bubble that was never shown completes at once.
    if (emoji)
        emoji->Hide(false, fromStart, std::move(callback));
    else if (callback)
        callback();
}

TextEmoji* BossCustomer::CreateEmoji(const EmojiInfo* info) const {
    const TextEmoji* source = emojiTemplate.Get();
    if (!source) return nullptr;
    TextEmoji* bubble = engine::Instantiate(source, emojiParent.Get());
    if (!bubble) return nullptr;
    ResetLocal(bubble->GetTransform());
    if (info) {
        // With no key the bubble has no text.
        std::string text;
        if (!info->textKeys.empty()) {
            // The upper bound must be exclusive: with three keys the index is 0, 1 or 2.
            const int index = engine::Random::Range(0, static_cast<int>(info->textKeys.size()));
            text = engine::sdk::Plovix::getLocalizedString(info->textKeys[static_cast<size_t>(index)]);
        }
        bubble->Initialize(info->textType, text);
    }
    return bubble;
}

bool BossCustomer::TryCreateDish(RecipeResultType type, engine::GameObject*& dish) const {
    // Cleared first, so the caller never keeps an old pointer when the result is false.
    dish = nullptr;
    for (const DishInfo& info : dishInfos) {
        // Only the first info of the type is used, even when its template list is empty.
        if (info.type != type) continue;
        if (info.templates.empty()) return false;
        const int index = engine::Random::Range(0, static_cast<int>(info.templates.size()));
        if (const engine::GameObject* source = info.templates[static_cast<size_t>(index)].Get())
            dish = engine::Instantiate(source);
        // Also false when the drawn template is not set.
        return dish != nullptr;
    }
    return false;
}

}  // namespace kitchen
