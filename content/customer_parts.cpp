/*
 * Builds the customers' bodies, clothes, hair, hats, heads and faces out of simple shapes, and
 * fills the male and female builders with references to them. Tables of rows drive both halves:
 * RegisterCustomerParts makes templates under paths spelled from each row's enum name, and the
 * Fill functions load the same paths back through Data. Registration therefore goes first, and a
 * row added to a table is seen by both sides. The shapes are made by stored functions when a
 * template is built, so those functions hold copies of the colours and sizes they need.
 */
#include "content/customer_parts.h"

#include <functional>

#include "content/customer_shapes.h"
#include "engine/core/assets.h"

namespace kitchen::content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using shapes::Piece;
using namespace shapes;
using namespace anchors;

const Color kSkin(0.96f, 0.8f, 0.66f);
const Color kDark(0.12f, 0.1f, 0.1f);
const Color kWhite(0.97f, 0.97f, 0.95f);
const Color kGold(0.95f, 0.78f, 0.25f);

// Registering and loading both spell their paths here, so they meet as long as they pass the same
// kind and member: "Nose" with "WideNose" gives "Customers/Parts/Nose/WideNose". A member may
// carry a slash of its own, as the clothes do with "/Body" and "/Sleeve".
std::string PartPath(const std::string& kind, const std::string& member) {
    return "Customers/Parts/" + kind + "/" + member;
}

// Stores the function, not its pieces: the list is made anew whenever the template is built into a
// root. The function can run long after the caller has returned, so it must capture by value. A
// reference to a local or to a row of a temporary table would dangle.
void RegisterPart(const std::string& path, std::function<std::vector<Piece>()> pieces, Vector3 position) {
    engine::Assets::RegisterTemplate(path, [pieces = std::move(pieces), position](GameObject& root) {
        BuildPart(root, pieces(), position);
    });
}

// Pairs a registered path with the choice of material. Clothes, hair and other parts with colours
// of their own pass true and keep them. Skin parts pass false, so the colour they were built with
// is not binding and the skin's material can come from elsewhere.
CustomerPartData Data(const std::string& path, bool keepsColour) {
    CustomerPartData data;
    data.partTemplate = engine::Assets::Load<GameObject>(path);
    data.useTemplateMaterial = keepsColour;
    return data;
}

// --- Clothes: a body and two sleeves.

enum class Cut { Shirt, Coat, Armour, Dress };

// One outfit as a cut and three colours. The accent is used twice: on the body as belt, strip,
// shoulder plate or waistband, depending on the cut, and on the sleeve as the ball at its top.
struct ClothesLook {
    Cut cut;
    Color body, sleeves, accent;
};

// Every cut is laid out round y = 0 with the torso's height h, and the loop at the end lifts all
// pieces to the middle between hip and shoulder. New pieces should be placed from that middle,
// with h * 0.5 as the torso's upper edge, not from the feet.
std::vector<Piece> Body(const ClothesLook& look) {
    const float top = kShoulderY + 1.5f, bottom = kHip - 0.5f;
    const float h = top - bottom;
    std::vector<Piece> pieces;
    switch (look.cut) {
        case Cut::Shirt:
            pieces.push_back({Barrel(6.6f, h, 0.85f), look.body, {0, 0, 0}});
            pieces.push_back({Disc(6.3f, 1.2f), look.accent, {0, -h * 0.5f + 0.6f, 0}});
            break;
        case Cut::Coat:
            // The drop is half of the added length: 4 longer goes with -2, and the dress below has
            // 7 with -3.5. Round its own middle the barrel thus keeps its upper edge at h * 0.5
            // and grows only at the hem. Change both numbers together.
            pieces.push_back({Barrel(6.9f, h + 4.0f, 1.05f), look.body, {0, -2.0f, 0}});
            pieces.push_back({Block({1.2f, h, 0.6f}), look.accent, {0, -1.0f, -6.6f}});
            break;
        case Cut::Armour:
            pieces.push_back({Block({13.0f, h, 9.0f}), look.body, {0, 0, 0}});
            // The plate is 2 high and sits 1 below the upper edge, so its top is flush with the
            // breastplate's. At 15 against 13 wide it stands out by 1 on each side.
            pieces.push_back({Block({15.0f, 2.0f, 10.0f}), look.accent, {0, h * 0.5f - 1.0f, 0}});
            break;
        case Cut::Dress:
            pieces.push_back({Barrel(6.0f, h + 7.0f, 1.45f), look.body, {0, -3.5f, 0}});
            pieces.push_back({Disc(5.4f, 1.0f), look.accent, {0, 0.5f, 0}});
            break;
    }
    // Placed round the middle of the torso.
    for (Piece& p : pieces) p.position += Vector3(0, (top + bottom) * 0.5f, 0);
    return pieces;
}

// Built from the shoulder downwards at x = 0 and the same on both sides, which lets one template
// serve both arms. The rod's length is the drop from shoulder to hand less 1, so it stops just
// above the hand's height and follows the anchors if they move.
std::vector<Piece> Sleeve(const ClothesLook& look) {
    return {{HangingRod(1.9f, kShoulderY - kHandY - 1.0f), look.sleeves, {0, 0, 0}},
            {Ball({2.2f, 1.8f, 2.2f}), look.accent, {0, -0.2f, 0}}};
}

template <class T>
struct ClothesRow {
    // The enum's name becomes the folder of the outfit's two templates, so a type may stand in a
    // table only once. A second row would register the same paths again.
    T type;
    ClothesLook look;
};

