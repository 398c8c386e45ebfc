#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kitchen::testing {

// Damages JSON texts the way a broken disk, a cut download or a hostile
// sender would: flipped and lost bytes, stray tokens, copied runs, cuts, and
// values nested far past any bound (also in a form that stays well formed).
// A seed gives the same texts on every machine, so a failing case replays.
class JsonMutator {
public:
    explicit JsonMutator(std::uint64_t seed) : state_(seed) {}

    // The text with one to three damages.
    std::string Mutate(std::string text) {
        const int damages = 1 + static_cast<int>(Below(3));
        for (int i = 0; i < damages; ++i) Damage(text);
        return text;
    }

    std::uint64_t Next() {
        // splitmix64: tiny, and the same sequence everywhere.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::size_t Below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(Next() % n); }

private:
    void Damage(std::string& text) {
        static constexpr std::string_view kTokens[] = {
            "{", "}", "[", "]", "\"", ",", ":", "\\", "null", "true", "-", "1e999", "-0", "0.1e-400",
            "18446744073709551616", "-9223372036854775809", "\"\\u0000\"", "\"\\ud800\"", "\xff", "\xc3", "NaN", " ",
        };
        static constexpr std::size_t kDepths[] = {2, 63, 64, 65, 1000, 100000};
        const std::size_t at = Below(text.size() + 1);
        switch (Below(7)) {
            case 0:
                if (!text.empty()) text[Below(text.size())] = static_cast<char>(Next());
                break;
            case 1: text.insert(at, kTokens[Below(std::size(kTokens))]); break;
            case 2: text.erase(at, Below(16) + 1); break;
            case 3: {
                const std::size_t from = Below(text.size() + 1);
                text.insert(at, text.substr(from, Below(64) + 1));
                break;
            }
            case 4: text.resize(at); break;
            case 5: {
                // A deep value in front of a member's value keeps the text
                // well formed: {"a": 1} becomes {"a": [[..]], "x": 1}. Any
                // colon may take it, also one in a JSON text inside a text.
                std::vector<std::size_t> colons;
                for (std::size_t i = 0; i < text.size(); ++i)
                    if (text[i] == ':') colons.push_back(i);
                const std::size_t colon = colons.empty() ? std::string::npos : colons[Below(colons.size())];
                const std::size_t depth = kDepths[Below(std::size(kDepths))];
                std::string deep;
                if (Below(2) == 0) {
                    deep = std::string(depth, '[') + std::string(depth, ']');
                } else {
                    for (std::size_t i = 0; i < depth; ++i) deep += "{\"k\":";
                    deep += "0" + std::string(depth, '}');
                }
                if (colon == std::string::npos)
                    text.insert(at, deep);
                else
                    text.insert(colon + 1, deep + ",\"x\":");
                break;
            }
            default: {
                // Unbalanced: opens that never close, or closes that never opened.
                const std::size_t depth = kDepths[Below(std::size(kDepths))];
                text.insert(at, std::string(depth, "[{]}"[Below(4)]));
                break;
            }
        }
    }

    std::uint64_t state_;
};

}  // namespace kitchen::testing
