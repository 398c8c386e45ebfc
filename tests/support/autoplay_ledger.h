#pragma once
// What an autoplayed run says it earned and spent: the sum of the signed
// amounts its lines end their parts with ("coins +120", "shop roulette
// porcelain_tableware -500", "charges -300", "wardrobe bought pumpkin_head
// -5 gems", a day's "earned 7 Gems | ad | credit +21"). A test compares the balances a run leaves with the balances it
// began with plus these, so a purchase the run took does not break it.

#include <cctype>
#include <string>
#include <vector>

namespace kitchen::testing {

struct AutoplayLedger {
    int coins = 0;
    int gems = 0;
};

namespace detail {

// The signed whole number a part ends with ("-500" of "... -500"); false
// when the part ends with none.
inline bool SignedTail(const std::string& part, int& amount) {
    const size_t space = part.rfind(' ');
    const std::string word = space == std::string::npos ? part : part.substr(space + 1);
    if (word.size() < 2 || (word[0] != '+' && word[0] != '-')) return false;
    for (size_t i = 1; i < word.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(word[i]))) return false;
    amount = std::stoi(word);
    return true;
}

// Whether the part ends with " gems" in any case; the word is cut off.
inline bool EndsWithGems(std::string& part) {
    if (part.size() <= 5) return false;
    std::string tail = part.substr(part.size() - 5);
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (tail != " gems") return false;
    part.resize(part.size() - 5);
    return true;
}

}  // namespace detail

inline AutoplayLedger LedgerOf(const std::vector<std::string>& lines) {
    AutoplayLedger ledger;
    for (const std::string& line : lines) {
        std::vector<std::string> parts;
        for (size_t begin = 0; begin <= line.size();) {
            size_t end = line.find(" | ", begin);
            if (end == std::string::npos) end = line.size();
            parts.push_back(line.substr(begin, end - begin));
            begin = end + 3;
        }
        // A part naming gems with no amount of its own ("earned 7 Gems" of a
        // day's line) makes the line's amounts gems.
        bool lineInGems = false;
        for (std::string part : parts) {
            int amount = 0;
            if (detail::EndsWithGems(part) && !detail::SignedTail(part, amount)) lineInGems = true;
        }
        for (std::string part : parts) {
            const bool gems = lineInGems || detail::EndsWithGems(part);
            int amount = 0;
            if (detail::SignedTail(part, amount)) (gems ? ledger.gems : ledger.coins) += amount;
        }
    }
    return ledger;
}

}  // namespace kitchen::testing
