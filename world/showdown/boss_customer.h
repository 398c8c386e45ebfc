#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/recipes/recipe_result_type.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "foundation/feedback/feedback.h"
#include "world/customers/boss_intro.h"
#include "world/showdown/showdown_settings.h"
#include "world/showdown/text_emoji.h"

namespace kitchen {

// What a boss adds to its customer: a name and icon for the boss screens,
// the text bubbles of its introduction and of its answer to the outcome,
// its showdown rules and the dishes it brings to the cart.
class BossCustomer : public engine::Component, public IBossIntro {
public:
    struct EmojiInfo {
        TextEmoji::TextType textType = TextEmoji::TextType::None;
        // Localisation keys; one is drawn per bubble.
        std::vector<std::string> textKeys;
        std::optional<Feedback> feedback;
    };

    struct DishInfo {
        RecipeResultType type = RecipeResultType::None;
        std::vector<engine::Ref<engine::GameObject>> templates;
    };

    // The localised name.
    std::string Name() const;
    engine::Sprite* Icon() const { return icon.Get(); }
    ShowdownSettings* GetShowdownSettings() const { return showdownSettings.Get(); }

    void ShowIntroEmoji(bool fromStart, std::function<void()> callback) override;
    void HideIntroEmoji(bool fromStart, std::function<void()> callback) override;
    // The boss's answer: its lose text when the player won, its win text
    // otherwise. The bubble keeps the text of its first use.
    void ShowResultEmoji(bool isPlayerWon);
    void HideResultEmoji();
    // A new instance (no parent) of one of the dishes of the kind, drawn
    // with the engine's generator; false when the kind has none.
    bool TryCreateDish(RecipeResultType type, engine::GameObject*& dish) const;

    TextEmoji* IntroEmoji() const { return _introEmoji.Get(); }
    TextEmoji* ResultEmoji() const { return _resultEmoji.Get(); }

    std::string nameKey;
    engine::Ref<engine::Sprite> icon;
    engine::Ref<TextEmoji> emojiTemplate;
    engine::Ref<engine::Transform> emojiParent;
    EmojiInfo introEmojiInfo;
    EmojiInfo winEmojiInfo;
    EmojiInfo loseEmojiInfo;
    engine::Ref<ShowdownSettings> showdownSettings;
    std::vector<DishInfo> dishInfos;

private:
    void ShowEmoji(engine::Ref<TextEmoji>& slot, const EmojiInfo* info, bool fromStart, std::function<void()> callback);
    static void HideEmoji(TextEmoji* emoji, bool fromStart, std::function<void()> callback);
    TextEmoji* CreateEmoji(const EmojiInfo* info) const;

    // Run-time: each bubble is made at its first use and kept.
    engine::Ref<TextEmoji> _introEmoji;
    engine::Ref<TextEmoji> _resultEmoji;
};

}  // namespace kitchen
