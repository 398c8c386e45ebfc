/*
 * Builds the delivery of new equipment from simple shapes: the gift box, its room, the item models
 * and the unlock screen. Animation makes an empty composite on a child of its own, and Scale and
 * Move add tweens to it through Eased. The finished composites are stored in fields of ContentBox
 * and ContentUnlockScreen, which leaves the playing and its order to those classes. Registration
 * ties each builder to a path, with one path per entry of the item table.
 */
#include "content/content_room_templates.h"

#include <functional>
#include <map>

#include "content/kitchen_art.h"
#include "content/ui_art.h"
#include "content/ui_templates.h"
#include "engine/core/assets.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/tweens/mtween_position.h"
#include "foundation/tweens/mtween_scale.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"
#include "world/content/content_box.h"
#include "world/content/content_room.h"
#include "world/content/content_unlock_screen.h"

namespace kitchen::content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshShapes;
using engine::Vector2;
using engine::Vector3;
using namespace palette;

constexpr Color kBoxColor{0.85f, 0.3f, 0.35f, 1.0f};
constexpr Color kRibbon{1.0f, 0.85f, 0.3f, 1.0f};
constexpr Color kRoomFloor{0.45f, 0.38f, 0.6f, 1.0f};
constexpr Color kRoomWall{0.62f, 0.55f, 0.8f, 1.0f};

// Gives each composite its own child object, so the tweens of one animation do not mix with those
// of another.
MTweens::MTweenAnimation* Animation(GameObject& owner, const std::string& name) {
    GameObject* go = GameObject::Create(name, owner.GetTransform());
    return go->AddComponent<MTweens::MTweenAnimation>();
}

// A tween of target joining the composite after the delay, eased out.
template <class Tween>
Tween* Eased(MTweens::MTweenAnimation& animation, engine::Transform* target, float seconds, float delay,
             MTweens::EasingType easing) {
    // The tween sits on the composite's object but acts on target, which may be elsewhere in the
    // tree. Its start and end values are still unset on return, and the caller fills them in, as
    // their field names differ by tween type. The length is worked out again on each call, so it
    // covers the tweens added so far.
    auto* tween = animation.GetGameObject()->AddComponent<Tween>();
    tween->target = target;
    tween->duration = seconds;
    tween->easingMethod = MTweens::EasingMethod::EaseOut;
    tween->easingType = easing;
    animation.tweensInfos.push_back({delay, tween});
    animation.RecalculateDuration();
    return tween;
}

// Tweens left at the default delay start together, so a Move and a Scale of one target on the same
// composite run side by side.
void Scale(MTweens::MTweenAnimation& animation, engine::Transform* target, const Vector3& from, const Vector3& to,
           float seconds, float delay = 0.0f) {
    auto* tween = Eased<MTweens::MTweenScale>(animation, target, seconds, delay, MTweens::EasingType::Cubic);
    tween->startScale = from;
    tween->endScale = to;
}

void Move(MTweens::MTweenAnimation& animation, engine::Transform* target, const Vector3& from, const Vector3& to,
          float seconds, float delay = 0.0f) {
    auto* tween = Eased<MTweens::MTweenPosition>(animation, target, seconds, delay, MTweens::EasingType::Quadratic);
    tween->startPosition = from;
    tween->endPosition = to;
}

