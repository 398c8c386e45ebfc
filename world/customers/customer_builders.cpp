/*
 * Assembles customers from templates, with random looks drawn from the flags in their settings.
 * CustomerDirector finds the builder whose type matches the settings, hands it those settings
 * through Init and asks it for a customer. The base builder fixes the order of assembly and leaves
 * clothes and special head parts to the male and female builders. Builders are reused and keep the
 * settings of their last Init, so Init must come before each GetCustomer that needs other
 * settings.
 */
#include "world/customers/customer_builders.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/util/random.h"
#include "foundation/utilities/enum_extension.h"

namespace kitchen {

namespace {

// Picks one of the set flags with equal chance: three members give index 0, 1 or 2. With no flags
// set it returns false and leaves drawn untouched, and the callers then add nothing.
template <class T>
bool Draw(T flags, T& drawn) {
    const std::vector<T> members = EnumExtension::GetUniqueFlags(flags);
    if (members.empty()) return false;
    drawn = members[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(members.size())))];
    return true;
}

}  // namespace

template <class T>
void BaseCustomerBuilder::DrawHeadParts(CustomerHead* head, T flags, const std::vector<PartInfo<T>>& infos) const {
    T drawn{};
    if (Draw(flags, drawn)) TryCreateAllParts(head, drawn, infos);
}

// Body and both forearms come from the same entry, so the sleeves match the clothes. The first
// entry of the drawn type wins; later duplicates are not reached.
template <class Info, class T>
void BaseCustomerBuilder::DrawClothes(Customer* customer, T flags, const std::vector<Info>& infos) const {
    T drawn{};
    if (!Draw(flags, drawn)) return;
    for (const Info& info : infos) {
        if (info.clothesType != drawn) continue;
        customer->AddBodyPart(CreatePart(info.bodyPartData));
        customer->AddLeftForearm(CreatePart(info.leftForearmPartData));
        customer->AddRightForearm(CreatePart(info.rightForearmPartData));
        return;
    }
}

// Settings of another kind leave baseSettings null; the customer is then built from the builder's
// own template and without a fallback material.
void BaseCustomerBuilder::Init(const ICustomerSettings* settings) {
    baseSettings = dynamic_cast<const BaseCustomerSettings*>(settings);
}

// The part's own material comes first, then the one from the settings; with neither, or with
// useTemplateMaterial, the template's stays. An unset template gives null, which the customer's
// Add methods accept. The new part has no parent until one of them mounts it.
engine::GameObject* BaseCustomerBuilder::CreatePart(const CustomerPartData& data) const {
    if (!data.partTemplate) return nullptr;
    engine::GameObject* part = engine::Instantiate(data.partTemplate.Get());
    if (!part || data.useTemplateMaterial) return part;
    if (auto* renderer = part->GetComponent<engine::MeshRenderer>()) {
        engine::Material* material = data.material.Get();
        if (!material && baseSettings) material = baseSettings->Material();
        if (material) renderer->SetSharedMaterial(material);
    }
    return part;
}

std::vector<engine::GameObject*> BaseCustomerBuilder::CreateParts(const std::vector<CustomerPartData>& datas) const {
    std::vector<engine::GameObject*> parts;
    for (const CustomerPartData& data : datas)
        if (engine::GameObject* part = CreatePart(data)) parts.push_back(part);
    return parts;
}

CustomerHead* BaseCustomerBuilder::CreateHead() const {
    if (!headTemplate) return nullptr;
    engine::GameObject* object = engine::Instantiate(headTemplate->GetGameObject());
    return object ? object->GetComponent<CustomerHead>() : nullptr;
}

CustomerEmotion* BaseCustomerBuilder::CreateEmotion(const CustomerEmotionData& data) const {
    engine::GameObject* eyebrows = CreatePart(data.eyebrowsPartData);
    engine::GameObject* eyes = CreatePart(data.eyesPartData);
    engine::GameObject* mouth = CreatePart(data.mouthPartData);
    if (!data.emotionTemplate) return nullptr;
    engine::GameObject* object = engine::Instantiate(data.emotionTemplate->GetGameObject());
    auto* emotion = object ? object->GetComponent<CustomerEmotion>() : nullptr;
    if (emotion) emotion->Init(data.type, eyebrows, eyes, mouth);
    return emotion;
}