using M = MaleCustomerClothesType;
// The table is made on the first call and shared afterwards, so callers get a reference that stays
// valid. The columns after the cut are body, sleeves and accent.
const std::vector<ClothesRow<M>>& MaleClothes() {
    static const std::vector<ClothesRow<M>> rows = {
        {M::Clothes1, {Cut::Shirt, {0.85f, 0.25f, 0.2f}, {0.85f, 0.25f, 0.2f}, kDark}},
        {M::Clothes2, {Cut::Shirt, {0.25f, 0.45f, 0.85f}, {0.25f, 0.45f, 0.85f}, kDark}},
        {M::Clothes3, {Cut::Shirt, {0.3f, 0.7f, 0.35f}, kWhite, {0.4f, 0.3f, 0.2f}}},
        {M::Clothes4, {Cut::Shirt, {0.95f, 0.8f, 0.25f}, {0.95f, 0.8f, 0.25f}, {0.3f, 0.3f, 0.6f}}},
        {M::Clothes5, {Cut::Shirt, {0.55f, 0.3f, 0.7f}, kWhite, kDark}},
        {M::Clothes6, {Cut::Shirt, {0.95f, 0.55f, 0.15f}, {0.95f, 0.55f, 0.15f}, kWhite}},
        {M::Clothes7, {Cut::Coat, {0.45f, 0.47f, 0.5f}, {0.45f, 0.47f, 0.5f}, kWhite}},
        {M::Sweet1, {Cut::Shirt, {1.0f, 0.6f, 0.75f}, kWhite, {0.55f, 0.85f, 0.95f}}},
        {M::Pirate1, {Cut::Shirt, {0.6f, 0.1f, 0.12f}, kWhite, kGold}},
        {M::Pirate2, {Cut::Coat, {0.12f, 0.15f, 0.35f}, {0.12f, 0.15f, 0.35f}, kGold}},
        {M::Pirate3, {Cut::Shirt, kDark, kWhite, {0.8f, 0.1f, 0.1f}}},
        {M::Pirate4, {Cut::Coat, {0.45f, 0.28f, 0.15f}, kWhite, kGold}},
        {M::Tropical1, {Cut::Shirt, {0.1f, 0.7f, 0.65f}, {0.1f, 0.7f, 0.65f}, {1.0f, 0.55f, 0.2f}}},
        {M::Boss1, {Cut::Armour, {0.15f, 0.15f, 0.18f}, {0.15f, 0.15f, 0.18f}, {0.85f, 0.1f, 0.1f}}},
        {M::Boss2, {Cut::Coat, kWhite, kWhite, kGold}},
        {M::Boss3, {Cut::Coat, {0.4f, 0.15f, 0.55f}, {0.4f, 0.15f, 0.55f}, kGold}},
        {M::Boss4, {Cut::Armour, {0.15f, 0.4f, 0.2f}, {0.15f, 0.4f, 0.2f}, kGold}},
        {M::Cowboy1, {Cut::Shirt, {0.85f, 0.7f, 0.45f}, {0.7f, 0.2f, 0.15f}, {0.4f, 0.25f, 0.1f}}},
        {M::Cowboy2, {Cut::Coat, {0.5f, 0.32f, 0.18f}, {0.5f, 0.32f, 0.18f}, kGold}},
        {M::Cowboy3, {Cut::Shirt, {0.3f, 0.45f, 0.7f}, {0.3f, 0.45f, 0.7f}, {0.4f, 0.25f, 0.1f}}},
        {M::North1, {Cut::Coat, {0.85f, 0.15f, 0.15f}, {0.85f, 0.15f, 0.15f}, kWhite}},
        {M::North2, {Cut::Coat, {0.2f, 0.35f, 0.8f}, {0.2f, 0.35f, 0.8f}, kWhite}},
        {M::North3, {Cut::Coat, {0.92f, 0.92f, 0.88f}, {0.92f, 0.92f, 0.88f}, {0.5f, 0.4f, 0.3f}}},
        {M::Asia1, {Cut::Coat, {0.8f, 0.12f, 0.12f}, {0.8f, 0.12f, 0.12f}, kGold}},
        {M::Boss5, {Cut::Armour, kGold, kGold, {0.6f, 0.1f, 0.5f}}},
        {M::Punk1, {Cut::Shirt, {0.1f, 0.1f, 0.12f}, {0.1f, 0.1f, 0.12f}, {0.75f, 0.75f, 0.8f}}},
        {M::Punk2, {Cut::Shirt, {0.75f, 0.1f, 0.15f}, kDark, kDark}},
        {M::JackLantern, {Cut::Shirt, {1.0f, 0.5f, 0.05f}, kDark, {0.2f, 0.55f, 0.15f}}},
        {M::Drakula, {Cut::Coat, kDark, kDark, {0.75f, 0.05f, 0.1f}}},
        {M::Zombie, {Cut::Shirt, {0.45f, 0.5f, 0.42f}, {0.5f, 0.65f, 0.45f}, {0.35f, 0.25f, 0.2f}}},
        {M::Pennywise, {Cut::Coat, kWhite, kWhite, {0.9f, 0.1f, 0.1f}}},
    };
    return rows;
}

