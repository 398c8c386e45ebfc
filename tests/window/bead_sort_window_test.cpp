// What a person sees at the bead sort: the chocolate box with its coloured
// sweets, the compartments tinted in the colour each wants with their
// percent labels, while the autoplayer's finger works the bottle.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "core/boot/game_links.h"
#include "core/level/level.h"
#include "core/restaurant/autoplayer.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/render/camera.h"
#include "stations/serving/bead_sort/bead_sort_level_stage.h"
#include "stations/serving/bead_sort/bead_sort_object.h"
#include "tests/support/game_boot.h"
#include "tests/window/window_fixture.h"

namespace kitchen {
namespace {

// The box of chocolates is the last order of a new player's seventh day.
constexpr int kChocoboxLevel = 26;

class BeadSortWindowTest : public testing::PhoneWindowTest {
protected:
    static Rect PixelsOf(const engine::RectTransform& rect, const engine::Camera& camera) {
        std::array<Vector3, 4> corners;
        rect.GetWorldCorners(corners);
        const Vector3 a = camera.WorldToScreenPoint(corners[0]), b = camera.WorldToScreenPoint(corners[2]);
        return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    Rect Around(const engine::Camera& camera, const Vector3& world, float half) const {
        const Vector3 p = camera.WorldToScreenPoint(world);
        return Rect{p.x - half, p.y - half, 2.0f * half, 2.0f * half};
    }
};

TEST_F(BeadSortWindowTest, TheBoxShowsColouredSweetsTintedCompartmentsAndTheirPercentLabels) {
    InstallGameLinks();
    StatisticsManager::Instance()->CurrentLevelNumber().SetValue(kChocoboxLevel);
    testing::BootGame();
    engine::Ref<BeadSortLevelStage> stage;
    const auto listener = Level::OnLevelStageStarted.Add([&stage](LevelStage* s) {
        if (auto* beadSort = dynamic_cast<BeadSortLevelStage*>(s)) stage = beadSort;
    });
    auto* player = engine::GameObject::Create("Autoplayer")->AddComponent<Autoplayer>();
    engine::DontDestroyOnLoad(player->GetGameObject());
    for (int frame = 0; frame < 60 * 120; ++frame) {
        engine::Engine::Step();
        if (stage && stage->CurrentStageState().Value() == BeadSortLevelStage::State::Prepared) break;
    }
    Level::OnLevelStageStarted.Remove(listener);
    ASSERT_TRUE(stage && stage->CurrentStageState().Value() == BeadSortLevelStage::State::Prepared)
        << "the bead sort never got its bottle";
    Frame(40);
    if (const char* shot = std::getenv("KITCHEN_SCREENSHOT")) window->SaveScreenshot(shot);
    engine::Camera* camera = engine::Camera::GetMain();
    ASSERT_NE(camera, nullptr);
    BeadSortContainersSet* board = stage->ContainersSet();

    // Each colour's sweets show in their colour where they lie.
    for (BeadSortContainer* container : board->ActiveContainers()) {
        int seen = 0;
        for (const auto& info : board->BeadSortObjects()) {
            BeadSortObject* bead = info->beadSortObject.Get();
            if (!bead || bead->ID() != container->ObjectsId()) continue;
            seen += PixelsNear(Around(*camera, bead->GetTransform()->GetPosition(), 3.0f), bead->Color().tintColor, 0.2f) > 0;
        }
        EXPECT_GT(seen, 0) << "sweets of colour " << container->ObjectsId();
    }
    // A destination's walls are tinted with its colour; the label over it
    // shows its percent in that colour on a light panel.
    for (BeadSortContainer* container : board->ActiveContainers()) {
        int tinted = 0;
        for (const auto& wall : container->meshRenderers)
            tinted += PixelsNear(Around(*camera, wall->GetTransform()->GetPosition(), 4.0f),
                                 container->CurrentColor().tintColor, 0.2f);
        EXPECT_GT(tinted, 8) << "the walls of the container of colour " << container->ObjectsId();
        BeadSortProgressBar* label = container->ProgressBar();
        const Rect text = PixelsOf(*engine::GetRectTransform(label->GetGameObject()), *camera);
        EXPECT_GT(text.width, 20.0f);
        EXPECT_GT(PixelsNear(text, Color(1.0f, 1.0f, 1.0f, 1.0f), 0.15f), text.width * text.height * 0.3f)
            << "the label's panel";
        EXPECT_GT(PixelsNear(text, container->CurrentColor().tintColor, 0.12f), 10)
            << "its percent in the container's colour: " << label->text->GetText();
    }
}

}  // namespace
}  // namespace kitchen
