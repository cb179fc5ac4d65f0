#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace henstorm {

/// A wheel of equal pieces that spins to a uniformly chosen piece on its first frame and on `PlaySpin()`,
/// then raises its class's `OnSpinCompleted`. T is the class that shows it (`UISpinWheel`,
/// `UIDailyReward`): each has its own event. Who listens reads `PieceSelect` and pays. Main thread.
template <class T>
class PieceWheel : public Behaviour {
public:
    /// Raised when a spin of any T ends.
    static inline Event<> OnSpinCompleted;

    int numberPieceOfSpin = 8;
    /// The rotating wheel. Scene data.
    ObjectRef spinWheelTF;
    /// Seconds: the time unit of a spin.
    float durationRoundWheel = 1.5f;
    /// Degrees per piece; 360 / `numberPieceOfSpin` from the first frame on.
    float angleOfPiece = 45.0f;

    /// The piece of the last spin, 1 to `numberPieceOfSpin`; 1 before the first.
    int PieceSelect() const { return pieceSelect_; }

    /// Turns four times and on to a random piece, slow at first and fastest at the end.
    void PlaySpin() {
        pieceSelect_ = Random::Range(1, numberPieceOfSpin);
        GameObject* wheel = spinWheelTF.Get();
        if (!wheel) return;
        wheel->transform().SetLocalRotationZ(0);
        const float degrees = -(angleOfPiece * static_cast<float>(pieceSelect_ - 1) + 1440.0f);
        const float seconds = durationRoundWheel * (static_cast<float>(pieceSelect_) / numberPieceOfSpin + 4.0f);
        Tween::Rotate(wheel->transform(), degrees, seconds,
                      RotateOptions{.ease = Ease::InSine, .relative = true, .onComplete = [] { OnSpinCompleted(); }});
    }

    void Start() override {
        if (numberPieceOfSpin < 1) numberPieceOfSpin = 1;  // a wheel has at least one piece
        angleOfPiece = 360.0f / static_cast<float>(numberPieceOfSpin);
        PlaySpin();
    }

private:
    int pieceSelect_ = 1;
};

}  // namespace henstorm
