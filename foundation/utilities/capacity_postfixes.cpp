/*
 * Shortens an integer by counting how often it can be divided by 1000 before 999 or less remains,
 * then formats the scaled number and appends the postfix for that count. Rounding is done on
 * decimal text, digit by digit. GetCapacity is a separate calculation that the formatting does not
 * use.
 */
#include "foundation/utilities/capacity_postfixes.h"

#include <charconv>
#include <cmath>

namespace kitchen {
namespace {

// "##.##": rounds to the nearest hundredth (halves away from zero) of the
// float's shortest decimal form, then drops trailing zeros, a leading zero
// and a bare decimal point.
std::string FormatHundredths(float number) {
    char buffer[64];
    const auto res = std::to_chars(buffer, buffer + sizeof(buffer), number, std::chars_format::fixed);
    std::string text(buffer, res.ptr);
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) text.erase(0, 1);
    const size_t point = text.find('.');
    std::string whole = point == std::string::npos ? text : text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);

    // Joining the whole part and two decimals into one digit string lets a carry cross the decimal
    // point: 1.999 gives 199, rounds to 200 and ends as 2.
    std::string digits = whole + (fraction + "00").substr(0, 2);
    if (fraction.size() > 2 && fraction[2] >= '5') {
        int i = static_cast<int>(digits.size()) - 1;
        for (; i >= 0; --i) {
            if (digits[static_cast<size_t>(i)] == '9') {
                digits[static_cast<size_t>(i)] = '0';
            } else {
                ++digits[static_cast<size_t>(i)];
                break;
            }
        }
        // The carry ran through nothing but nines: 9.999 becomes 000, gains a leading 1 and ends
        // as 10.
        if (i < 0) digits.insert(digits.begin(), '1');
    }
    whole = digits.substr(0, digits.size() - 2);
    fraction = digits.substr(digits.size() - 2);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    const size_t firstNonZero = whole.find_first_not_of('0');
    whole = firstNonZero == std::string::npos ? std::string() : whole.substr(firstNonZero);
    std::string out = whole;
    if (!fraction.empty()) out += "." + fraction;
    if (negative && !out.empty()) out.insert(out.begin(), '-');
    return out;
}

}  // namespace

std::string CapacityPostfixes::GetStringValue(int32_t value) const {
    // The formatter drops a lone leading zero and would return an empty string for 0.
    if (value == 0) return "0";
    int n = 0;
    int32_t running = value;
    // Negative values skip this loop and are written undivided, without a postfix. 1500000 passes
    // 1500 and stops at 1 with n = 2, giving 1.5 and entry 1.
    while (running > 999) {
        running /= 1000;
        ++n;
    }
    std::string postfix;
    if (n > 0 && static_cast<size_t>(n - 1) < capacityPostfixes.size()) postfix = capacityPostfixes[static_cast<size_t>(n - 1)];
    float divisor = 1.0f;
    for (int i = 0; i < n; ++i) divisor *= 1000.0f;
    return FormatHundredths(static_cast<float>(value) / divisor) + postfix;
}

int CapacityPostfixes::GetCapacity(int intValue, int value) {
    if (value == 0) return 0;
    // Dividing by 1 would never bring a positive quotient down to 0.
    if (value == 1) return intValue;
    // 64-bit so that the lowest integer divided by -1 cannot overflow.
    int64_t quotient = intValue;
    // Starts at -1 so that the division reaching 0 is not counted.
    int count = -1;
    do {
        quotient /= value;
        ++count;
    } while (quotient > 0);
    return count;
}

}  // namespace kitchen
