#include "foundation/values/bool_mask.h"

#include <stdexcept>

#include "engine/util/log.h"

namespace kitchen {

BoolMask::BoolMask(int side) {
    if (side < 0) throw std::out_of_range("length");
    SetLength(side);
}

int BoolMask::GetArrayIndex(int x, int y, int side) {
    const int lo = std::min(x, y);
    const int hi = std::max(x, y);
    return hi + side * lo - lo * (lo + 1) / 2;
}

size_t BoolMask::CheckedIndex(int x, int y) const {
    if (x < 0 || x >= length) throw std::out_of_range("x");
    if (y < 0 || y >= length) throw std::out_of_range("y");
    return static_cast<size_t>(GetArrayIndex(x, y, length));
}

bool BoolMask::operator()(int x, int y) const {
    return data[CheckedIndex(x, y)];
}

BoolMask::CellRef BoolMask::operator()(int x, int y) {
    return CellRef(this, CheckedIndex(x, y));
}

void BoolMask::SetLength(int value) {
    if (value == length && data.size() == static_cast<size_t>(GetArrayLength(length))) return;
    if (value < 0) throw std::out_of_range("Length");
    if (!data.empty()) {
        Resize(value, false, true);
        return;
    }
    data.assign(static_cast<size_t>(GetArrayLength(value)), false);
    length = value;
}

void BoolMask::Resize(int newLength, bool valueDefault, bool valueKeep) {
    if (newLength < 0) throw std::out_of_range("newLength");
    const size_t newSize = static_cast<size_t>(GetArrayLength(newLength));
    if (data.size() == newSize) return;
    const int oldLength = length;
    if (!valueKeep) {
        data.resize(newSize, false);
        length = newLength;
        return;
    }
    if (oldLength < newLength) {
        // From the back: no cell's new index is below its old one, so the
        // move can happen in place.
        data.resize(newSize, false);
        for (int i = newLength - 1; i >= 0; --i) {
            for (int j = newLength - 1; j >= i; --j) {
                const size_t to = static_cast<size_t>(GetArrayIndex(i, j, newLength));
                data[to] = (i < oldLength && j < oldLength)
                               ? static_cast<bool>(data[GetArrayIndex(i, j, oldLength)])
                               : valueDefault;
            }
        }
    } else {
        for (int i = 0; i < newLength; ++i)
            for (int j = i; j < newLength; ++j)
                data[GetArrayIndex(i, j, newLength)] =
                    static_cast<bool>(data[GetArrayIndex(i, j, oldLength)]);
        data.resize(newSize);
    }
    length = newLength;
}

namespace {

// Empty when the JSON holds a valid mask, else why it does not.
std::string ParseMask(const nlohmann::json& j, BoolMask& parsed) {
    if (!j.is_object()) return "it is not an object";
    const auto lengthIt = j.find("length");
    const auto dataIt = j.find("data");
    int side = 0;
    if (lengthIt != j.end()) {
        if (!lengthIt->is_number_integer()) return "length is not an integer";
        const auto value = lengthIt->get<long long>();
        if (value < 0 || value > 46340) return "length " + std::to_string(value) + " is out of range";
        side = static_cast<int>(value);
    }
    std::vector<bool> cells;
    if (dataIt != j.end() && !dataIt->is_null()) {
        if (!dataIt->is_array()) return "data is not a list";
        for (const auto& cell : *dataIt) {
            if (!cell.is_boolean()) return "data holds a value that is not true or false";
            cells.push_back(cell.get<bool>());
        }
    }
    const size_t expected = static_cast<size_t>(BoolMask::GetArrayLength(side));
    if (cells.size() != expected)
        return "data holds " + std::to_string(cells.size()) + " cells but length " + std::to_string(side) +
               " needs " + std::to_string(expected);
    parsed.length = side;
    parsed.data = std::move(cells);
    return {};
}

}  // namespace

bool BoolMask::TryFromJson(const nlohmann::json& j, BoolMask& out) {
    BoolMask parsed;
    const std::string problem = ParseMask(j, parsed);
    if (!problem.empty()) {
        engine::Log::Warning("BoolMask rejected: " + problem + "; the mask is kept as it was");
        return false;
    }
    out = std::move(parsed);
    return true;
}

void to_json(nlohmann::json& j, const BoolMask& mask) {
    j = {{"length", mask.length}, {"data", mask.data}};
}

void from_json(const nlohmann::json& j, BoolMask& mask) {
    if (!BoolMask::TryFromJson(j, mask))
        throw std::invalid_argument("BoolMask data does not match its length");
}

}  // namespace kitchen
