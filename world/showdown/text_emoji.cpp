/*
 * Clears whatever an earlier call left visible by switching every slot's root off, then turns on
 * and fills the first slot whose type matches.
 */
#include "world/showdown/text_emoji.h"

namespace kitchen {

void TextEmoji::Initialize(TextType type, const std::string& text) {
    for (const TextInfo& info : textInfos)
        if (engine::GameObject* root = info.root.Get()) root->SetActive(false);
    for (const TextInfo& info : textInfos) {
        if (info.type != type) continue;
        if (engine::GameObject* root = info.root.Get()) root->SetActive(true);
        if (engine::Text* label = info.label.Get()) label->SetText(text);
        return;
    }
}

}  // namespace kitchen
