#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"

namespace henstorm {

class Text;

/// The endless-mode coin label: shows the tenth of the run's coins that an endless failure pays.
class EndlessCoinEarn : public Behaviour {
public:
    /// The label.
    ComponentRef<Text> CoinsEarnText;
    /// The coins shown.
    int coinint = 0;

    /// Shows a tenth of `GameManagerBehavior::CoinsEarn`, rounded toward zero.
    void OnEnable() override;
};

}  // namespace henstorm
