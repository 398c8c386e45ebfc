#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "world/hubs/hub_content.h"

namespace kitchen {

// A page that holds one content and can build its next level for free.
class HubScreenPage : public engine::Component {
public:
    HubContent* CurrentHubContent() const { return _cachedHubContent.Get(); }
    void Initialize(HubContent* hubContent) { _cachedHubContent = hubContent; }
    // One level more, without payment.
    void Upgrade() {
        if (HubContent* content = _cachedHubContent.Get()) content->Open(OpenItemMethodType::SoftMoney, nullptr);
    }

private:
    engine::Ref<HubContent> _cachedHubContent;
};

}  // namespace kitchen