// The items' models, about as big as the box's inside.
const std::map<std::string, std::function<void(GameObject&)>>& ItemModels() {
    // Built on the first call and kept from then on. The key is both the item's kind and the end
    // of its template path, so a new item needs one entry here and no other registration.
    static const std::map<std::string, std::function<void(GameObject&)>> models = {
        {"FryingPan", [](GameObject& root) { PlaceArt(root, kPanPath, Vector3(0.0f)); }},
        {"Blender",
         [](GameObject& root) {
             // The models stand on y = 0: this base, 0.3 high and centred at 0.15, spans 0 to 0.3,
             // and the jug starts on top of it.
             AddShape(root, "Base", MeshShapes::Box(Vector3(0.5f, 0.3f, 0.5f)), kCharcoal, Vector3(0, 0.15f, 0));
             AddShape(root, "Jug", VesselMesh(0.22f, 0.6f, 0.02f, 16, "Jug"), kSteel, Vector3(0, 0.3f, 0));
         }},
        {"Baker",
         [](GameObject& root) {
             AddShape(root, "Oven", MeshShapes::Box(Vector3(0.8f, 0.6f, 0.6f)), kSteel, Vector3(0, 0.3f, 0));
             AddShape(root, "Door", MeshShapes::Box(Vector3(0.6f, 0.4f, 0.04f)), kCharcoal, Vector3(0, 0.3f, -0.31f));
         }},
        {"Wafflemaker",
         [](GameObject& root) {
             AddShape(root, "Bottom", MeshShapes::Box(Vector3(0.7f, 0.12f, 0.7f)), kCharcoal, Vector3(0, 0.06f, 0));
             AddShape(root, "Plate", MeshShapes::Box(Vector3(0.55f, 0.05f, 0.55f)), kLightWood, Vector3(0, 0.14f, 0));
         }},
        {"IceCream",
         [](GameObject& root) {
             AddShape(root, "Body", MeshShapes::Box(Vector3(0.6f, 0.8f, 0.5f)), kFridgeWhite, Vector3(0, 0.4f, 0));
             AddShape(root, "Scoop", MeshShapes::Ellipsoid(Vector3(0.15f), 12, 8), kMint, Vector3(0, 0.95f, 0));
         }},
        {"KebabGrill",
         [](GameObject& root) {
             AddShape(root, "Grill", MeshShapes::Box(Vector3(0.9f, 0.2f, 0.4f)), kCharcoal, Vector3(0, 0.1f, 0));
             AddShape(root, "Skewer", MeshShapes::Box(Vector3(0.9f, 0.04f, 0.04f)), kTomatoRed, Vector3(0, 0.3f, 0));
         }},
    };
    return models;
}

// Item hangs from the root beside Body, not inside it, so the box can drop, open and shrink away
// without moving or scaling what was in it.
void BuildBox(GameObject& root) {
    auto* box = root.AddComponent<ContentBox>();
    GameObject* body = GameObject::Create("Body", root.GetTransform());
    AddShape(*body, "Crate", MeshShapes::Box(Vector3(1.2f, 0.9f, 1.2f)), kBoxColor, Vector3(0, 0.45f, 0));
    // Larger than the crate by 0.01 on each side in x and y, since faces in the same plane would
    // flicker.
    AddShape(*body, "Ribbon", MeshShapes::Box(Vector3(1.22f, 0.92f, 0.2f)), kRibbon, Vector3(0, 0.45f, 0));
    GameObject* lid = GameObject::Create("Lid", body->GetTransform());
    // The lid's origin is at the crate's top edge, 0.9; openBoxAnimation starts from the same
    // value, so the two must be changed together or the lid will jump.
    lid->GetTransform()->SetLocalPosition(Vector3(0, 0.9f, 0));
    AddShape(*lid, "Top", MeshShapes::Box(Vector3(1.3f, 0.2f, 1.3f)), kBoxColor, Vector3(0, 0.1f, 0));
    AddShape(*lid, "Bow", MeshShapes::Ellipsoid(Vector3(0.25f, 0.15f, 0.25f), 12, 8), kRibbon, Vector3(0, 0.25f, 0));
    GameObject* item = GameObject::Create("Item", root.GetTransform());
    item->GetTransform()->SetLocalPosition(Vector3(0, 0.95f, 0));
    box->contentItemTransform = item->GetTransform();

    // Drops in growing; opens by lifting the lid off; the item rises out; it
    // is collected by flying up and shrinking; the box shrinks away.
    MTweens::MTweenAnimation* show = Animation(root, "ShowBox");
    Move(*show, body->GetTransform(), Vector3(0, 3.0f, 0), Vector3(0.0f), 0.5f);
    Scale(*show, body->GetTransform(), Vector3(0.4f), Vector3(1.0f), 0.5f);
    box->showBoxAnimation = show;
    MTweens::MTweenAnimation* hide = Animation(root, "HideBox");
    Scale(*hide, body->GetTransform(), Vector3(1.0f), Vector3(0.0f), 0.3f);
    box->hideBoxAnimation = hide;
    MTweens::MTweenAnimation* open = Animation(root, "OpenBox");
    // The lid is a child of Body, so it ends 1.4 to the side and still shrinks with the crate when
    // the box is hidden.
    Move(*open, lid->GetTransform(), Vector3(0, 0.9f, 0), Vector3(1.4f, 0.3f, 0.2f), 0.45f);
    box->openBoxAnimation = open;
    MTweens::MTweenAnimation* reveal = Animation(root, "ShowItem");
    Scale(*reveal, item->GetTransform(), Vector3(0.0f), Vector3(1.0f), 0.4f);
    // Ends at 1.1, where CollectItem begins; the scale too goes on from 1, so collecting starts
    // without a jump.
    Move(*reveal, item->GetTransform(), Vector3(0, 0.5f, 0), Vector3(0, 1.1f, 0), 0.4f);
    box->showContentItemAnimation = reveal;
    MTweens::MTweenAnimation* collect = Animation(root, "CollectItem");
    Move(*collect, item->GetTransform(), Vector3(0, 1.1f, 0), Vector3(0, 3.0f, 0), 0.45f);
    Scale(*collect, item->GetTransform(), Vector3(1.0f), Vector3(0.2f), 0.45f);
    box->collectContentItemAnimation = collect;
}