// A template in the settings takes precedence over the builder's own. Without any template, or
// without a Customer on the copy, the result is null.
Customer* BaseCustomerBuilder::GetCustomer() {
    const Customer* source = baseSettings && baseSettings->OverridenCustomerTemplate()
                                 ? baseSettings->OverridenCustomerTemplate()
                                 : customerTemplate.Get();
    if (!source) return nullptr;
    engine::GameObject* object = engine::Instantiate(source->GetGameObject());
    auto* customer = object ? object->GetComponent<Customer>() : nullptr;
    if (!customer) return nullptr;
    for (engine::GameObject* part : CreateParts(defaultPartDatas)) customer->AddBodyPart(part);
    CreateSpecialParts(customer);
    for (engine::GameObject* part : CreateParts(legsPartDatas)) customer->AddLegsPart(part);
    customer->AddLeftHand(CreatePart(leftHandPartData));
    customer->AddRightHand(CreatePart(rightHandPartData));
    // The head gets its emotions and parts before it joins the customer. Without a head the
    // customer is still returned, and the emotions and head parts are not created.
    if (CustomerHead* head = CreateHead()) {
        for (const CustomerEmotionData& data : emotionDatas) head->AddEmotion(CreateEmotion(data));
        for (engine::GameObject* part : CreateParts(headPartDatas)) head->AddPart(part);
        CreateSpecialHeadParts(head);
        customer->AddHead(head);
    }
    return customer;
}

// The base Init runs on the same object, so both pointers are refreshed together. For settings of
// another kind the cast gives null and the special parts are skipped.
void MaleCustomerBuilder::Init(const ICustomerSettings* value) {
    BaseCustomerBuilder::Init(value);
    settings = dynamic_cast<const MaleCustomerSettings*>(value);
}

void MaleCustomerBuilder::CreateSpecialParts(Customer* customer) {
    if (settings) DrawClothes(customer, settings->clothesType, clothesInfos);
}

// Each feature is drawn on its own, so two hairstyles and three noses allow six combinations.
void MaleCustomerBuilder::CreateSpecialHeadParts(CustomerHead* head) {
    if (!settings) return;
    DrawHeadParts(head, settings->hairstyleType, hairstyleInfos);
    DrawHeadParts(head, settings->mustacheType, mustacheInfos);
    DrawHeadParts(head, settings->noseType, noseInfos);
    DrawHeadParts(head, settings->headType, headInfos);
}

void FemaleCustomerBuilder::Init(const ICustomerSettings* value) {
    BaseCustomerBuilder::Init(value);
    settings = dynamic_cast<const FemaleCustomerSettings*>(value);
}

void FemaleCustomerBuilder::CreateSpecialParts(Customer* customer) {
    if (settings) DrawClothes(customer, settings->clothesType, clothesInfos);
}

void FemaleCustomerBuilder::CreateSpecialHeadParts(CustomerHead* head) {
    if (!settings) return;
    DrawHeadParts(head, settings->hairstyleType, hairstyleInfos);
    DrawHeadParts(head, settings->earringsType, earringsInfos);
}

void RewardCustomerBuilder::Init(const ICustomerSettings* value) {
    settings = dynamic_cast<const RewardCustomerSettings*>(value);
}

// Copies the template as it is: no parts are added and nothing is drawn.
Customer* RewardCustomerBuilder::GetCustomer() {
    if (!customerTemplate) return nullptr;
    engine::GameObject* object = engine::Instantiate(customerTemplate->GetGameObject());
    return object ? object->GetComponent<Customer>() : nullptr;
}

// Entries that are not builders are skipped and the first matching type wins. Init has run by the
// time true is returned, so the builder is ready to use; on false the output is null.
bool CustomerDirector::TryGetBuilder(const ICustomerSettings* settings, ICustomerBuilder*& builder) {
    builder = nullptr;
    if (!settings) return false;
    for (const auto& entry : customerBuilders) {
        auto* candidate = dynamic_cast<ICustomerBuilder*>(entry.Get());
        if (!candidate || candidate->CustomerBuilderType() != settings->CustomerBuilderType()) continue;
        candidate->Init(settings);
        builder = candidate;
        return true;
    }
    return false;
}

Customer* CustomerDirector::GetCustomer(const ICustomerSettings* settings) {
    ICustomerBuilder* builder = nullptr;
    return TryGetBuilder(settings, builder) ? builder->GetCustomer() : nullptr;
}

}  // namespace kitchen
