#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/ui/popups/popup.h"
#include "foundation/utilities/enum_names.h"

namespace kitchen {

// A message with a header and a description looked up by its type; its
// close button works from the end of its show to the start of its hide.
class MessagePopup : public Popup {
public:
    KITCHEN_NAMED_ENUM_IN_CLASS(MessageType, int32_t,
        (None, 0),
        (Error, 1),
    );

    struct MessageInfo {
        MessageType messageType = MessageType::None;
        std::string headerKey;
        std::string descriptionKey;
    };

    // A type without an entry leaves the texts as they are.
    void Initialize(MessageType type);

    engine::Ref<engine::Text> headerLabel;
    engine::Ref<engine::Text> descriptionLabel;
    engine::Ref<engine::Button> closeButton;
    std::vector<MessageInfo> messageInfos;

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowFinish() override;
    void HideStart() override;

private:
    void OnClose();
};

}  // namespace kitchen
