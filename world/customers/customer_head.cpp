#include "world/customers/customer_head.h"

#include "engine/core/game_object.h"

namespace kitchen {

void CustomerHead::AddPart(engine::GameObject* part) {
    if (part) part->GetTransform()->SetParent(partsRoot.Get(), false);
}

void CustomerHead::AddEmotion(CustomerEmotion* emotion) {
    if (!emotion) return;
    emotion->GetTransform()->SetParent(emotionsRoot.Get(), false);
    emotions.emplace_back(emotion);
}

void CustomerHead::ShowEmotion(CustomerEmotionType type) {
    _currentEmotion = nullptr;
    for (auto& ref : emotions) {
        CustomerEmotion* emotion = ref.Get();
        if (!emotion) continue;
        emotion->StopEyesAnimation();
        emotion->StopMouthAnimation();
        // The face to show stays on rather than going off and on again.
        const bool shown = !_currentEmotion && emotion->Type() == type;
        if (shown) _currentEmotion = emotion;
        emotion->GetGameObject()->SetActive(shown);
    }
    if (CustomerEmotion* current = _currentEmotion.Get()) current->PlayEmotion();
}

void CustomerHead::RemoveAllEmotions() {
    for (auto& ref : emotions)
        if (CustomerEmotion* emotion = ref.Get()) engine::Destroy(emotion->GetGameObject());
    emotions.clear();
    // The faces are gone at the end of the frame; no one may reach them through the head.
    _currentEmotion = nullptr;
}

void CustomerHead::PlayAnimation(bool fromStart) {
    auto* head = animation.Get();
    if (!head) return;
    if (fromStart) head->SetBeginState();
    head->PlayForward();
}

}  // namespace kitchen