using F = FemaleCustomerClothesType;
// Uses kSkin in the sleeve column for outfits with bare arms: the sleeve piece is still built,
// only in the colour of skin.
const std::vector<ClothesRow<F>>& FemaleClothes() {
    static const std::vector<ClothesRow<F>> rows = {
        {F::Clothes1, {Cut::Dress, {0.95f, 0.45f, 0.4f}, kSkin, kWhite}},
        {F::Clothes2, {Cut::Dress, {0.15f, 0.65f, 0.65f}, {0.15f, 0.65f, 0.65f}, kWhite}},
        {F::Clothes3, {Cut::Dress, {0.7f, 0.55f, 0.9f}, kSkin, {0.45f, 0.3f, 0.6f}}},
        {F::Clothes4, {Cut::Shirt, {0.9f, 0.7f, 0.2f}, {0.9f, 0.7f, 0.2f}, kDark}},
        {F::Clothes5, {Cut::Dress, {0.55f, 0.9f, 0.7f}, kSkin, kWhite}},
        {F::Clothes6, {Cut::Coat, {0.15f, 0.2f, 0.45f}, {0.15f, 0.2f, 0.45f}, kWhite}},
        {F::Clothes7, {Cut::Dress, {0.9f, 0.35f, 0.55f}, {0.9f, 0.35f, 0.55f}, kGold}},
        {F::Sweet2, {Cut::Dress, {1.0f, 0.65f, 0.8f}, kWhite, kWhite}},
        {F::Sweet3, {Cut::Dress, {0.6f, 0.9f, 0.8f}, {1.0f, 0.65f, 0.8f}, kWhite}},
        {F::Tropical2, {Cut::Dress, {1.0f, 0.85f, 0.2f}, kSkin, {0.2f, 0.7f, 0.3f}}},
        {F::Tropical3, {Cut::Dress, {0.2f, 0.7f, 0.35f}, kSkin, {1.0f, 0.4f, 0.5f}}},
        {F::Tropical4, {Cut::Dress, {1.0f, 0.5f, 0.4f}, kSkin, {0.2f, 0.6f, 0.9f}}},
        {F::Asian1, {Cut::Coat, {0.85f, 0.15f, 0.2f}, {0.85f, 0.15f, 0.2f}, kGold}},
        {F::Asian2, {Cut::Coat, {0.2f, 0.35f, 0.75f}, {0.2f, 0.35f, 0.75f}, {0.95f, 0.85f, 0.9f}}},
        {F::Punk, {Cut::Shirt, {0.12f, 0.1f, 0.15f}, {0.55f, 0.2f, 0.7f}, {0.55f, 0.2f, 0.7f}}},
    };
    return rows;
}

template <class Builder, class T>
void RegisterClothes(const std::string& kind, const std::vector<ClothesRow<T>>& rows) {
    // Each outfit gives two templates, the body in the customer's frame and the sleeve in the
    // arm's. The look is copied into both functions, so they do not depend on the row once
    // registered. ClothesInfos below must use the same "/Body" and "/Sleeve" endings.
    for (const auto& row : rows) {
        const std::string member = EnumToString(row.type);
        const ClothesLook look = row.look;
        RegisterPart(PartPath(kind, member + "/Body"), [look] { return Body(look); }, Vector3(0.0f));
        RegisterPart(PartPath(kind, member + "/Sleeve"), [look] { return Sleeve(look); }, Vector3(0.0f));
    }
}

// Mirrors RegisterClothes: it walks the same table and loads what that function registered. Info
// is named by the caller, as the two builders have a ClothesInfo type each, while T follows from
// the rows.
template <class Info, class T>
std::vector<Info> ClothesInfos(const std::string& kind, const std::vector<ClothesRow<T>>& rows) {
    std::vector<Info> infos;
    for (const auto& row : rows) {
        const std::string member = EnumToString(row.type);
        Info info;
        info.clothesType = row.type;
        info.bodyPartData = Data(PartPath(kind, member + "/Body"), true);
        info.leftForearmPartData = Data(PartPath(kind, member + "/Sleeve"), true);
        // Both arms share one template, so the sleeve is loaded once per outfit.
        info.rightForearmPartData = info.leftForearmPartData;
        infos.push_back(info);
    }
    return infos;
}

// --- Head parts: hair, hats, heads, noses, mustaches, earrings. In the
// head's frame: the neck top at the origin, the face towards -z.

const float kCrown = 11.5f;

// A cap over the skull, with an optional block of hair down the back. The block's upper edge stays
// at kCrown - 2.5 = 9 for every length, because its centre drops by half of back: with back 9 the
// centre is at 4.5 and the hair reaches from 9 down to 0, the top of the neck. With 0 there is no
// block, which suits short hair and buns.
std::vector<Piece> Hair(const Color& c, float back = 0.0f) {
    std::vector<Piece> p = {{Ball({5.9f, 3.6f, 6.0f}), c, {0, kCrown - 2.2f, 0.4f}}};
    if (back > 0.0f) p.push_back({Block({10.5f, back, 3.0f}), c, {0, kCrown - 2.5f - back * 0.5f, 3.6f}});
    return p;
}

// The heights depend on each other: the cap's top is at 11.5 - 1.8 + 4.6 = 14.3, and the bobble's
// centre at 11.5 + 2.9 = 14.4 rests on it. A taller cap would swallow the bobble unless it is
// raised too.
std::vector<Piece> Beanie(const Color& c, const Color& band) {
    return {{Ball({6.1f, 4.6f, 6.1f}), c, {0, kCrown - 1.8f, 0.2f}},
            {Disc(6.2f, 1.6f), band, {0, kCrown - 3.6f, 0.2f}},
            {Ball({1.4f, 1.4f, 1.4f}), band, {0, kCrown + 2.9f, 0.2f}}};
}

// Serves most brimmed hats by its sizes alone. The band is 2% wider than the crown, as at equal
// radius the two surfaces would coincide and the band would flicker or vanish. A brim hardly wider
// than the crown, such as 5.8 against 5.6, gives a hat that looks brimless.
std::vector<Piece> Hat(const Color& c, const Color& band, float crownRadius, float crownHeight, float brim) {
    const float base = kCrown - 1.5f;
    return {{Disc(crownRadius, crownHeight), c, {0, base, 0}},
            {Disc(brim, 0.6f), c, {0, base, 0}},
            {Disc(crownRadius * 1.02f, 1.2f), band, {0, base + 0.6f, 0}}};
}

std::vector<Piece> Pointed(const Color& c, const Color& tip, float height) {
    return {{Cone(5.8f, height), c, {0, kCrown - 2.5f, 0}, {-12, 0, 0}},
            {Disc(6.0f, 1.6f), tip, {0, kCrown - 3.2f, 0}},
            {Ball({1.5f, 1.5f, 1.5f}), tip, {0, kCrown - 2.5f + height * 0.95f, 2.0f}}};
}

