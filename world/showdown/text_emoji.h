#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "foundation/ui/panels/base_panel.h"
#include "foundation/utilities/enum_names.h"

namespace kitchen {

// A text bubble over a boss: a show/hide panel with one text slot per tone.
class TextEmoji : public BasePanel {
public:
    KITCHEN_NAMED_ENUM_IN_CLASS(TextType, int32_t,
        (None, 0),
        (Positive, 1),
        (Negative, 2),
    );

    struct TextInfo {
        TextType type = TextType::None;
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Text> label;
    };

    // Only the first slot of the type is on, with the text; with no slot of
    // the type the bubble is empty.
    void Initialize(TextType type, const std::string& text);

    std::vector<TextInfo> textInfos;
};

}  // namespace kitchen
