#pragma once

#include <string>
#include <vector>

#include "economy/items/cook_shop_items.h"
#include "engine/core/transform.h"
#include "engine/util/json_fields.h"
#include "foundation/assets/resource_asset.h"
#include "world/customers/cook.h"

namespace kitchen {

// One skin a rival may wear, named by its content key, and how often.
template <class TItem>
struct CookPartInfo {
    std::string shopItem;
    float weight = 1.0f;

    // The catalogue's skin of the key; none when it has none of that kind.
    const TItem* ShopItem() const;

    ENGINE_JSON_RECORD(CookPartInfo, shopItem, weight)
};

using CookBodyInfo = CookPartInfo<CookBodyShopItem>;
using CookExtraInfo = CookPartInfo<CookExtraShopItem>;
using CookHeadInfo = CookPartInfo<CookHeadShopItem>;

// Dresses the rivals: a seeded draw per kind of skin over weighted lists,
// bent by the rival's rank so that strong and weak rivals look different.
class TournamentCookBuilder {
public:
    // A cook under the parent at its local origin, dressed from the seed;
    // the position factor is the rival's rank share, clamped to [0, 1].
    // None, with an error, when the cook template cannot be made.
    Cook* CreateEnemyCook(int seed, float positionFactor, engine::Transform* parent);

    // The skins the three lists name, looked up in the catalogue once for a
    // row of cooks; an entry is null where the catalogue lacks the skin.
    struct Skins {
        std::vector<const CookBodyShopItem*> bodies;
        std::vector<const CookExtraShopItem*> extras;
        std::vector<const CookHeadShopItem*> heads;
    };
    Skins ResolveSkins() const;
    // As above, dressed from skins resolved beforehand.
    Cook* CreateEnemyCook(int seed, float positionFactor, engine::Transform* parent, const Skins& skins);

    // The skin drawn from the list: at f = 0 by the authored weights, at
    // f = 1 by their mirror. Equal weights take the first entry (after the
    // same one draw); an empty list gives none.
    template <class TItem>
    static const TItem* GetCookShopItem(const std::vector<CookPartInfo<TItem>>& partInfos, float positionFactor);
    // The index of the entry that draw takes; -1 for an empty list.
    template <class TItem>
    static int DrawCookPart(const std::vector<CookPartInfo<TItem>>& partInfos, float positionFactor);
    // One float draw over the sum of the weights; the first index whose
    // running sum reaches it, -1 when none does.
    static int GetRandomIndex(const std::vector<float>& weights);
    // The weights of the list bent by f (see GetCookShopItem).
    static std::vector<float> AdjustedWeights(const std::vector<float>& weights, float positionFactor);
    static bool AllEqual(const std::vector<float>& weights);

    Tarnwick::AssetSystem::ResourceAsset<Cook> cookAsset;
    std::vector<CookBodyInfo> cookBodyInfos;
    std::vector<CookExtraInfo> cookExtraInfos;
    std::vector<CookHeadInfo> cookHeadInfos;

    ENGINE_JSON_FIELDS(cookAsset, cookBodyInfos, cookExtraInfos, cookHeadInfos)
};

template <class TItem>
int TournamentCookBuilder::DrawCookPart(const std::vector<CookPartInfo<TItem>>& partInfos, float positionFactor) {
    std::vector<float> weights;
    weights.reserve(partInfos.size());
    for (const auto& info : partInfos) weights.push_back(info.weight);
    // The draw is made in every case, so the next kind's draw does not
    // depend on how this list is authored.
    const int index = GetRandomIndex(AdjustedWeights(weights, positionFactor));
    if (partInfos.empty()) return -1;
    const bool valid = index >= 0 && static_cast<size_t>(index) < partInfos.size();
    return valid && !AllEqual(weights) ? index : 0;
}

template <class TItem>
const TItem* TournamentCookBuilder::GetCookShopItem(const std::vector<CookPartInfo<TItem>>& partInfos,
                                                    float positionFactor) {
    const int index = DrawCookPart(partInfos, positionFactor);
    return index < 0 ? nullptr : partInfos[static_cast<size_t>(index)].ShopItem();
}

}  // namespace kitchen
