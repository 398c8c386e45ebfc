// What a person sees at the counter once the game has booted: the first
// guest with its order bubble and ingredient icons, the line behind it and
// the player's cook in the shop's default skins.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "core/boot/game_links.h"
#include "engine/core/find_objects.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/game_boot.h"
#include "tests/window/window_fixture.h"
#include "world/customers/cook_controller.h"
#include "world/customers/customer_controller.h"

namespace kitchen {
namespace {

class CustomersWindowTest : public testing::PhoneWindowTest {
protected:
    static Vector2 Screen(const Vector3& world) {
        const Vector3 p = engine::Camera::GetMain()->WorldToScreenPoint(world);
        return Vector2(p.x, p.y);
    }
    // The screen rectangle a world-space interface rectangle covers.
    static Rect ScreenRect(const engine::RectTransform& rect) {
        std::array<Vector3, 4> corners;
        rect.GetWorldCorners(corners);
        Vector2 lo(1e9f), hi(-1e9f);
        for (const Vector3& c : corners) {
            const Vector2 s = Screen(c);
            lo = glm::min(lo, s);
            hi = glm::max(hi, s);
        }
        return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    // The lit colour's hue: the channels over the brightest one.
    static Color Hue(const Color& c) {
        const float top = std::max({c.r, c.g, c.b, 1e-3f});
        return Color(c.r / top, c.g / top, c.b / top, 1.0f);
    }
    // The first drawn renderer under the transform whose object's name starts so.
    static const engine::MeshRenderer* Drawn(const engine::Transform* t, const std::string& name) {
        for (auto* r : t->GetGameObject()->GetComponentsInChildren<engine::MeshRenderer>(false))
            if (r->GetGameObject()->GetName().rfind(name, 0) == 0) return r;
        return nullptr;
    }
    // The colour a part's main piece is drawn in: its material's, times its
    // vertices' when the part carries several colours.
    static Color PartColour(const engine::MeshRenderer* r) {
        Color c = r->GetSharedMaterial()->GetColor();
        if (auto* filter = r->GetGameObject()->GetComponent<engine::MeshFilter>())
            if (const engine::Mesh* mesh = filter->GetSharedMesh(); mesh && !mesh->GetColors().empty()) {
                const Color v = mesh->GetColors().front();
                c = Color(c.r * v.r, c.g * v.g, c.b * v.b, 1.0f);
            }
        return c;
    }
    bool Inside(const Vector2& p) const { return p.x > 2 && p.y > 2 && p.x < windowWidth - 2 && p.y < windowHeight - 2; }
};

TEST_F(CustomersWindowTest, TheGuestShowsItsOrderWithTheLineBehindAndTheDressedCookBeside) {
    InstallGameLinks();
    testing::BootGame();
    CustomerController* line = nullptr;
    Customer* guest = nullptr;
    for (int frame = 0; frame < 1200 && !guest; ++frame) {
        Frame();
        line = engine::FindObjectOfType<CustomerController>();
        Customer* current = line ? line->CurrentCustomer() : nullptr;
        if (current && current->CurrentCustomerState().Value() == Customer::CustomerState::Showed) guest = current;
    }
    ASSERT_NE(guest, nullptr) << "the first guest never showed its order";
    // The icons pop in and the camera settles over the counter.
    Frame(120);
    if (const char* dir = std::getenv("KITCHEN_SHOTS")) window->SaveScreenshot(std::string(dir) + "/counter.png");

    // The bubble: its white panel where the world-space canvas projects, with an
    // icon in each ingredient's colour.
    RecipeEmoji* bubble = guest->CurrentRecipeEmoji();
    ASSERT_NE(bubble, nullptr);
    auto* panel = bubble->GetTransform()->Find("Panel")->GetGameObject()->GetComponent<engine::RectTransform>();
    const Rect bubbleRect = ScreenRect(*panel);
    ASSERT_TRUE(Inside({bubbleRect.x, bubbleRect.y}) && Inside({bubbleRect.xMax(), bubbleRect.yMax()}))
        << "the bubble is on screen";
    EXPECT_GT(PixelsNear(bubbleRect, Color::White, 0.06f), bubbleRect.width * bubbleRect.height * 0.25f);
    ASSERT_FALSE(bubble->Ingredients().empty());
    for (const auto& icon : bubble->Ingredients()) {
        const Rect r = ScreenRect(*icon->GetGameObject()->GetComponent<engine::RectTransform>());
        const Vector2 centre(r.x + r.width * 0.35f, r.y + r.height * 0.35f);
        const Color drawn = At(centre);
        EXPECT_FALSE(testing::Near(drawn, Color::White, 0.05f))
            << EnumToString(icon->CurrentIngredientType()) << " icon drawn as " << testing::Describe(drawn);
    }

    // The guest and the next in line, each in its own clothes.
    const auto& queue = line->CustomersQueue();
    ASSERT_GE(queue.size(), 2u);
    for (size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const engine::MeshRenderer* body = Drawn(queue[k]->BodyPartsTransform(), "Body");
        ASSERT_NE(body, nullptr) << "clothes on the body";
        // The second stands to the right of the first, its right side in view.
        const Vector2 at = Screen(body->GetTransform()->GetPosition() + Vector3(k == 0 ? 0.0f : 4.5f, 3.0f, -6.0f));
        ASSERT_TRUE(Inside(at));
        EXPECT_TRUE(testing::Near(Hue(At(at)), Hue(PartColour(body)), 0.25f))
            << testing::Describe(At(at)) << " where the clothes are " << testing::Describe(PartColour(body));
    }

    // The cook: its white jacket and its face, with the toque above.
    Cook* cook = engine::FindObjectOfType<CookController>()->Cook();
    ASSERT_NE(cook, nullptr);
    const Vector2 jacket = Screen(cook->bodyPartsParent->GetPosition() + Vector3(0.0f, 20.0f, -5.0f));
    ASSERT_TRUE(Inside(jacket));
    const Color white = At(jacket);
    EXPECT_GT(std::min({white.r, white.g, white.b}), 0.6f) << testing::Describe(white);
    const Vector2 toque = Screen(cook->Head()->GetTransform()->GetPosition() + Vector3(0.0f, 17.0f, 0.0f));
    EXPECT_GT(std::min({At(toque).r, At(toque).g, At(toque).b}), 0.6f) << testing::Describe(At(toque));
    const Vector2 face = Screen(cook->Head()->GetTransform()->GetPosition() + Vector3(-3.0f, 4.0f, -5.0f));
    const Color skin = At(face);
    EXPECT_GT(skin.r, skin.b * 1.2f) << "skin, not the jacket: " << testing::Describe(skin);
}

}  // namespace
}  // namespace kitchen