void BuildRoom(GameObject& root) {
    auto* room = root.AddComponent<ContentRoom>();
    // Centred half its thickness below zero, so its top is at y = 0, the height of BoxSpot.
    AddShape(root, "Floor", MeshShapes::Box(Vector3(12.0f, 0.1f, 12.0f)), kRoomFloor, Vector3(0, -0.05f, 2.0f));
    AddShape(root, "Wall", MeshShapes::Box(Vector3(12.0f, 8.0f, 0.2f)), kRoomWall, Vector3(0, 4.0f, 4.0f));
    GameObject* camera = GameObject::Create("Camera", root.GetTransform());
    camera->GetTransform()->SetLocalPosition(Vector3(0.0f, 2.6f, -4.6f));
    // Euler angles go in as radians. Pitched down 18 degrees from 2.6 up, the view drops about 5.1
    // x 0.325 = 1.66 over the 5.1 units to the box, so it is centred about 0.94 up, near the
    // crate's top.
    camera->GetTransform()->SetLocalRotation(engine::Quaternion(glm::radians(Vector3(18.0f, 0.0f, 0.0f))));
    room->cameraTransform = camera->GetTransform();
    GameObject* spot = GameObject::Create("BoxSpot", root.GetTransform());
    spot->GetTransform()->SetLocalPosition(Vector3(0.0f, 0.0f, 0.5f));
    room->contentBoxTransform = spot->GetTransform();
}

// A text on its own fading panel.
engine::CanvasGroup* FadingText(GameObject& parent, const std::string& name, const std::string& text, float y,
                                float fontSize, engine::Text** label = nullptr) {
    // Anchored to the middle of the parent's top edge, so a negative y moves it down. The group is
    // on the panel, so its alpha also fades the label inside; label, when given, receives the text
    // for later changes.
    engine::RectTransform* rect = AddRect(parent, name, Vector2(0.5f, 1.0f), Vector2(0.0f, y), Vector2(900.0f, 140.0f));
    auto* group = rect->GetGameObject()->AddComponent<engine::CanvasGroup>();
    engine::Text* made = AddLabel(*rect->GetGameObject(), "Text", text, fontSize, ui_palette::kLabelOnButton);
    if (label) *label = made;
    return group;
}

