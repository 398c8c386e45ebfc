/*
 * Reads cook skins from JSON and turns the asset paths of their parts into materials and
 * templates. Reading stores only the paths; the first request for a part's material or template
 * loads it, and the part keeps the reference for later calls. The readers take a skin's present
 * parts as fallback, so data that leaves a field out changes nothing in it.
 */
#include "economy/items/cook_shop_items.h"

#include "engine/core/assets.h"
#include "engine/util/json_fields.h"

namespace kitchen {

engine::Material* BaseCookShopItem::PartInfo::Material() const {
    if (material.empty()) return nullptr;
    // The path is not compared with what was loaded, so giving a part a new path calls for a fresh
    // PartInfo.
    if (!_material) _material = engine::Assets::Load<engine::Material>(material);
    return _material.Get();
}

engine::GameObject* BaseCookShopItem::PartInfo::Template() const {
    if (asset.path.empty()) return nullptr;
    if (!_template) _template = engine::Assets::Load<engine::GameObject>(asset.path);
    return _template.Get();
}

BaseCookShopItem::PartInfo BaseCookShopItem::ReadPart(const nlohmann::json& data, const char* name,
                                                      const PartInfo& fallback) {
    const auto it = data.find(name);
    if (it == data.end()) return fallback;
    PartInfo part;
    // A present field builds the part anew: data with only "asset" gives an empty material, not
    // the fallback's.
    part.asset = it->value("asset", part.asset);
    part.material = it->value("material", part.material);
    return part;
}

std::vector<BaseCookShopItem::PartInfo> BaseCookShopItem::ReadParts(const nlohmann::json& data,
                                                                    const char* name,
                                                                    const std::vector<PartInfo>& fallback) {
    const auto it = data.find(name);
    if (it == data.end()) return fallback;
    std::vector<PartInfo> parts;
    // The list is replaced whole, not merged by index: with two parts in the fallback and one in
    // the data the result has one, and an empty array gives none.
    for (const auto& entry : *it) {
        PartInfo part;
        engine::json::ReadField(entry, "asset", part.asset);
        engine::json::ReadField(entry, "material", part.material);
        parts.push_back(std::move(part));
    }
    return parts;
}

void CookBodyShopItem::FromJson(const nlohmann::json& data) {
    BaseCookShopItem::FromJson(data);
    bodyPartInfos = ReadParts(data, "bodyPartInfos", bodyPartInfos);
    leftForearmPartInfos = ReadParts(data, "leftForearmPartInfos", leftForearmPartInfos);
    rightForearmPartInfos = ReadParts(data, "rightForearmPartInfos", rightForearmPartInfos);
    legsPartInfos = ReadParts(data, "legsPartInfos", legsPartInfos);
}

void CookExtraShopItem::FromJson(const nlohmann::json& data) {
    BaseCookShopItem::FromJson(data);
    headPartInfos = ReadParts(data, "headPartInfos", headPartInfos);
    leftHandPartInfos = ReadParts(data, "leftHandPartInfos", leftHandPartInfos);
    rightHandPartInfos = ReadParts(data, "rightHandPartInfos", rightHandPartInfos);
    bodyPartInfos = ReadParts(data, "bodyPartInfos", bodyPartInfos);
    eyebrowsPartInfo = ReadPart(data, "eyebrowsPartInfo", eyebrowsPartInfo);
    eyesPartInfo = ReadPart(data, "eyesPartInfo", eyesPartInfo);
    mouthPartInfo = ReadPart(data, "mouthPartInfo", mouthPartInfo);
}

void CookHeadShopItem::FromJson(const nlohmann::json& data) {
    BaseCookShopItem::FromJson(data);
    partInfos = ReadParts(data, "partInfos", partInfos);
    engine::json::ReadField(data, "hideHead", hideHead);
}

}  // namespace kitchen
