#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace kitchen {

// Holds the safe-area insets of a canvas; nothing reads or applies them yet.
class IPhoneXCanvas : public engine::Component {
public:
    struct SafeAreaOffset {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };

    bool isEditorDebug = false;
    SafeAreaOffset safeAreaOffset;
    engine::Ref<engine::RectTransform> rectTransform;
};

}  // namespace kitchen