// Title and GiftText share one place and start fully transparent, as do their show fades, so the
// screen can show one after the other there.
void BuildUnlockScreen(GameObject& root) {
    auto* screen = BuildScreen<ContentUnlockScreen>(root, CustomUI::ScreenType::ContentUnlockScreen, true);
    engine::CanvasGroup* title = FadingText(root, "Title", "New equipment!", -260.0f, 90.0f);
    title->SetAlpha(0.0f);
    screen->titleTextShowAnimation = Fade(*title->GetGameObject(), title, 0.0f, 1.0f, 0.3f);
    screen->titleTextHideAnimation = Fade(*title->GetGameObject(), title, 1.0f, 0.0f, 0.25f);
    engine::Text* name = nullptr;
    engine::CanvasGroup* gift = FadingText(root, "GiftText", "", -260.0f, 90.0f, &name);
    gift->SetAlpha(0.0f);
    screen->itemNameLabel = name;
    screen->giftTextShowAnimation = Fade(*gift->GetGameObject(), gift, 0.0f, 1.0f, 0.3f);
    screen->giftTextHideAnimation = Fade(*gift->GetGameObject(), gift, 1.0f, 0.0f, 0.25f);

    // The gift button covers the box's part of the screen; the tap hint
    // pulses over it.
    engine::Button* open = AddButton(root, "OpenGiftButton", "Open the gift", Vector2(0.5f, 0.0f), Vector2(0.0f, 300.0f),
                                     Vector2(560.0f, 170.0f), kBoxColor);
    screen->openGiftButton = open;
    engine::Image* hint = AddDisc(*open->GetGameObject(), "TapHint", Vector2(0.85f, 0.2f), Vector2(0.0f),
                                  Vector2(90.0f, 90.0f), Color(1.0f, 1.0f, 1.0f, 0.8f));
    // Lets a press on the disc go through to the button it lies on.
    hint->raycastTarget = false;
    auto* hintRect = hint->GetRectTransform();
    MTweens::MTweenAnimation* tapShow = Animation(root, "TutorTapShow");
    Scale(*tapShow, hintRect, Vector3(0.0f), Vector3(1.0f), 0.3f);
    screen->tutorTapShowAnimation = tapShow;
    MTweens::MTweenAnimation* tapHide = Animation(root, "TutorTapHide");
    Scale(*tapHide, hintRect, Vector3(1.0f), Vector3(0.0f), 0.2f);
    screen->tutorTapHideAnimation = tapHide;

    // Stands at the gift button's anchor and offset, so the two share one spot. Its wrapper holds
    // the tween that brings it in by growing it from 0 to 1.
    engine::Button* collect = AddButton(root, "CollectButton", "Collect", Vector2(0.5f, 0.0f), Vector2(0.0f, 300.0f),
                                        Vector2(480.0f, 160.0f));
    auto* wrapper = collect->GetGameObject()->AddComponent<UIAnimatedButtonWrapper>();
    wrapper->button = collect;
    wrapper->showTween = AddScaleAnimation(*collect->GetGameObject(), "Show",
                                           collect->GetGameObject()->GetComponent<engine::RectTransform>(), 0.0f, 1.0f, 0.2f);
    screen->collectRewardButton = wrapper;
}

}  // namespace

// Registration goes through the same function, so paths for loading and registering agree. A kind
// that is not in the item table still gives a path, but none registered here.
std::string ContentItemPath(const std::string& kind) { return "Content/Items/" + kind; }

void RegisterContentRoomTemplates() {
    engine::Assets::RegisterTemplate(kContentBoxPath, BuildBox);
    engine::Assets::RegisterTemplate(kContentRoomPath, BuildRoom);
    for (const auto& [kind, build] : ItemModels()) engine::Assets::RegisterTemplate(ContentItemPath(kind), build);
    engine::Assets::RegisterTemplate(ScreenPath(CustomUI::ScreenType::ContentUnlockScreen), BuildUnlockScreen);
}

}  // namespace kitchen::content
