#pragma once

#include <memory>

#include "platform/input/InputBackend.h"

namespace henstorm {

/// Two back-ends as one, such as a player (or a replayed file) and the autopilot: keys held in either,
/// the stick of the one pushed further, the focus while both have it. The press is the primary's while
/// it holds one, else the secondary's. A primary press cuts the secondary's press off until the
/// secondary lets go (`secondaryCut`), so a drag never jumps from one source to the other. A primary
/// press that lands while the secondary's is reported starts with one poll of no press, then presses
/// where the primary did (also when the primary already let go: a tap), so readers see a new press
/// there instead of the old one dragged over. Main thread.
class MergedInput : public InputBackend {
public:
    MergedInput(std::unique_ptr<InputBackend> primary, std::unique_ptr<InputBackend> secondary)
        : primary_(std::move(primary)), secondary_(std::move(secondary)) {}

    void Poll(InputSample& sample) override;

    /// True while the secondary's press is ignored: the primary pressed since the secondary last let
    /// go. The secondary should lift and press anew.
    bool secondaryCut() const { return cut_; }

private:
    std::unique_ptr<InputBackend> primary_;
    std::unique_ptr<InputBackend> secondary_;
    InputSample first_;
    InputSample second_;
    bool cut_ = false;
    bool primaryHeld_ = false;     // the primary's press at the last poll
    bool secondaryShown_ = false;  // the last poll reported the secondary's press
    bool takeoverDue_ = false;     // the primary's press, lifted for one poll, is reported next
    Vector2 takeoverPointer_;
};

}  // namespace henstorm
