/*
 * Runs one of three modes on the shared ShopManager and turns the outcome into an exit code. Check
 * lets the manager settle its keys, then copies changed ones into the settings file; export has
 * the manager fill its text fields and writes them out; import fills those same fields from a file
 * and has the manager read them. Check and import judge success by the log, through CountProblems,
 * because the manager's steps report trouble there.
 */
#include "economy/shop/shop_data_tool.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/config/plovix_game_config.h"
#include "economy/shop/shop_manager.h"
#include "engine/core/assets.h"
#include "engine/util/log.h"

namespace kitchen {

namespace {

constexpr const char* kSettingsFile = "settings/ShopManager.json";

bool ReadFile(const std::filesystem::path& path, std::string& out) {
    // Binary mode keeps the bytes as they are, without newline translation on Windows; WriteFile
    // does the same.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// Runs the step, then writes what it logged; gives the number of warnings
// and errors among those lines.
template <class Step>
int CountProblems(Step step) {
    // Declared outside the inner block, which ends the capture before the lines are written again,
    // so the replay goes to the log and not back into the capture.
    std::vector<engine::LogLine> lines;
    {
        engine::LogCapture log;
        step();
        lines = log.Lines();
    }
    int problems = 0;
    for (const auto& line : lines) {
        engine::Log::Write(line.level, line.text);
        // Anything but Info counts: one Info, one Warning and one Error line give 2.
        if (line.level != engine::LogLevel::Info) ++problems;
    }
    return problems;
}

// Puts the keys the manager settled on into the authored entries, found by
// asset name; the file keeps its order. True when a key changed.
template <class T, class KeyOf>
bool Rewrite(nlohmann::ordered_json& list, const std::vector<T*>& settled, const char* keyField, KeyOf keyOf) {
    if (!list.is_array()) return false;
    bool changed = false;
    for (auto& entry : list) {
        if (!entry.is_object()) continue;
        const std::string name = entry.value("name", std::string());
        for (const T* asset : settled)
            if (asset->GetName() == name) {
                const std::string key = keyOf(*asset);
                // Comparing first avoids rewriting the file for nothing. An entry with an empty or
                // absent key whose asset settled on "12" receives "12" and counts as changed; one
                // that already has "12" is left alone.
                if (entry.value(keyField, std::string()) != key) {
                    entry[keyField] = key;
                    changed = true;
                }
                break;
            }
    }
    return changed;
}

int Check(ShopManager& shop) {
    const int faults = CountProblems([&shop] {
        // Collecting comes before the rewrite below, which copies the keys the manager holds
        // afterwards.
        shop.CollectAllCostValues();
        shop.CollectAllShopItems();
        // Logged as warnings so that CountProblems includes them, together with whatever the
        // collecting itself logs.
        for (const auto& fault : shop.CheckData()) engine::Log::Warning(fault);
    });
    std::string text;
    nlohmann::ordered_json data;
    // Parsing runs with exceptions off, so malformed text gives a discarded value that is no
    // object and ends in the same error as an unreadable file.
    if (!engine::Assets::ReadText(kSettingsFile, text) ||
        !(data = nlohmann::ordered_json::parse(text, nullptr, false)).is_object()) {
        engine::Log::Error(std::string("Shop data: cannot read ") + kSettingsFile);
        return 1;
    }
    // Both results are taken before they are tested, so a change among the items cannot
    // short-circuit the pass over the prices.
    const bool items = Rewrite(data["shopItems"], shop.ShopItems(), "contentKey",
                               [](const ShopItemBase& i) { return i.ContentKey(); });
    const bool costs = Rewrite(data["costValues"], shop.CostValues(), "costKey",
                               [](const CostValue& c) { return c.CostKey(); });
    if (items || costs) {
        const auto path = std::filesystem::path(engine::Assets::Root()) / kSettingsFile;
        if (!WriteFile(path, data.dump(2) + "\n")) {
            engine::Log::Error("Shop data: cannot write " + path.string());
            return 1;
        }
        engine::Log::Info("Shop data: keys written to " + path.string());
    }
    engine::Log::Info("Shop data: " + std::to_string(shop.ShopItems().size()) + " items, " +
                      std::to_string(shop.CostValues().size()) + " prices, " + std::to_string(faults) + " problems");
    // Writing keys does not itself affect the exit code; the problems counted above do.
    return faults == 0 ? 0 : 1;
}

int Export(ShopManager& shop, const std::string& path) {
    // These calls refresh the text fields read below; without one of them, its field would be
    // exported with whatever it held before.
    shop.SerializeShopInfo();
    shop.SerializeCostValues();
    shop.SerializeWardrobeShopInfo();
    shop.SerializeIngredientsValues();
    shop.SerializeRewardIngredientsData();
    nlohmann::ordered_json texts;
    texts["shopInfoSerializedString"] = shop.shopInfoSerializedString;
    texts["costValuesSerializedString"] = shop.costValuesSerializedString;
    texts["serializedWardrobeShopInfoString"] = shop.serializedWardrobeShopInfoString;
    texts["rewardIngredientsDataSerializedString"] = shop.rewardIngredientsDataSerializedString;
    texts["ingredientsSerializedString"] = shop.ingredientsSerializedString;
    if (!WriteFile(path, texts.dump(2) + "\n")) {
        engine::Log::Error("Shop data: cannot write " + path);
        return 1;
    }
    engine::Log::Info("Shop data: the five remote texts written to " + path);
    return 0;
}

int Import(ShopManager& shop, const std::string& path) {
    std::string text;
    PlovixGameConfig config;
    std::string error;
    // A failed read skips the parse and leaves the error empty, so the message has a parenthesis
    // only when the parser gave a reason.
    if (!ReadFile(path, text) || !engine::json::FromJson(text, config, &error)) {
        engine::Log::Error("Shop data: cannot read " + path + (error.empty() ? "" : " (" + error + ")"));
        return 1;
    }
    const int faults = CountProblems([&] {
        const auto apply = [](const std::string& text, std::string& field, auto deserialize) {
            // An empty text leaves its part of the shop untouched, so a file with only the price
            // text filled changes nothing but prices.
            if (text.empty()) return;
            // The deserializers take no argument, so the field has to hold the new text before the
            // call.
            field = text;
            deserialize();
        };
        apply(config.shopInfoSerializedString, shop.shopInfoSerializedString, [&] { shop.DeserializeShopInfo(); });
        apply(config.costValuesSerializedString, shop.costValuesSerializedString,
              [&] { shop.DeserializeCostValues(); });
        apply(config.serializedWardrobeShopInfoString, shop.serializedWardrobeShopInfoString,
              [&] { shop.DeserializeWardrobeShopInfo(); });
        apply(config.rewardIngredientsDataSerializedString, shop.rewardIngredientsDataSerializedString,
              [&] { shop.DeserializeRewardIngredientsData(); });
        apply(config.ingredientsSerializedString, shop.ingredientsSerializedString,
              [&] { shop.DeserializeIngredientsValues(); });
    });
    engine::Log::Info("Shop data: " + path + " applied with " + std::to_string(faults) + " problems");
    return faults == 0 ? 0 : 1;
}

}  // namespace

int RunShopDataTool(const std::string& mode, const std::string& path) {
    ShopManager* shop = ShopManager::Instance();
    if (mode == "check") return Check(*shop);
    if (mode == "export" && !path.empty()) return Export(*shop, path);
    if (mode == "import" && !path.empty()) return Import(*shop, path);
    // Export and import without a path also end here; the code 2 sets a wrong command apart from
    // the 1 of a failed run.
    engine::Log::Error("Shop data: unknown mode '" + mode + "' (check, export PATH or import PATH)");
    return 2;
}

}  // namespace kitchen
