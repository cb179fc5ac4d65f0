/*
 * Registers the gift wheel so scenes can set its spin values and call PlaySpin.
 */
#include "framework/rewards/UIDailyReward.h"

#include "platform/engine/ClassStatics.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

HENSTORM_CLASS_STATICS(UIDailyReward, [] { UIDailyReward::OnSpinCompleted.Clear(); })

HENSTORM_REGISTER_COMPONENT(UIDailyReward, [](ComponentDeclaration<UIDailyReward>& d) {
    // `angleOfPiece` is not declared because Start derives it from this count: 8 pieces give 45
    // degrees.
    d.Field("numberPieceOfSpin", &UIDailyReward::numberPieceOfSpin);
    d.Field("spinWheelTF", &UIDailyReward::spinWheelTF);
    d.Field("durationRoundWheel", &UIDailyReward::durationRoundWheel);
    d.Method("PlaySpin", &UIDailyReward::PlaySpin);
});

}  // namespace henstorm
