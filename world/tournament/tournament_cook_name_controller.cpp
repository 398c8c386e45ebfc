/*
 * Supplies tournament names: the player's, stored in preferences and edited through the touch
 * keyboard, and the rivals', drawn from a seed. A player name is checked for length and characters
 * before an edit is accepted, and a stored name that fails is replaced by a numbered default.
 * Rival names come either from a numbered format or from a text asset loaded on first use.
 */
#include "world/tournament/tournament_cook_name_controller.h"

#include "core/game/game_manager.h"
#include "engine/core/assets.h"
#include "engine/util/json.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "engine/util/utf16.h"

namespace kitchen {

std::string FormatTournamentName(std::string_view format, int number) {
    std::string text(format);
    const std::string value = std::to_string(number);
    // Replaces every marker, so "Cook {0}" with 42 gives "Cook 42". The search resumes after the
    // inserted number, past the text just written.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size()))
        text.replace(at, 3, value);
    return text;
}

StringPrefsReactiveProperty& TournamentCookNameController::PlayerName() {
    if (!_playerName) _playerName = std::make_shared<StringPrefsReactiveProperty>(kPlayerNameKey, "");
    return *_playerName;
}

const std::vector<std::string>& TournamentCookNameController::CustomEnemyNames() {
    if (!_customEnemyNames) {
        auto names = std::make_shared<std::vector<std::string>>();
        // A missing, unreadable or empty list becomes one empty name, so the draw for a rival has
        // an entry to pick. The result is cached, which means a failed load is not tried again.
        if (!TryLoadEnemyNames(*names) || names->empty()) *names = {""};
        _customEnemyNames = names;
    }
    return *_customEnemyNames;
}

void TournamentCookNameController::TrySetDefaultPlayerName(int seed) {
    // The generator is seeded before the check, so it is reset even when the stored name is kept.
    engine::Random::InitState(seed);
    StringPrefsReactiveProperty& name = PlayerName();
    if (IsPlayerNameCorrect(name.Value())) return;
    name = FormatTournamentName(defaultPlayerNameFormat, defaultPlayerNumberRange.Random());
}

bool TournamentCookNameController::IsPlayerNameCorrect(std::string_view playerName) const {
    if (playerName.empty()) return false;
    // Length is counted in UTF-16 units. For a name that passes the loop below this equals its
    // byte count, as only ASCII gets through.
    const int length = engine::Utf16Length(playerName);
    if (length < nameCharactersCount.min || length > nameCharactersCount.max) return false;
    // PlayerNamePattern over the whole text, checked byte by byte: a trailing line break or any byte outside ASCII
    // is no name.
    for (const char c : playerName) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                             c == '-';
        if (!allowed) return false;
    }
    return true;
}

std::string TournamentCookNameController::GetEnemyName(int seed) {
    engine::Random::InitState(seed);
    // The first draw chooses between format and list, the second the number or the index; the same
    // seed repeats both.
    if (UsesDefaultEnemyName(engine::Random::Value()))
        return FormatTournamentName(defaultEnemyNameFormat, defaultEnemyNumberRange.Random());
    const std::vector<std::string>& names = CustomEnemyNames();
    return names[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
}

void TournamentCookNameController::UpdatePlayerName(std::function<void(const std::string&)> callback) {
    GameManager* game = GameManager::InstanceIfExist();
    // Without a game manager there is nothing to run the coroutine on, and the callback is not
    // called.
    if (!game) {
        engine::Log::Warning("Tournament: no game manager to edit the player's name on");
        return;
    }
    game->StartCoroutine(EditPlayerName(std::move(callback)));
}

engine::Routine TournamentCookNameController::EditPlayerName(std::function<void(const std::string&)> callback) {
    StringPrefsReactiveProperty& name = PlayerName();
    // Kept to fill the keyboard and to restore when the edit is cancelled or invalid. The
    // controller must outlive the wait, because the coroutine uses its members afterwards.
    const std::string previous = name.Value();
    const auto keyboard = engine::TouchScreenKeyboard::Open(previous, keyboardType, nameCharactersCount.max);
    while (keyboard->Active()) co_await engine::NextFrame{};
    const bool typed = keyboard->CurrentStatus() == engine::TouchScreenKeyboard::Status::Done &&
                       IsPlayerNameCorrect(keyboard->Text());
    name = typed ? keyboard->Text() : previous;
    // Runs after rejected edits too, with the name that is now stored.
    if (callback) callback(name.Value());
}

bool TournamentCookNameController::TryLoadEnemyNames(std::vector<std::string>& names) const {
    if (customEnemyNamesFilePath.empty()) return false;
    std::string text;
    // A path of "rivals" reads "text/rivals.json". A missing or empty file fails without a
    // warning, unlike one that does not parse.
    if (!engine::Assets::ReadText("text/" + customEnemyNamesFilePath + ".json", text) || text.empty()) return false;
    std::string error;
    std::vector<std::string> parsed;
    if (!engine::json::FromJson(text, parsed, &error)) {
        engine::Log::Warning("Tournament: the rival names " + customEnemyNamesFilePath + " are no list of names: " +
                             error);
        return false;
    }
    // The caller's list is touched only after a successful parse. An empty list still counts as
    // success, so the caller tests for that itself.
    names = std::move(parsed);
    return true;
}

}  // namespace kitchen
