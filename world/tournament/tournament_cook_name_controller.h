#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"
#include "engine/input/touch_screen_keyboard.h"
#include "engine/util/json_fields.h"
#include "foundation/persistence/prefs_reactive_property.h"
#include "foundation/values/min_max.h"

namespace kitchen {

// The player's tournament name and the rivals' names: generated "Player"
// numbers or names from the listed text resource, drawn from seeds.
class TournamentCookNameController {
public:
    static constexpr const char* kPlayerNameKey = "tournament_player_name";
    static constexpr const char* PlayerNamePattern = "^[a-zA-Z0-9_-]+$";

    // Bound to "tournament_player_name", absent until a name is stored.
    StringPrefsReactiveProperty& PlayerName();
    // The listed rival names, read at the first use; one empty name when the
    // resource is missing, unreadable or empty.
    const std::vector<std::string>& CustomEnemyNames();

    // With the generator re-seeded, stores a generated name unless the
    // stored one is correct.
    void TrySetDefaultPlayerName(int seed);
    // Not empty, within nameCharactersCount in UTF-16 units, and the whole
    // name matching PlayerNamePattern.
    bool IsPlayerNameCorrect(std::string_view playerName) const;
    // The rival's name of a seed: generated or listed.
    std::string GetEnemyName(int seed);
    // Whether a value draw gives the rival a generated name.
    bool UsesDefaultEnemyName(float draw) const { return draw <= defaultEnemyNameChance; }
    // Opens the keyboard over the current name on the game manager's object;
    // a correct name typed and confirmed is stored, anything else keeps the
    // previous name. The callback gets the stored name.
    void UpdatePlayerName(std::function<void(const std::string&)> callback);
    // The keyboard's part of UpdatePlayerName, run as the routine.
    engine::Routine EditPlayerName(std::function<void(const std::string&)> callback);
    // The names of the resource at customEnemyNamesFilePath (a JSON array of
    // texts, assets/text/<path>.json); false when there is no list.
    bool TryLoadEnemyNames(std::vector<std::string>& names) const;

    // Authored.
    engine::TouchScreenKeyboardType keyboardType = engine::TouchScreenKeyboardType::Default;
    MinMaxInt nameCharactersCount{3, 12};
    std::string defaultPlayerNameFormat = "Player{0}";
    // The maximum is excluded.
    MinMaxInt defaultPlayerNumberRange{1000, 9999};
    std::string defaultEnemyNameFormat = "Player{0}";
    MinMaxInt defaultEnemyNumberRange{1000, 9999};
    float defaultEnemyNameChance = 0.5f;
    std::string customEnemyNamesFilePath = "tournament_enemy_names";

    ENGINE_JSON_FIELDS(keyboardType, nameCharactersCount, defaultPlayerNameFormat, defaultPlayerNumberRange,
                       defaultEnemyNameFormat, defaultEnemyNumberRange, defaultEnemyNameChance,
                       customEnemyNamesFilePath)

private:
    std::shared_ptr<StringPrefsReactiveProperty> _playerName;
    std::shared_ptr<std::vector<std::string>> _customEnemyNames;
};

// The format with "{0}" replaced by the number.
std::string FormatTournamentName(std::string_view format, int number);

}  // namespace kitchen
