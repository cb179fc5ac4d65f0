#pragma once

#include <vector>

#include "platform/base/Sprite.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"
#include "platform/store/IntSetting.h"
#include "platform/ui/Image.h"

namespace henstorm {

/// The settings panel: a music switch and a sound-effect switch, stored as "Music" and "Sound"
/// (1 on, 0 off) and applied as the volume of the two players' sources. Main thread.
class Settings : public Behaviour {
public:
    /// Switch faces, owned by the sprite library: entry 0 "off", entry 1 "on". Scene data.
    std::vector<const Sprite*> buttonClickSprite;
    /// Image of the music switch. Scene data.
    ComponentRef<Image> buttonMusicGame;
    /// Image of the sound-effect switch. Scene data.
    ComponentRef<Image> buttonMusicBackground;

    /// Click; flips "Music", saves, sets the music source's volume and refreshes the face.
    void ButtonMusicClicked();
    /// Click; flips "Sound", saves, sets the effect source's volume and refreshes the face.
    void ButtonBackgroundMusicClicked();
    /// Shows the music switch's face for the stored "Music".
    void ChangeButtonMusic();
    /// Shows the sound-effect switch's face for the stored "Sound".
    void ChangeButtonBackgroundMusic();
    /// Click; hides the panel.
    void Disable();

    /// Stores both switches as on and shows them so (the sources keep their volumes).
    void OnEnable() override;

private:
    /// Flips the stored switch `key`, saves and returns the new value (0 or 1).
    static int Toggle(const IntSetting& key);
    /// Shows face entry 1 on `image` when the stored `key` is 1, else entry 0.
    void ShowFace(const ComponentRef<Image>& image, const IntSetting& key) const;
};

}  // namespace henstorm