// The fin is outlined in x and y and then turned 90 degrees about y, so its 11 units of length run
// front to back and its thickness of 1.6 goes across the head. The first colour is the fin's, the
// second that of the flat cap below. Like the other outlines here, the points go round the edge
// counter-clockwise; keep them in that order.
std::vector<Piece> Mohawk(const Color& c, const Color& hair) {
    const std::vector<Vector2> fin = {{-5.5f, 0}, {5.5f, 0}, {4.0f, 4.0f}, {1.0f, 6.5f}, {-2.5f, 5.5f}, {-5.0f, 3.0f}};
    return {{Plate(fin, 1.6f), c, {0, kCrown - 1.0f, 0}, {0, 90, 0}}, {Ball({5.6f, 2.2f, 5.8f}), hair, {0, kCrown - 2.6f, 0.4f}}};
}

std::vector<Piece> Crown(const Color& c, const Color& gem) {
    std::vector<Piece> p = {{Disc(5.6f, 2.6f), c, {0, kCrown - 1.0f, 0}}};
    for (int i = 0; i < 5; ++i) {
        // Five spikes stand 72 degrees apart on a circle of radius 5. The first, at angle 0, is at
        // +z, the back of the head. The third and fourth, at 144 and 216 degrees, flank the front
        // at about z = -4, which leaves the gap in the middle of the brow for the gem.
        const float a = glm::radians(72.0f * i);
        p.push_back({Cone(1.2f, 2.6f), c, {5.0f * std::sin(a), kCrown + 1.6f, 5.0f * std::cos(a)}});
    }
    // The gem's centre lies on the ring's edge, radius 5.6 on the -z side, so half of it shows in
    // front.
    p.push_back({Ball({1.0f, 1.0f, 1.0f}), gem, {0, kCrown + 0.4f, -5.6f}});
    return p;
}

// Takes the hair by value and hands it back longer, so calls can be nested, as in
// WithFlower(WithBun(Hair(black), black, 2.6f), ...). The size is a radius, and the bun's colour
// is given apart from the hair's.
std::vector<Piece> WithBun(std::vector<Piece> hair, const Color& c, float size) {
    hair.push_back({Ball({size, size, size}), c, {0, kCrown + 1.6f, 1.5f}});
    return hair;
}

std::vector<Piece> WithFlower(std::vector<Piece> hair, const Color& c) {
    hair.push_back({Ball({1.6f, 1.6f, 0.8f}), c, {4.2f, kCrown - 1.0f, -3.2f}});
    // The yellow heart is set 0.7 further to the front than the petals. They reach z = -4.0 and
    // the heart -4.5, so it stays visible; at the petals' own depth it would be buried inside
    // them.
    hair.push_back({Ball({0.6f, 0.6f, 0.6f}), kGold, {4.2f, kCrown - 1.0f, -3.9f}});
    return hair;
}

std::vector<Piece> Dreads(const Color& c, const Color& band) {
    std::vector<Piece> p = Beanie(band, band);
    for (int i = 0; i < 7; ++i) {
        const float a = glm::radians(90.0f + 30.0f * i);
        p.push_back({HangingRod(0.9f, 8.0f), c, {5.5f * std::cos(a), kCrown - 3.5f, 5.5f * std::sin(a) * 0.9f + 1.0f}});
    }
    return p;
}

// Holds a function instead of finished pieces, so listing the hairstyles for the builders costs no
// shapes: HeadPartInfos reads only the types, and RegisterCustomerParts hands the functions on.
template <class T>
struct HeadRow {
    T type;
    std::function<std::vector<Piece>()> pieces;
};

