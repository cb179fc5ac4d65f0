/*
 * Registers `Text` with the component registry: its fields and the names scene files use for
 * `alignment`.
 */
#include "platform/ui/Text.h"

#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

HENSTORM_REGISTER_COMPONENT(Text, [](ComponentDeclaration<Text>& d) {
    // Each name is tied to its enumerator, not to a position, so a new `TextAnchor` value needs
    // its own entry here.
    d.Enum<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                        {"UpperCenter", TextAnchor::UpperCenter},
                        {"UpperRight", TextAnchor::UpperRight},
                        {"MiddleLeft", TextAnchor::MiddleLeft},
                        {"MiddleCenter", TextAnchor::MiddleCenter},
                        {"MiddleRight", TextAnchor::MiddleRight},
                        {"LowerLeft", TextAnchor::LowerLeft},
                        {"LowerCenter", TextAnchor::LowerCenter},
                        {"LowerRight", TextAnchor::LowerRight}});
    // These strings are the keys in scene files; changing one breaks files that use it, while
    // renaming the member does not.
    d.Field("text", &Text::text);
    d.Field("fontSize", &Text::fontSize);
    d.Field("color", &Text::color);
    d.Field("alignment", &Text::alignment);
});

}  // namespace henstorm
