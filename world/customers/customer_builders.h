#pragma once

#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "world/customers/customer.h"
#include "world/customers/customer_head.h"
#include "world/customers/customer_settings.h"

namespace engine {
class GameObject;
}

namespace kitchen {

// One part to build: its template and the material it wears.
struct CustomerPartData {
    engine::Ref<engine::GameObject> partTemplate;
    engine::Ref<engine::Material> material;
    bool useTemplateMaterial = false;
};

// Assembles a customer for a settings record.
class ICustomerBuilder {
public:
    virtual ~ICustomerBuilder() = default;
    virtual ::kitchen::CustomerBuilderType CustomerBuilderType() const = 0;
    virtual void Init(const ICustomerSettings* settings) = 0;
    virtual Customer* GetCustomer() = 0;
};

// Builds a customer from a base template plus default parts, the kind's
// clothes, legs, hands and a head with its faces; every draw uses the
// global generator, so two customers of a kind differ.
class BaseCustomerBuilder : public engine::Component, public ICustomerBuilder {
public:
    struct CustomerEmotionData {
        CustomerEmotionType type = CustomerEmotionType::None;
        CustomerPartData eyebrowsPartData;
        CustomerPartData eyesPartData;
        CustomerPartData mouthPartData;
        engine::Ref<CustomerEmotion> emotionTemplate;
    };
    template <class T>
    struct PartInfo {
        T type{};
        std::vector<CustomerPartData> partDatas;
    };

    Customer* GetCustomer() override;
    void Init(const ICustomerSettings* settings) override;

    engine::GameObject* CreatePart(const CustomerPartData& data) const;
    std::vector<engine::GameObject*> CreateParts(const std::vector<CustomerPartData>& datas) const;
    CustomerHead* CreateHead() const;
    CustomerEmotion* CreateEmotion(const CustomerEmotionData& data) const;
    // Adds the parts of the first entry of that type to the head.
    template <class T>
    void TryCreateAllParts(CustomerHead* head, T type, const std::vector<PartInfo<T>>& infos) const {
        for (const auto& info : infos) {
            if (info.type != type) continue;
            for (engine::GameObject* part : CreateParts(info.partDatas)) head->AddPart(part);
            return;
        }
    }

    engine::Ref<Customer> customerTemplate;
    engine::Ref<CustomerHead> headTemplate;
    std::vector<CustomerPartData> headPartDatas;
    std::vector<CustomerEmotionData> emotionDatas;
    std::vector<CustomerPartData> defaultPartDatas;
    std::vector<CustomerPartData> legsPartDatas;
    CustomerPartData leftHandPartData;
    CustomerPartData rightHandPartData;

protected:
    virtual void CreateSpecialParts(Customer* customer) = 0;
    virtual void CreateSpecialHeadParts(CustomerHead* head) = 0;
    // One member drawn from a flag set, and the head parts of its entry.
    template <class T>
    void DrawHeadParts(CustomerHead* head, T flags, const std::vector<PartInfo<T>>& infos) const;
    // Body and forearms of the clothes drawn from a flag set.
    template <class Info, class T>
    void DrawClothes(Customer* customer, T flags, const std::vector<Info>& infos) const;

    const BaseCustomerSettings* baseSettings = nullptr;
};

class MaleCustomerBuilder : public BaseCustomerBuilder {
public:
    struct ClothesInfo {
        MaleCustomerClothesType clothesType = MaleCustomerClothesType::None;
        CustomerPartData bodyPartData;
        CustomerPartData leftForearmPartData;
        CustomerPartData rightForearmPartData;
    };

    ::kitchen::CustomerBuilderType CustomerBuilderType() const override { return CustomerBuilderType::Male; }
    void Init(const ICustomerSettings* value) override;

    std::vector<PartInfo<MaleCustomerHairstyleType>> hairstyleInfos;
    std::vector<PartInfo<MaleCustomerMustacheType>> mustacheInfos;
    std::vector<PartInfo<MaleCustomerNoseType>> noseInfos;
    std::vector<PartInfo<MaleCustomerHeadType>> headInfos;
    std::vector<ClothesInfo> clothesInfos;

protected:
    void CreateSpecialParts(Customer* customer) override;
    void CreateSpecialHeadParts(CustomerHead* head) override;

private:
    const MaleCustomerSettings* settings = nullptr;
};

class FemaleCustomerBuilder : public BaseCustomerBuilder {
public:
    struct ClothesInfo {
        FemaleCustomerClothesType clothesType = FemaleCustomerClothesType::None;
        CustomerPartData bodyPartData;
        CustomerPartData leftForearmPartData;
        CustomerPartData rightForearmPartData;
    };

    ::kitchen::CustomerBuilderType CustomerBuilderType() const override { return CustomerBuilderType::Female; }
    void Init(const ICustomerSettings* value) override;

    std::vector<PartInfo<FemaleCustomerHairstyleType>> hairstyleInfos;
    std::vector<PartInfo<FemaleCustomerEarringsType>> earringsInfos;
    std::vector<ClothesInfo> clothesInfos;

protected:
    void CreateSpecialParts(Customer* customer) override;
    void CreateSpecialHeadParts(CustomerHead* head) override;

private:
    const FemaleCustomerSettings* settings = nullptr;
};

// The prize customers come whole from one template.
class RewardCustomerBuilder : public engine::Component, public ICustomerBuilder {
public:
    ::kitchen::CustomerBuilderType CustomerBuilderType() const override { return CustomerBuilderType::Reward; }
    ::kitchen::CustomerType CustomerType() const { return CustomerType::Reward; }
    void Init(const ICustomerSettings* value) override;
    Customer* GetCustomer() override;

    engine::Ref<Customer> customerTemplate;

private:
    const RewardCustomerSettings* settings = nullptr;
};

// Picks the builder that fits a settings record.
class CustomerDirector : public engine::Component {
public:
    bool TryGetBuilder(const ICustomerSettings* settings, ICustomerBuilder*& builder);
    // None when no builder fits.
    Customer* GetCustomer(const ICustomerSettings* settings);

    // Components that are builders, in the order they are asked.
    std::vector<engine::Ref<engine::Component>> customerBuilders;
};

}  // namespace kitchen
