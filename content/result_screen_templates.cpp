#include "content/result_screen_templates.h"

#include "content/ui_art.h"
#include "engine/core/assets.h"
#include "engine/render/spline.h"
#include "engine/render/spline_follower.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_spline_strip.h"
#include "foundation/tweens/mtween_animation.h"
#include "screens/results/location_map.h"
#include "screens/results/location_map_point.h"
#include "screens/results/location_map_spline.h"

namespace kitchen::content {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

const Color kMapBack(0.55f, 0.5f, 0.46f, 1.0f);
const Color kMapFront(1.0f, 0.72f, 0.2f, 1.0f);
const Color kPassed(0.35f, 0.78f, 0.35f, 1.0f);
const Vector2 kMiddle(0.5f, 0.5f);

engine::RectTransform* RectOf(engine::Component* c) { return c->GetGameObject()->GetComponent<engine::RectTransform>(); }

// A wave across the map: the strip runs through these, left to right.
void BuildMapSpline(GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* map = root.AddComponent<LocationMapSpline>();
    GameObject* stripObject = GameObject::Create("Strip", root.GetTransform());
    stripObject->AddComponent<engine::RectTransform>();
    auto* spline = stripObject->AddComponent<engine::Spline>();
    spline->shape = engine::Spline::Shape::Strip;
    spline->radius = 12.0f;
    spline->stepsPerSegment = 8;
    for (const Vector2& p : {Vector2(-400.0f, -50.0f), Vector2(-200.0f, 50.0f), Vector2(0.0f, -50.0f),
                             Vector2(200.0f, 50.0f), Vector2(400.0f, -50.0f)}) {
        GameObject* point = GameObject::Create("PathPoint", stripObject->GetTransform());
        point->AddComponent<engine::RectTransform>()->SetAnchoredPosition(p);
        map->pathPoints.emplace_back(point->GetTransform());
    }
    auto* strip = stripObject->AddComponent<engine::UISplineStrip>();
    strip->raycastTarget = false;
    GameObject* followerObject = GameObject::Create("Follower", root.GetTransform());
    followerObject->AddComponent<engine::RectTransform>();
    auto* follower = followerObject->AddComponent<engine::SplineFollower>();
    follower->spline = spline;
    map->spline = spline;
    map->strip = strip;
    map->follower = follower;
    map->fillAnimationInfo.duration = 0.6f;
    map->fillAnimationInfo.curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
}

// A look of the point: a disc in colour with a picture over it.
LocationMapPoint::PointTypeInfo PointLook(GameObject& root, LocationMapPoint::PointType type, const char* name,
                                          float size, const Color& color) {
    GameObject* look = GameObject::Create(name, root.GetTransform());
    look->AddComponent<engine::RectTransform>();
    AddDisc(*look, "Disc", kMiddle, Vector2(0.0f), Vector2(size), color);
    LocationMapPoint::PointTypeInfo info;
    info.pointType = type;
    info.root = look;
    if (type != LocationMapPoint::PointType::Empty)
        info.image = AddDisc(*look, "Picture", kMiddle, Vector2(0.0f), Vector2(size * 0.7f), Color::White);
    // Passed: a green mark grows over it; ready: a ring grows under it.
    engine::Image* passed = AddDisc(*look, "PassedMark", kMiddle, Vector2(size * 0.35f, -size * 0.35f),
                                    Vector2(size * 0.45f), kPassed);
    RectOf(passed)->SetLocalScale(Vector3(0.0f));
    engine::Image* ring = AddDisc(*look, "ReadyRing", kMiddle, Vector2(0.0f, -size * 0.75f), Vector2(size * 0.3f),
                                  kMapFront);
    RectOf(ring)->SetLocalScale(Vector3(0.0f));
    info.pointStateInfos.push_back({LocationMapPoint::PointState::Passed,
                                    LocationMapPoint::PointStateResetType::SetBeginState,
                                    AddScaleAnimation(*look, "PassedShow", RectOf(passed), 0.0f, 1.0f, 0.3f)});
    info.pointStateInfos.push_back({LocationMapPoint::PointState::ReadyToPass,
                                    LocationMapPoint::PointStateResetType::SetBeginState,
                                    AddScaleAnimation(*look, "ReadyShow", RectOf(ring), 0.0f, 1.0f, 0.3f)});
    return info;
}

void BuildMapPoint(GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta(Vector2(70.0f));
    auto* point = root.AddComponent<LocationMapPoint>();
    using Type = LocationMapPoint::PointType;
    point->pointTypeInfos = {PointLook(root, Type::Empty, "Empty", 44.0f, Color::White),
                             PointLook(root, Type::Mechanics, "Mechanics", 64.0f, Color(0.3f, 0.6f, 0.95f, 1.0f)),
                             PointLook(root, Type::Event, "Event", 64.0f, Color(0.85f, 0.4f, 0.9f, 1.0f)),
                             PointLook(root, Type::Boss, "Boss", 84.0f, Color(0.9f, 0.25f, 0.25f, 1.0f))};
}

}  // namespace

LocationMap* AddLocationMap(GameObject& parent, const Vector2& position) {
    engine::RectTransform* rect = AddRect(parent, "LocationMap", kMiddle, position, Vector2(900.0f, 360.0f));
    GameObject& root = *rect->GetGameObject();
    auto* map = root.AddComponent<LocationMap>();
    engine::Image* picture = AddDisc(root, "LocationImage", kMiddle, Vector2(-330.0f, 130.0f), Vector2(90.0f), Color::White);
    map->locationImage = picture;
    engine::RectTransform* name = AddRect(root, "LocationName", kMiddle, Vector2(60.0f, 130.0f), Vector2(600.0f, 70.0f));
    map->locationLabel = AddLabel(*name->GetGameObject(), "Label", "", 40.0f);
    map->mapParent = AddRect(root, "Strips", kMiddle, Vector2(0.0f), Vector2(0.0f))->GetTransform();
    map->pointParent = AddRect(root, "Points", kMiddle, Vector2(0.0f), Vector2(0.0f))->GetTransform();
    map->pointTemplate = engine::Assets::Load<LocationMapPoint>(kMapPointPath);
    for (HubType hub : {HubType::Default, HubType::Beach, HubType::Boss, HubType::North, HubType::WildWest,
                        HubType::Asia}) {
        LocationMap::MapInfo info;
        info.hubType = hub;
        info.splineTemplate = engine::Assets::Load<LocationMapSpline>(kMapSplinePath);
        info.backColor = kMapBack;
        info.frontColor = kMapFront;
        map->mapInfos.push_back(info);
    }
    return map;
}

void RegisterResultScreenTemplates() {
    engine::Assets::RegisterTemplate(kMapSplinePath, BuildMapSpline);
    engine::Assets::RegisterTemplate(kMapPointPath, BuildMapPoint);
}

}  // namespace kitchen::content