using MH = MaleCustomerHairstyleType;
// Returns a new table on every call, unlike the clothes. The functions capture by value because
// the colours named here are locals, gone by the time a template is built.
std::vector<HeadRow<MH>> MaleHair() {
    const Color brown(0.4f, 0.25f, 0.12f), black(0.1f, 0.08f, 0.08f), straw(0.9f, 0.8f, 0.45f), red(0.8f, 0.1f, 0.1f);
    return {
        {MH::Benie, [=] { return Beanie({0.2f, 0.45f, 0.8f}, kWhite); }},
        {MH::Bandana, [=] {
             auto p = Hair(red);
             p.push_back({Ball({1.5f, 1.2f, 1.2f}), red, {0, kCrown - 3.0f, 6.0f}});
             return p;
         }},
        {MH::Beret, [=] { return std::vector<Piece>{{Ball({6.8f, 1.8f, 6.8f}), {0.75f, 0.1f, 0.2f}, {1.2f, kCrown, 0}, {0, 0, 12}}}; }},
        {MH::Pirate, [=] { return Hat(black, kWhite, 5.2f, 4.0f, 9.5f); }},
        {MH::Tophat, [=] { return Hat(black, red, 4.6f, 9.0f, 7.4f); }},
        {MH::PirateTriangle, [=] {
             const std::vector<Vector2> tri = {{-8.0f, 0}, {8.0f, 0}, {0, 6.0f}};
             return std::vector<Piece>{{Plate(tri, 8.0f), black, {0, kCrown - 1.5f, 0}}, {Ball({1.2f, 1.2f, 0.4f}), kWhite, {0, kCrown + 1.5f, -4.2f}}};
         }},
        {MH::PirateDreadlocks, [=] { return Dreads(black, red); }},
        {MH::TropicalHat, [=] { return Hat(straw, {0.2f, 0.6f, 0.3f}, 5.0f, 3.0f, 10.0f); }},
        {MH::Boss1, [=] { return Crown({0.2f, 0.2f, 0.22f}, red); }},
        {MH::Boss2, [=] { return Hat(kWhite, kGold, 5.6f, 8.0f, 5.8f); }},
        {MH::Boss3, [=] { return Crown({0.55f, 0.2f, 0.7f}, kGold); }},
        {MH::Boss4, [=] { return Crown({0.15f, 0.45f, 0.2f}, kGold); }},
        {MH::WinterHat, [=] {
             // The flaps are 5 high round y = 6.5, so they hang from 9 down to 4 at both sides.
             // Their upper ends tuck under the cap, which leaves no gap at the band.
             auto p = Beanie({0.85f, 0.2f, 0.2f}, kWhite);
             p.push_back({Block({1.6f, 5.0f, 2.5f}), kWhite, {5.8f, kCrown - 5.0f, 0}});
             p.push_back({Block({1.6f, 5.0f, 2.5f}), kWhite, {-5.8f, kCrown - 5.0f, 0}});
             return p;
         }},
        {MH::WinterBeanie, [=] { return Beanie({0.3f, 0.7f, 0.45f}, {0.95f, 0.85f, 0.3f}); }},
        {MH::SantaHat, [=] { return Pointed({0.85f, 0.1f, 0.1f}, kWhite, 10.0f); }},
        {MH::Sombrerro, [=] { return Hat(straw, red, 4.2f, 6.0f, 14.0f); }},
        {MH::BowlerHat, [=] {
             return std::vector<Piece>{{Ball({5.4f, 4.2f, 5.4f}), black, {0, kCrown - 0.5f, 0}}, {Disc(7.5f, 0.6f), black, {0, kCrown - 2.0f, 0}}};
         }},
        {MH::CowboyHat, [=] { return Hat({0.65f, 0.42f, 0.22f}, {0.3f, 0.18f, 0.1f}, 5.0f, 4.5f, 10.5f); }},
        {MH::AsianHair, [=] { return WithBun(Hair(black), black, 2.2f); }},
        {MH::Boss5, [=] { return Crown(kGold, {0.2f, 0.4f, 0.95f}); }},
        {MH::Punk1, [=] { return Mohawk({0.3f, 0.85f, 0.3f}, black); }},
        {MH::Punk2, [=] {
             std::vector<Piece> p = Hair(black);
             // Five spikes in a row from ear to ear, at x = -4.4, -2.2, 0, 2.2 and 4.4, where the
             // mohawk runs front to back.
             for (int i = -2; i <= 2; ++i) p.push_back({Cone(1.4f, 5.0f), {0.95f, 0.3f, 0.6f}, {i * 2.2f, kCrown, 0}});
             return p;
         }},
        {MH::Dracula, [=] { return Hair(black, 3.0f); }},
        {MH::ClownHair, [=] {
             // Only the two tufts at the sides are built, so the top of the head stays bare.
             return std::vector<Piece>{{Ball({3.6f, 3.6f, 3.6f}), {1.0f, 0.45f, 0.05f}, {6.2f, kCrown - 3.5f, 0.5f}},
                                       {Ball({3.6f, 3.6f, 3.6f}), {1.0f, 0.45f, 0.05f}, {-6.2f, kCrown - 3.5f, 0.5f}}};
         }},
    };
}

using FH = FemaleCustomerHairstyleType;
std::vector<HeadRow<FH>> FemaleHair() {
    const Color blond(0.95f, 0.8f, 0.4f), auburn(0.6f, 0.25f, 0.12f), black(0.1f, 0.08f, 0.08f), pink(1.0f, 0.6f, 0.75f);
    return {
        {FH::LongHair, [=] { return Hair(blond, 9.0f); }},
        {FH::Benie, [=] {
             auto p = Beanie({0.85f, 0.4f, 0.6f}, kWhite);
             // The hair below the hat is its own block, from y = 7 down to 1 behind the head.
             // Going through Hair would also add a cap of hair, which would compete with the hat
             // for the same space.
             p.push_back({Block({10.5f, 6.0f, 3.0f}), auburn, {0, kCrown - 7.5f, 3.6f}});
             return p;
         }},
        {FH::Bun, [=] { return WithBun(Hair(auburn), auburn, 2.8f); }},
        {FH::HairWithBowtie, [=] {
             auto p = Hair({0.35f, 0.2f, 0.1f}, 6.0f);
             // The outline narrows to 0.3 above and below the middle against 1.5 at the ends,
             // which gives the knot between the two loops. The piece is then tilted by 20 degrees.
             const std::vector<Vector2> bow = {{-3.0f, -1.5f}, {0, -0.3f}, {3.0f, -1.5f}, {3.0f, 1.5f}, {0, 0.3f}, {-3.0f, 1.5f}};
             p.push_back({Plate(bow, 1.0f), {0.9f, 0.15f, 0.3f}, {3.0f, kCrown, -2.0f}, {0, 0, 20}});
             return p;
         }},
        {FH::SweetHat, [=] {
             return std::vector<Piece>{{Disc(5.4f, 3.0f), pink, {0, kCrown - 1.5f, 0}},
                                       {Ball({5.0f, 3.2f, 5.0f}), kWhite, {0, kCrown + 1.6f, 0}},
                                       {Ball({1.3f, 1.3f, 1.3f}), {0.85f, 0.05f, 0.15f}, {0, kCrown + 5.0f, 0}}};
         }},
        {FH::TropicalGrassHat, [=] { return Hat({0.75f, 0.8f, 0.35f}, {0.95f, 0.4f, 0.5f}, 5.0f, 3.2f, 9.5f); }},
        {FH::TropicalFlowerBun, [=] { return WithFlower(WithBun(Hair(black), black, 2.6f), {1.0f, 0.4f, 0.55f}); }},
        {FH::TropicalFlowerLong, [=] { return WithFlower(Hair(auburn, 9.0f), {1.0f, 0.85f, 0.2f}); }},
        {FH::AsianHair, [=] {
             auto p = WithBun(Hair(black), black, 2.6f);
             // The stick has the same centre as the bun. It is 9 long and the bun 5.2 across, so
             // 1.9 shows at each end whatever the tilt.
             p.push_back({Block({9.0f, 0.5f, 0.5f}), {0.8f, 0.15f, 0.15f}, {0, kCrown + 1.6f, 1.5f}, {0, 0, 20}});
             return p;
         }},
        {FH::AsianHair2, [=] { return Hair(black, 5.0f); }},
        {FH::Punk, [=] { return Mohawk({0.6f, 0.2f, 0.85f}, {0.3f, 0.1f, 0.4f}); }},
    };
}

