/*
 * Stores a label's string and font size, marking the vertices dirty on a change; an equal string
 * is skipped.
 */
#include "engine/ui/text.h"

namespace engine {

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    SetVerticesDirty();
}

void Text::SetFontSize(float size) {
    fontSize_ = size;
    SetVerticesDirty();
}

void Text::OnPopulateMesh(std::vector<UIVertex>& vertices) {
    if (!text_.empty()) Graphic::OnPopulateMesh(vertices);
}

}  // namespace engine
