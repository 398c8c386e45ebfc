#pragma once

#include <functional>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/spline.h"
#include "engine/render/spline_follower.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_spline_strip.h"

namespace kitchen {

// One strip of the days map: a path that places the points and a strip
// along it whose visible end is the fill.
class LocationMapSpline : public engine::Component {
public:
    struct AnimationInfo {
        engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        float duration = 0.5f;
    };

    int PointsCount() const { return static_cast<int>(pointPositionFactors.size()); }
    void SetIsVisible(bool visible);
    float FillValue() const;
    void SetFillValue(float value);
    // The strip's material becomes a copy tinted so, apart from its siblings.
    void SetColor(const engine::Color& color);
    void SetPointPosition(engine::RectTransform* point, int index, int count);
    // The authored factor of the point, else its even share i / (n - 1);
    // a single point stands at the start.
    float GetPositionFactor(int index, int count) const;
    engine::Vector2 GetPointPosition(float factor) const;
    // Fills from the start up to point index of count (at once or animated)
    // and calls back.
    void Fill(int index, int count, bool immediately, std::function<void()> callback);

    // Authored.
    engine::Ref<engine::SplineFollower> follower;
    engine::Ref<engine::Spline> spline;
    engine::Ref<engine::UISplineStrip> strip;
    AnimationInfo fillAnimationInfo;
    std::vector<float> pointPositionFactors;
    // The path's control points, in order, joined to the spline on waking.
    std::vector<engine::Ref<engine::Transform>> pathPoints;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Tween _fillTween;
};

}  // namespace kitchen
