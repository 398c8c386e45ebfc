#pragma once

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

// A symmetric square matrix of truth values of side `length` (for example
// one row and column per member of an enum). Only the upper triangle is
// stored, row after row: for side 3 the cells are (0,0), (0,1), (0,2),
// (1,1), (1,2), (2,2). (x, y) and (y, x) are one cell.
//
// Indices outside the side, and negative sides, are programming errors and
// throw std::out_of_range naming the argument ("x", "y", "length",
// "Length", "newLength").
class BoolMask {
public:
    // Writes through to the cell; reads as its value.
    class CellRef {
    public:
        operator bool() const { return mask_->data[index_]; }
        CellRef& operator=(bool value) {
            mask_->data[index_] = value;
            return *this;
        }
        CellRef& operator=(const CellRef& other) { return *this = static_cast<bool>(other); }

    private:
        friend class BoolMask;
        CellRef(BoolMask* mask, size_t index) : mask_(mask), index_(index) {}
        BoolMask* mask_;
        size_t index_;
    };

    // Authored fields; also the JSON form {"length": n, "data": [...]}.
    int length = 0;
    std::vector<bool> data;

    // An empty mask: side 0, no cells.
    BoolMask() = default;
    // Side length, every cell false.
    explicit BoolMask(int length);
    // One row and column per declared member of the enum.
    template <NamedEnum E>
    static BoolMask ForEnum() {
        return BoolMask(static_cast<int>(std::size(EnumMembers<E>())));
    }

    bool operator()(int x, int y) const;
    CellRef operator()(int x, int y);

    int Length() const { return length; }
    // Keeps every cell whose coordinates are both below the smaller side;
    // new cells are false.
    void SetLength(int value);
    // Changes the side. Without valueKeep the stored cells keep their
    // storage positions (so they move between coordinates); with it every
    // (x, y) below the smaller side keeps its value and new cells take
    // valueDefault.
    void Resize(int newLength, bool valueDefault, bool valueKeep);

    // max + length * min - min * (min + 1) / 2 with min, max the smaller and
    // the larger of x and y.
    static int GetArrayIndex(int x, int y, int length);
    static int GetArrayLength(int length) { return length * (length + 1) / 2; }

    // Reads the JSON form into out. A side below 0 or a data list whose size
    // is not GetArrayLength(length) is logged and rejected: out keeps what it
    // held. Never throws.
    static bool TryFromJson(const nlohmann::json& j, BoolMask& out);

    friend bool operator==(const BoolMask&, const BoolMask&) = default;

private:
    size_t CheckedIndex(int x, int y) const;
};

void to_json(nlohmann::json& j, const BoolMask& mask);
// As TryFromJson, but a rejected mask throws (after logging) so that the
// record being read fails as a whole and its reader keeps its data.
void from_json(const nlohmann::json& j, BoolMask& mask);

// Names the rows and columns of a mask for editing tools: given directly, or
// the member names of an enum in ascending order of their values.
struct BoolMaskAttribute {
    std::vector<std::string> Labels;

    BoolMaskAttribute() = default;
    explicit BoolMaskAttribute(std::vector<std::string> labels) : Labels(std::move(labels)) {}

    template <NamedEnum E>
    static BoolMaskAttribute ForEnum() {
        std::vector<EnumMember<E>> members(std::begin(EnumMembers<E>()), std::end(EnumMembers<E>()));
        std::stable_sort(members.begin(), members.end(),
                         [](const EnumMember<E>& a, const EnumMember<E>& b) { return a.value < b.value; });
        BoolMaskAttribute attribute;
        for (const auto& m : members) attribute.Labels.emplace_back(m.name);
        return attribute;
    }
};

}  // namespace kitchen
