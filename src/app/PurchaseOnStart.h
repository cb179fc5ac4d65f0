#pragma once

#include <string>

#include "platform/engine/Behaviour.h"

namespace henstorm {

/// `--buy PRODUCT`: buys the product once, as soon as the purchase manager is ready, as a tap on the
/// coin shop's button would. Lives on a long-lived object of its own. Main thread.
class PurchaseOnStart : public Behaviour {
public:
    std::string productId;

    void Update() override;

private:
    bool asked_ = false;
};

}  // namespace henstorm