using HT = MaleCustomerHeadType;
// A head shape: skin unless the head has its own colour.
struct HeadShape {
    HT type;
    Vector3 radii;
    bool box;
    bool ownColour;
    Color colour;
};

const std::vector<HeadShape>& HeadShapes() {
    static const std::vector<HeadShape> rows = {
        {HT::Head1, {5.6f, 6.0f, 5.6f}, false, false, kSkin},
        {HT::Head2, {5.0f, 7.0f, 5.2f}, false, false, kSkin},
        {HT::Head3, {6.6f, 5.4f, 6.0f}, false, false, kSkin},
        {HT::Head4, {5.4f, 5.8f, 5.2f}, true, false, kSkin},
        {HT::AsiaBossHead, {6.0f, 6.2f, 5.8f}, false, false, kSkin},
        {HT::ZombieHead, {5.6f, 6.2f, 5.6f}, false, true, {0.55f, 0.75f, 0.45f}},
        {HT::Pennywise, {5.8f, 6.4f, 5.6f}, false, true, {0.98f, 0.98f, 0.98f}},
        {HT::JackLantern, {7.0f, 6.2f, 6.8f}, false, true, {1.0f, 0.5f, 0.05f}},
        {HT::VampireHead, {5.2f, 6.6f, 5.2f}, false, true, {0.85f, 0.85f, 0.92f}},
    };
    return rows;
}

// Builds the bare shape first, then the extras tied to single heads. The extras are measured from
// kFaceY or from the radii, so changing a row's radii moves only those that are derived from them,
// such as the pumpkin's stem.
std::vector<Piece> HeadPieces(const HeadShape& shape) {
    const Vector3 centre(0, kFaceY, 0);
    std::vector<Piece> p;
    if (shape.box)
        p.push_back({Block(shape.radii * 2.0f), shape.colour, centre});
    else
        p.push_back({Ball(shape.radii), shape.colour, centre});
    if (shape.type == HT::JackLantern) {
        p.push_back({Disc(0.8f, 2.5f), {0.3f, 0.5f, 0.15f}, {0, kFaceY + shape.radii.y - 0.5f, 0}});
        // A rib down the middle of the pumpkin: narrower than the shell, but 2% deeper, so it
        // pushes through at the front and back. With z radius 6.8 it reaches 6.94 and stands out
        // by about 0.14. At the shell's own depth it would not show.
        p.push_back({Ball({shape.radii.x * 0.6f, shape.radii.y * 0.98f, shape.radii.z * 1.02f}), {0.95f, 0.45f, 0.05f}, centre});
    }
    if (shape.type == HT::AsiaBossHead) p.push_back({Ball({1.8f, 1.8f, 1.8f}), {0.1f, 0.08f, 0.08f}, {0, kFaceY + 7.2f, 0}});
    if (shape.type == HT::Pennywise) {
        p.push_back({Ball({1.2f, 1.2f, 1.2f}), {0.9f, 0.05f, 0.05f}, {0, kFaceY - 0.5f, kFaceZ - 0.6f}});
        p.push_back({Disc(6.5f, 1.2f), {0.9f, 0.1f, 0.1f}, {0, 0.0f, 0}});
    }
    return p;
}

// Named by text instead of an enum value, since noses and mustaches go to different enums but
// share this struct. The name is both the end of the path and what SmallPartInfos parses into the
// enum, so it must match the enum member's spelling. The skin flag is the reverse of Data's
// keepsColour.
struct SmallPart {
    std::string member;
    std::vector<Piece> pieces;
    bool skin;
};

std::vector<SmallPart> Noses() {
    // The face looks towards -z, so taking 0.5 off kFaceZ moves the nose outwards, clear of the
    // head's surface. The same holds for the mustaches.
    const Vector3 at(0, kFaceY - 0.8f, kFaceZ - 0.5f);
    return {{"Nose", {{Ball({0.9f, 0.9f, 1.0f}), kSkin, at}}, true},
            {"WideNose", {{Ball({1.6f, 1.0f, 1.0f}), kSkin, at}}, true},
            {"Vampire", {{Cone(0.8f, 2.4f), {0.85f, 0.85f, 0.92f}, at, {-100, 0, 0}}}, false},
            {"ZombieNose", {{Ball({0.7f, 0.6f, 0.7f}), {0.4f, 0.6f, 0.35f}, at}}, false}};
}

std::vector<SmallPart> Mustaches() {
    const Vector3 at(0, kFaceY - 2.2f, kFaceZ - 0.3f);
    const std::vector<Vector2> bar = {{-2.8f, -0.5f}, {0, 0.2f}, {2.8f, -0.5f}, {2.4f, 0.6f}, {0, 0.9f}, {-2.4f, 0.6f}};
    const std::vector<Vector2> curl = {{-4.5f, 0.6f}, {-3.6f, -0.6f}, {0, 0.0f}, {3.6f, -0.6f}, {4.5f, 0.6f},
                                       {3.5f, 0.3f}, {2.0f, 1.2f}, {0, 1.0f}, {-2.0f, 1.2f}, {-3.5f, 0.3f}};
    return {{"Mustache1", {{Plate(bar, 0.8f), {0.4f, 0.25f, 0.12f}, at}}, false},
            {"Boss2", {{Plate(curl, 1.0f), {0.1f, 0.08f, 0.08f}, at}}, false}};
}

// --- Faces: eyebrows, eyes and mouth per emotion, in the face's frame.

