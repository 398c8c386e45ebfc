#pragma once

#include <string_view>

namespace engine::sdk {

// The device languages the publisher's SDK keeps texts for. Any other
// language reads the English texts.
enum class SystemLanguage {
    English,
    Russian,
    German,
    French,
    Spanish,
    Italian,
    Portuguese,
    Japanese,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Korean,
    Arabic,
    Unknown,
};

// The language code under which texts of that language are stored ("en",
// "zh-Hans", ...); Unknown gives "en".
std::string_view LanguageCode(SystemLanguage language);

}  // namespace engine::sdk
