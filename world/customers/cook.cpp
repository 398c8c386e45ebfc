/*
 * Builds the visible cook from parts and swaps them when a skin changes. Awake makes the head
 * first, since the face, the extra skin's head parts and the head skin all attach to it. The body,
 * extra and head skins each own a separate list of parts, so putting on one leaves the parts of
 * the others in place. The parts of a skin pass through CreateParts, which makes, places and
 * records them for the next Clear.
 */
#include "world/customers/cook.h"

#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"

namespace kitchen {

void Cook::Awake() {
    if (headTemplate) {
        engine::GameObject* head = engine::Instantiate(headTemplate->GetGameObject(), headParent.Get(), false);
        _head = head ? head->GetComponent<CustomerHead>() : nullptr;
    }
    PlayEmotion(&idleEmotionData);
    if (CustomerHead* head = _head.Get()) head->PlayAnimation(false);
}

void Cook::SetShopItem(const ShopItemBase* item) {
    if (!item) return;
    // The typeid of a dereferenced polymorphic object is its actual class, so a match makes the
    // static_cast valid, while a class derived from one of the three matches nothing.
    const std::type_info& kind = typeid(*item);
    if (kind == typeid(CookBodyShopItem))
        SetBody(static_cast<const CookBodyShopItem&>(*item));
    else if (kind == typeid(CookExtraShopItem))
        SetExtra(static_cast<const CookExtraShopItem&>(*item));
    else if (kind == typeid(CookHeadShopItem))
        SetHead(static_cast<const CookHeadShopItem&>(*item));
}

engine::GameObject* Cook::CreatePart(const BaseCookShopItem::PartInfo& info, engine::Transform* parent) const {
    engine::GameObject* source = info.Template();
    if (!source) return nullptr;
    // Made in place: a part put together at the root and moved in would wake
    // there first, for nothing.
    engine::GameObject* part = engine::Instantiate(source, parent, false);
    if (!part) return nullptr;
    // The material is replaced only if the part has a renderer and the info gives a material;
    // otherwise the template's own stays.
    if (auto* renderer = part->GetComponent<engine::MeshRenderer>())
        if (engine::Material* material = info.Material()) renderer->SetSharedMaterial(material);
    return part;
}

void Cook::CreateParts(const std::vector<BaseCookShopItem::PartInfo>& infos, engine::Transform* parent, Mount mount,
                       std::vector<engine::Ref<engine::GameObject>>& into) const {
    for (const auto& info : infos) {
        // Legs are made under the body root and only then moved to legsPartsParent, so for this
        // mount the parent argument is not used.
        engine::GameObject* part = CreatePart(info, mount == Mount::Legs ? bodyPartsParent.Get() : parent);
        // One part that can't be made is skipped and the rest are still put on.
        if (!part) continue;
        engine::Transform* t = part->GetTransform();
        if (mount == Mount::ZeroPosition) t->SetLocalPosition(glm::vec3(0.0f));
        if (mount == Mount::Legs) t->SetParent(legsPartsParent.Get(), true);
        into.emplace_back(part);
    }
}

void Cook::Clear(std::vector<engine::Ref<engine::GameObject>>& parts) {
    // A part may already have been destroyed elsewhere; its empty reference is passed over and
    // dropped with the list.
    for (auto& part : parts)
        if (part) engine::Destroy(part.Get());
    parts.clear();
}

// All four groups go into _bodyParts, so the next body skin removes torso, forearms and legs
// together.
void Cook::SetBody(const CookBodyShopItem& item) {
    Clear(_bodyParts);
    CreateParts(item.BodyPartInfos(), bodyPartsParent.Get(), Mount::Keep, _bodyParts);
    CreateParts(item.LeftForearmPartInfos(), leftForearmPartsParent.Get(), Mount::ZeroPosition, _bodyParts);
    CreateParts(item.RightForearmPartInfos(), rightForearmPartsParent.Get(), Mount::ZeroPosition, _bodyParts);
    CreateParts(item.LegsPartInfos(), nullptr, Mount::Legs, _bodyParts);
}

void Cook::SetExtra(const CookExtraShopItem& item) {
    Clear(_extraParts);
    CustomerHead* head = _head.Get();
    CreateParts(item.HeadPartInfos(), head ? head->PartsRoot() : nullptr, Mount::Keep, _extraParts);
    CreateParts(item.LeftHandPartInfos(), leftHandPartsParent.Get(), Mount::ZeroPosition, _extraParts);
    CreateParts(item.RightHandPartInfos(), rightHandPartsParent.Get(), Mount::ZeroPosition, _extraParts);
    CreateParts(item.BodyPartInfos(), bodyPartsParent.Get(), Mount::Keep, _extraParts);
    if (!head) return;
    // The emotion is not recorded in _extraParts, so Clear does not reach it. The head has to drop
    // the old one here before the new Default emotion is added.
    head->RemoveAllEmotions();
    engine::GameObject* eyebrows = CreatePart(item.EyebrowsPartInfo());
    engine::GameObject* eyes = CreatePart(item.EyesPartInfo());
    engine::GameObject* mouth = CreatePart(item.MouthPartInfo());
    if (!emotionTemplate) return;
    engine::GameObject* object = engine::Instantiate(emotionTemplate->GetGameObject());
    auto* emotion = object ? object->GetComponent<CustomerEmotion>() : nullptr;
    if (!emotion) return;
    // The face parts were made without a parent and are handed to the emotion here, before the
    // head receives it and shows it.
    emotion->Init(CustomerEmotionType::Default, eyebrows, eyes, mouth);
    head->AddEmotion(emotion);
    head->ShowEmotion(CustomerEmotionType::Default);
    emotion->StopMouthAnimation();
}

void Cook::SetHead(const CookHeadShopItem& item) {
    // Done before the head check, so the old head skin comes off even when there is no head to put
    // the new one on.
    Clear(_headParts);
    CustomerHead* head = _head.Get();
    if (!head) return;
    // Set on each change and not only when hiding, so a skin that keeps the face brings it back
    // after one that hid it.
    for (engine::Transform* root : {head->EmotionsRoot(), head->PartsRoot()})
        if (root) root->GetGameObject()->SetActive(!item.HideHead());
    // Beside the face, so a skin that hides the face stays visible.
    engine::Transform* parent = head->PartsRoot() ? head->PartsRoot()->GetParent() : head->GetTransform();
    CreateParts(item.PartInfos(), parent, Mount::Keep, _headParts);
}

void Cook::PlaySwitchItemAnimation() {
    if (auto* animation = switchItemAnimation.Get()) animation->PlayForwardFromStart();
}

void Cook::ProcessPurchase() {
    if (auto* animation = purchaseAnimation.Get()) animation->PlayForwardFromStart();
    if (engine::ParticleSystem* effect = purchaseEffect.Get()) {
        effect->Simulate(0.0f);
        effect->Play();
    }
}

void Cook::StopEmotion(const Customer::EmotionData* data) {
    if (data) StopToBegin(data->animation.Get());
}

// The kitchen:: prefix is needed here and in PlayEmotion: inside the class the plain name finds
// the member, which hides the free function.
void Cook::StopAllEmotions() { kitchen::StopAllEmotions(reactionDatas, idleEmotionData); }

void Cook::PlayEmotion(const Customer::EmotionData* data) {
    kitchen::PlayEmotion(_head.Get(), reactionDatas, idleEmotionData, data);
}

}  // namespace kitchen
