#pragma once

#include <string>
#include <vector>

#include "economy/items/shop_item_base.h"
#include "engine/render/material.h"

namespace kitchen {

// The base of the cook skins that dress the player's cook. No data form.
class BaseCookShopItem : public ShopItemBase {
public:
    // One mesh part of a skin: an object template and the material put on it.
    struct PartInfo {
        ObjectTemplateLink asset;
        // Asset path of the material.
        std::string material;

        // The material; none when the path is empty or names no material.
        engine::Material* Material() const;
        // The part's template; none when the path is empty or names none.
        engine::GameObject* Template() const;

    private:
        // What the paths named when last asked: a podium dresses twenty
        // cooks from the same few parts in one frame.
        mutable engine::Ref<engine::Material> _material;
        mutable engine::Ref<engine::GameObject> _template;
    };

protected:
    static std::vector<PartInfo> ReadParts(const nlohmann::json& data, const char* name,
                                           const std::vector<PartInfo>& fallback);
    static PartInfo ReadPart(const nlohmann::json& data, const char* name, const PartInfo& fallback);
};

class CookBodyShopItem : public BaseCookShopItem {
public:
    ItemType CurrentItemType() const override { return ItemType::CookBody; }
    void FromJson(const nlohmann::json& data) override;

    const std::vector<PartInfo>& BodyPartInfos() const { return bodyPartInfos; }
    const std::vector<PartInfo>& LeftForearmPartInfos() const { return leftForearmPartInfos; }
    const std::vector<PartInfo>& RightForearmPartInfos() const { return rightForearmPartInfos; }
    const std::vector<PartInfo>& LegsPartInfos() const { return legsPartInfos; }

    std::vector<PartInfo> bodyPartInfos;
    std::vector<PartInfo> leftForearmPartInfos;
    std::vector<PartInfo> rightForearmPartInfos;
    std::vector<PartInfo> legsPartInfos;
};

class CookExtraShopItem : public BaseCookShopItem {
public:
    ItemType CurrentItemType() const override { return ItemType::CookExtra; }
    void FromJson(const nlohmann::json& data) override;

    const std::vector<PartInfo>& HeadPartInfos() const { return headPartInfos; }
    const std::vector<PartInfo>& LeftHandPartInfos() const { return leftHandPartInfos; }
    const std::vector<PartInfo>& RightHandPartInfos() const { return rightHandPartInfos; }
    const std::vector<PartInfo>& BodyPartInfos() const { return bodyPartInfos; }
    const PartInfo& EyebrowsPartInfo() const { return eyebrowsPartInfo; }
    const PartInfo& EyesPartInfo() const { return eyesPartInfo; }
    const PartInfo& MouthPartInfo() const { return mouthPartInfo; }

    std::vector<PartInfo> headPartInfos;
    std::vector<PartInfo> leftHandPartInfos;
    std::vector<PartInfo> rightHandPartInfos;
    std::vector<PartInfo> bodyPartInfos;
    PartInfo eyebrowsPartInfo;
    PartInfo eyesPartInfo;
    PartInfo mouthPartInfo;
};

class CookHeadShopItem : public BaseCookShopItem {
public:
    ItemType CurrentItemType() const override { return ItemType::CookHead; }
    void FromJson(const nlohmann::json& data) override;

    const std::vector<PartInfo>& PartInfos() const { return partInfos; }
    // The skin replaces the head of the player's cook.
    bool HideHead() const { return hideHead; }

    std::vector<PartInfo> partInfos;
    bool hideHead = false;
};

}  // namespace kitchen