struct FaceLook {
    CustomerEmotionType type;
    float browTilt, browLift, eyeHeight, smile, mouthWidth;
    bool roundMouth;
};

// Lift and eye height have to be tuned together, or the brows sink into the eyes. Surprised has
// eyes up to 0.6 + 1.4 = 2.0 and brows at 2.2 + 0.9 = 3.1; Angry has 1.4 and 1.8, the closest
// pair.
const FaceLook kFaces[] = {
    {CustomerEmotionType::Default, 0.0f, 0.0f, 1.1f, 0.25f, 2.6f, false},
    {CustomerEmotionType::Happy, -8.0f, 0.3f, 0.7f, 0.9f, 3.2f, false},
    {CustomerEmotionType::Sad, 18.0f, 0.0f, 0.9f, -0.7f, 2.6f, false},
    {CustomerEmotionType::Surprised, -5.0f, 0.9f, 1.4f, 0.0f, 1.4f, true},
    {CustomerEmotionType::Angry, -22.0f, -0.4f, 0.8f, -0.4f, 3.0f, false},
};

std::string FacePath(const FaceLook& face, const char* piece) {
    return PartPath("Face", EnumToString(face.type) + "/" + piece);
}

// Gives each emotion three templates, so brows, eyes and mouth can be set separately. They share
// one frame centred on the face, x = 0 being the middle. The tilt has opposite signs on the two
// brows, which keeps the face symmetric.
void RegisterFace(const FaceLook& f) {
    const Color brow(0.25f, 0.15f, 0.08f), mouth(0.6f, 0.12f, 0.15f);
    RegisterPart(FacePath(f, "Eyebrows"), [f, brow] {
        return std::vector<Piece>{{Block({1.8f, 0.45f, 0.4f}), brow, {-1.9f, 2.2f + f.browLift, 0}, {0, 0, -f.browTilt}},
                                  {Block({1.8f, 0.45f, 0.4f}), brow, {1.9f, 2.2f + f.browLift, 0}, {0, 0, f.browTilt}}};
    }, Vector3(0.0f));
    RegisterPart(FacePath(f, "Eyes"), [f] {
        return std::vector<Piece>{{Ball({0.75f, f.eyeHeight, 0.4f}), kDark, {-1.9f, 0.6f, 0}},
                                  {Ball({0.75f, f.eyeHeight, 0.4f}), kDark, {1.9f, 0.6f, 0}}};
    }, Vector3(0.0f));
    RegisterPart(FacePath(f, "Mouth"), [f, mouth] {
        // Surprised, the one round mouth, has width 1.4 and so a horizontal radius of 0.7, taller
        // than wide with its vertical radius of 1.
        if (f.roundMouth) return std::vector<Piece>{{Ball({f.mouthWidth * 0.5f, 1.0f, 0.3f}), mouth, {0, -2.6f, 0}}};
        return std::vector<Piece>{{Arc(f.mouthWidth, 0.5f, f.smile), mouth, {0, -2.4f, 0}}};
    }, Vector3(0.0f));
}

// --- Body pieces every customer wears.

void RegisterCommonParts() {
    RegisterPart(PartPath("Body", "Neck"), [] { return std::vector<Piece>{{Disc(2.2f, 3.0f), kSkin, {0, kNeck - 2.0f, 0}}}; },
                 Vector3(0.0f));
    RegisterPart(PartPath("Body", "Legs"), [] {
        const Color trousers(0.25f, 0.27f, 0.35f), shoes(0.2f, 0.12f, 0.08f);
        // The legs hang from the hip with length kHip - 1, so they end 1 above the ground, inside
        // the shoes. Those are 1.6 high round y = 0.8 and stand exactly on y = 0. They are moved
        // 0.8 to the front, as toes stick out further than heels.
        return std::vector<Piece>{{HangingRod(2.3f, kHip - 1.0f), trousers, {-2.7f, kHip, 0}},
                                  {HangingRod(2.3f, kHip - 1.0f), trousers, {2.7f, kHip, 0}},
                                  {Block({3.2f, 1.6f, 5.0f}), shoes, {-2.7f, 0.8f, -0.8f}},
                                  {Block({3.2f, 1.6f, 5.0f}), shoes, {2.7f, 0.8f, -0.8f}}};
    }, Vector3(0.0f));
    RegisterPart(PartPath("Body", "Hand"), [] { return std::vector<Piece>{{Ball({1.9f, 1.9f, 1.9f}), kSkin, {0, 0, 0}}}; },
                 Vector3(0.0f));
    RegisterPart(PartPath("Head", "Ears"), [] {
        return std::vector<Piece>{{Ball({0.8f, 1.4f, 1.0f}), kSkin, {-5.5f, kFaceY, 0.2f}},
                                  {Ball({0.8f, 1.4f, 1.0f}), kSkin, {5.5f, kFaceY, 0.2f}}};
    }, Vector3(0.0f));
    RegisterPart(PartPath("Head", "FemaleHead"), [] {
        return std::vector<Piece>{{Ball({5.3f, 5.9f, 5.3f}), kSkin, {0, kFaceY, 0}}};
    }, Vector3(0.0f));
    RegisterPart(PartPath("Earrings", "Earrings"), [] {
        return std::vector<Piece>{{Ball({0.7f, 0.7f, 0.7f}), kGold, {-5.4f, kFaceY - 2.2f, 0.2f}},
                                  {Ball({0.7f, 0.7f, 0.7f}), kGold, {5.4f, kFaceY - 2.2f, 0.2f}}};
    }, Vector3(0.0f));
}

// What both builders share. These are assignments, so earlier contents are replaced. Neck and
// hands are skin and give up their template colour; the legs keep theirs.
void FillCommon(BaseCustomerBuilder& builder) {
    builder.defaultPartDatas = {Data(PartPath("Body", "Neck"), false)};
    builder.legsPartDatas = {Data(PartPath("Body", "Legs"), true)};
    builder.leftHandPartData = Data(PartPath("Body", "Hand"), false);
    builder.rightHandPartData = builder.leftHandPartData;
    builder.emotionDatas = CustomerEmotionDatas();
}

