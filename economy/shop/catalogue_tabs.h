#pragma once

#include <vector>

namespace kitchen {

// A catalogue's tabs in another form (object form to key form or back):
// each tab keeps its type and each of its groups, in order, is made by
// convert(source group, new group). The members name the group lists.
template <class To, class From, class ToGroups, class FromGroups, class Convert>
std::vector<To> ConvertCatalogueTabs(const std::vector<From>& tabs, FromGroups From::*fromGroups,
                                     ToGroups To::*toGroups, Convert convert) {
    std::vector<To> out;
    for (const From& tab : tabs) {
        To& entry = out.emplace_back();
        entry.type = tab.type;
        for (const auto& group : tab.*fromGroups) convert(group, (entry.*toGroups).emplace_back());
    }
    return out;
}

}  // namespace kitchen
