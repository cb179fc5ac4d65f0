#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"

namespace henstorm {

/// The level map: unlocks levels 1 to "LevelCompleted" + 1, shows the path up to the next level and
/// the done marks, pre-selects the next unplayed level, and opens the pre-level shop for the level
/// pressed. Main thread.
class SelectLevel : public Behaviour {
public:
    /// The 23 level buttons, index 0 = level 1; a button's first child is its done mark. Scene data.
    std::vector<ComponentRef<Button>> btn_Level;
    /// The 22 path segments; entry i - 1 joins button i - 1 to button i. Scene data.
    std::vector<ObjectRef> ConnectLV;
    /// The pre-level shop panel. Scene data.
    ObjectRef panelStart;
    /// Selection badge; its first text widget shows the selected level number. Scene data.
    ObjectRef ImageCheck;
    /// Selection marker, moved onto the selected button. Scene data.
    ObjectRef SaveZone;
    /// The map's back-key handler, hidden while the shop is open. Scene data.
    ObjectRef EscapeGO;
    /// Index of the selected button.
    int lastIndex = 0;

    /// Selects level `index` + 1 and opens the shop for it.
    void OnclickButtonLevel(int index);
    /// Click; back to the home screen.
    void OnClickExit();

    void Start() override;
    void OnEnable() override;

private:
    void ShowDoneMark(int index, bool shown) const;
    /// The badge shows level `index` + 1 and the marker sits on its button.
    void MarkSelected(int index) const;
};

}  // namespace henstorm