// Each type gets a list with a single part, since a whole hairstyle or hat is one template made of
// several pieces. The colour is kept for all of them.
template <class T>
std::vector<BaseCustomerBuilder::PartInfo<T>> HeadPartInfos(const std::string& kind, const std::vector<HeadRow<T>>& rows) {
    std::vector<BaseCustomerBuilder::PartInfo<T>> infos;
    for (const auto& row : rows) infos.push_back({row.type, {Data(PartPath(kind, EnumToString(row.type)), true)}});
    return infos;
}

template <class T>
std::vector<BaseCustomerBuilder::PartInfo<T>> SmallPartInfos(const std::string& kind, const std::vector<SmallPart>& rows) {
    std::vector<BaseCustomerBuilder::PartInfo<T>> infos;
    for (const auto& row : rows) {
        T type{};
        // A name that the enum does not know is left out instead of being listed under the default
        // value of type. The part is registered all the same, but no builder can pick it.
        if (!TryParseEnum(row.member, type)) continue;
        infos.push_back({type, {Data(PartPath(kind, row.member), !row.skin)}});
    }
    return infos;
}

}  // namespace

// Walks the same kFaces rows as RegisterFace and loads the three parts of each, with their colours
// kept.
std::vector<BaseCustomerBuilder::CustomerEmotionData> CustomerEmotionDatas() {
    std::vector<BaseCustomerBuilder::CustomerEmotionData> datas;
    for (const FaceLook& f : kFaces) {
        BaseCustomerBuilder::CustomerEmotionData data;
        data.type = f.type;
        data.eyebrowsPartData = Data(FacePath(f, "Eyebrows"), true);
        data.eyesPartData = Data(FacePath(f, "Eyes"), true);
        data.mouthPartData = Data(FacePath(f, "Mouth"), true);
        // All emotions share this one template, which is not registered here. The text must stay
        // equal to kCustomerEmotionPath in customer_art.h.
        data.emotionTemplate = engine::Assets::Load<CustomerEmotion>("Customers/Emotion");
        datas.push_back(data);
    }
    return datas;
}

// The kinds given here, such as "MaleHair" or "Nose", are repeated in the two Fill functions and
// must agree with them. The hair tables are temporaries that live only for their loop, which is
// enough because RegisterPart takes its own copy of each row's function.
void RegisterCustomerParts() {
    RegisterCommonParts();
    RegisterClothes<MaleCustomerBuilder>("MaleClothes", MaleClothes());
    RegisterClothes<FemaleCustomerBuilder>("FemaleClothes", FemaleClothes());
    for (auto& row : MaleHair()) RegisterPart(PartPath("MaleHair", EnumToString(row.type)), row.pieces, Vector3(0.0f));
    for (auto& row : FemaleHair())
        RegisterPart(PartPath("FemaleHair", EnumToString(row.type)), row.pieces, Vector3(0.0f));
    for (const HeadShape& shape : HeadShapes())
        RegisterPart(PartPath("MaleHead", EnumToString(shape.type)), [shape] { return HeadPieces(shape); }, Vector3(0.0f));
    for (const SmallPart& nose : Noses())
        RegisterPart(PartPath("Nose", nose.member), [pieces = nose.pieces] { return pieces; }, Vector3(0.0f));
    for (const SmallPart& m : Mustaches())
        RegisterPart(PartPath("Mustache", m.member), [pieces = m.pieces] { return pieces; }, Vector3(0.0f));
    for (const FaceLook& face : kFaces) RegisterFace(face);
}

void FillMaleBuilder(MaleCustomerBuilder& builder) {
    FillCommon(builder);
    // Only the ears are fixed for men: the head itself is a choice and comes from headInfos below.
    builder.headPartDatas = {Data(PartPath("Head", "Ears"), false)};
    builder.clothesInfos = ClothesInfos<MaleCustomerBuilder::ClothesInfo>("MaleClothes", MaleClothes());
    builder.hairstyleInfos = HeadPartInfos("MaleHair", MaleHair());
    builder.noseInfos = SmallPartInfos<MaleCustomerNoseType>("Nose", Noses());
    // The "Empty" mustache is authored with no parts.
    builder.mustacheInfos = SmallPartInfos<MaleCustomerMustacheType>("Mustache", Mustaches());
    // Has to follow the assignment above, which replaces the whole list. With its empty list of
    // parts this type can be chosen like the others and adds nothing to the face.
    builder.mustacheInfos.push_back({MaleCustomerMustacheType::Empty, {}});
    // Heads are appended, where the other lists are assigned, so the builder should arrive with
    // headInfos empty. The colour is kept only for heads that have their own, such as the
    // zombie's; the others are skin.
    for (const HeadShape& shape : HeadShapes())
        builder.headInfos.push_back({shape.type, {Data(PartPath("MaleHead", EnumToString(shape.type)), shape.ownColour)}});
}

void FillFemaleBuilder(FemaleCustomerBuilder& builder) {
    FillCommon(builder);
    // Women have one head shape, so it is a fixed part beside the ears and there is no list of
    // heads to choose from.
    builder.headPartDatas = {Data(PartPath("Head", "FemaleHead"), false), Data(PartPath("Head", "Ears"), false)};
    builder.clothesInfos = ClothesInfos<FemaleCustomerBuilder::ClothesInfo>("FemaleClothes", FemaleClothes());
    builder.hairstyleInfos = HeadPartInfos("FemaleHair", FemaleHair());
    builder.earringsInfos = {{FemaleCustomerEarringsType::Earrings, {Data(PartPath("Earrings", "Earrings"), true)}}};
}

}  // namespace kitchen::content
