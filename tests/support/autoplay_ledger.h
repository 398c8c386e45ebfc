#pragma once
// What an autoplayed run says it earned and spent: the sum of the signed
// amounts its lines end their parts with ("coins +120", "shop roulette
// porcelain_tableware -500", "charges -300", "wardrobe bought pumpkin_head
// -5 gems"). A test compares the balances a run leaves with the balances it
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

}  // namespace detail

inline AutoplayLedger LedgerOf(const std::vector<std::string>& lines) {
    AutoplayLedger ledger;
    for (const std::string& line : lines) {
        size_t begin = 0;
        while (begin <= line.size()) {
            size_t end = line.find(" | ", begin);
            if (end == std::string::npos) end = line.size();
            std::string part = line.substr(begin, end - begin);
            bool gems = false;
            if (part.size() > 5 && part.compare(part.size() - 5, 5, " gems") == 0) {
                gems = true;
                part.resize(part.size() - 5);
            }
            int amount = 0;
            if (detail::SignedTail(part, amount)) (gems ? ledger.gems : ledger.coins) += amount;
            begin = end + 3;
        }
    }
    return ledger;
}

}  // namespace kitchen::testing
