#pragma once

#include "platform/base/Vector2.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"

namespace henstorm {

class Canvas;
class RectTransform;

/// Keeps a UI rect clear of the banners shown at the bottom of the screen (`BannerCover`): a rect that
/// stretches with its parent gives up its bottom, a rect of its own size moves up, by the part of the
/// banner's height beyond `room`; with no banner it is where the scene put it. Checked every frame, so it
/// follows a banner that loads, hides or shows again. Main thread.
class BannerSafeArea : public Behaviour {
public:
    /// Canvas units the layout already keeps free below the rect: a banner this tall or shorter moves
    /// nothing. Scene data.
    float room = 0;

    /// Canvas units the rect is moved up or shortened by now.
    float lift() const { return lift_; }

    void Awake() override;
    void LateUpdate() override;

private:
    void Apply(float lift);

    ComponentRef<RectTransform> rect_;
    ComponentRef<Canvas> canvas_;
    Vector2 sceneAnchoredPosition_;
    Vector2 sceneSizeDelta_;
    float lift_ = 0;
};

}  // namespace henstorm
