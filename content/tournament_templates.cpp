/*
 * Registers the templates of the three league podiums and of the name tag over a cook. Each podium
 * path is bound to a builder holding its own league row, and BuildPodium turns that row into a
 * scene component, anchors, stage shapes and an overlay. A podium loads the name tag by path while
 * it is built, so the tag's template has to be registered by then.
 */
#include "content/tournament_templates.h"

#include "content/kitchen_art.h"
#include "content/timing_art.h"
#include "content/ui_art.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/text.h"
#include "engine/ui/image.h"
#include "world/tournament/tournament_hub_scene.h"

namespace kitchen::content {

namespace {

using engine::GameObject;
using engine::MeshShapes;
using engine::Vector2;
using engine::Vector3;

struct League {
    TournamentHubType type;
    HubType hubType;
    const char* key;
    const char* title;
    engine::Color color;
};

// Takes the pitch in degrees and turns it into radians for the quaternion; a positive pitch tips
// the forward z axis downward.
engine::Transform* Anchor(GameObject& root, const char* name, const Vector3& position, float pitch = 0.0f) {
    GameObject* go = GameObject::Create(name, root.GetTransform());
    go->GetTransform()->SetLocalPosition(position);
    go->GetTransform()->SetLocalRotation(engine::Quaternion(glm::radians(Vector3(pitch, 0.0f, 0.0f))));
    return go->GetTransform();
}

// The tag over a cook: its rank and name in white, read against the backdrop.
void BuildNameTag(GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(Vector2(420.0f, 70.0f));
    // The tag is laid out in canvas units and shrunk into the world: 420 by 70 becomes 21 by 3.5,
    // which fits within the spacing of 24 between cooks.
    root.GetTransform()->SetLocalScale(Vector3(0.05f));
    root.AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    auto* text = root.AddComponent<engine::Text>();
    text->SetFontSize(44.0f);
    text->SetColor(ui_palette::kLabelOnButton);
    text->raycastTarget = false;
}

void BuildPodium(GameObject& root, const League& league) {
    auto* scene = root.AddComponent<TournamentHubScene>();
    scene->hubType = league.hubType;
    scene->sceneKey = league.key;
    scene->tournamentHubType = league.type;
    scene->offsetBetweenCooks = kTournamentCookSpacing;
    scene->playerCookTransform = Anchor(root, "Cooks", Vector3(0.0f));
    // From 34 up and 140 in front of the row, a pitch of 6 degrees drops the line of sight by
    // about 15, so it meets the row about 19 above the floor.
    scene->cameraTransform = Anchor(root, "Camera", Vector3(0.0f, 34.0f, -140.0f), 6.0f);
    scene->nameTagTemplate = engine::Assets::Load<engine::Text>(kTournamentNameTagPath);
    scene->nameTagHeight = 56.0f;

    // A long stage, so the row of twenty reads as one podium.
    AddShape(root, "Floor", MeshShapes::Box(Vector3(900.0f, 4.0f, 240.0f)), palette::kFloor, Vector3(0.0f, -2.0f, -80.0f));
    // Spans y from -2 to 158, so its foot lies below the floor's top at 0 and leaves no gap.
    AddShape(root, "Backdrop", MeshShapes::Box(Vector3(900.0f, 160.0f, 4.0f)), league.color, Vector3(0.0f, 78.0f, 40.0f));
    // The stripe's front face is at z 37.55 and the backdrop's at 38; the small lead keeps the two
    // from flickering through each other.
    AddShape(root, "Stripe", MeshShapes::Box(Vector3(900.0f, 10.0f, 4.5f)), engine::Color(1.0f, 1.0f, 1.0f),
             Vector3(0.0f, 12.0f, 39.8f));
    // The player's place.
    AddShape(root, "Spotlight", MeshShapes::Box(Vector3(20.0f, 0.6f, 20.0f)), engine::Color(1.0f, 0.95f, 0.6f),
             Vector3(0.0f, 0.3f, 0.0f));

    GameObject* canvas = OverlayCanvas(root, "Overlay");
    // The close button gets its presses through this raycaster; OverlayCanvas adds none.
    canvas->AddComponent<engine::GraphicRaycaster>();
    engine::Image* header = AddPanel(*canvas, "League", {0.5f, 1.0f}, {0.0f, -220.0f}, {760.0f, 150.0f}, league.color);
    header->raycastTarget = false;
    AddLabel(*header->GetGameObject(), "Title", league.title, 72.0f, ui_palette::kLabelOnButton);
    engine::Image* line = AddPanel(*canvas, "Player", {0.5f, 1.0f}, {0.0f, -380.0f}, {760.0f, 110.0f});
    line->raycastTarget = false;
    scene->playerLabel = AddLabel(*line->GetGameObject(), "Line", "", 56.0f);
    scene->closeButton = AddButton(*canvas, "Close", "Close", {0.5f, 0.0f}, {0.0f, 220.0f}, {520.0f, 150.0f},
                                   ui_palette::kButton);
}

}  // namespace

void RegisterTournamentTemplates() {
    static const League leagues[] = {
        {TournamentHubType::Bronze, HubType::TournamentBronze, "tournament_bronze", "Bronze league",
         tournament_palette::kBronze},
        {TournamentHubType::Silver, HubType::TournamentSilver, "tournament_silver", "Silver league",
         tournament_palette::kSilver},
        {TournamentHubType::Gold, HubType::TournamentGold, "tournament_gold", "Gold league", tournament_palette::kGold},
    };
    engine::Assets::RegisterTemplate(kTournamentNameTagPath, BuildNameTag);
    const std::string* paths[] = {&kTournamentBronzePath, &kTournamentSilverPath, &kTournamentGoldPath};
    // Row i of the leagues goes with path i, so both arrays must keep the same order and the count
    // of 3. The lambda captures a copy of the row for use when the template is built.
    for (int i = 0; i < 3; ++i) {
        const League league = leagues[i];
        engine::Assets::RegisterTemplate(*paths[i], [league](GameObject& root) { BuildPodium(root, league); });
    }
}

}  // namespace kitchen::content
