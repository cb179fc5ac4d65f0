#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/ui/Text.h"

namespace henstorm {

/// The figures of the end screens: integers written in text widgets, counted up a step each frame,
/// and the two stages both screens begin with. Without a widget a figure reads 0 and writes nothing.
/// Writing never allocates (a decimal int fits a string's own buffer), so the count-up runs every
/// frame freely. Main thread.
class CountUpFigure {
public:
    /// A count-up step: x / d, or 1 when that is 0.
    static int Step(int x, int d);
    /// `value` + `step`, held within the range of an int (a figure never wraps).
    static int Add(int value, int step);
    /// The integer written in `label` (0 when there is none).
    static int ValueOf(const ComponentRef<Text>& label);
    static void Write(const ComponentRef<Text>& label, int value);
    /// Shows or hides the label's object.
    static void Show(const ComponentRef<Text>& label, bool shown);

    /// The score stage: while `score` shows less than `S`, one step of S / 50. True when it counted.
    static bool CountScore(const ComponentRef<Text>& score, int S);
    /// The time stage, once the score is up: `score` shows `S`, `time` is shown and counts up towards
    /// `T` (by 1 up to 49 seconds, else by T / 50) while `textTime` allows. True when it counted.
    static bool CountTime(const ComponentRef<Text>& score, const ComponentRef<Text>& time, int S, int T,
                          bool textTime);
};

}  // namespace henstorm
