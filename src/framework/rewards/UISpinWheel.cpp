/*
 * Registers the prize wheel's scene fields and its PlaySpin method.
 */
#include "framework/rewards/UISpinWheel.h"

#include "platform/engine/ClassStatics.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

// The event is a static of this class's own PieceWheel instantiation, so clearing it leaves
// UIDailyReward's listeners in place.
HENSTORM_CLASS_STATICS(UISpinWheel, [] { UISpinWheel::OnSpinCompleted.Clear(); })

HENSTORM_REGISTER_COMPONENT(UISpinWheel, [](ComponentDeclaration<UISpinWheel>& d) {
    d.Field("numberPieceOfSpin", &UISpinWheel::numberPieceOfSpin);
    d.Field("spinWheelTF", &UISpinWheel::spinWheelTF);
    d.Field("durationRoundWheel", &UISpinWheel::durationRoundWheel);
    d.Method("PlaySpin", &UISpinWheel::PlaySpin);
});

}  // namespace henstorm
