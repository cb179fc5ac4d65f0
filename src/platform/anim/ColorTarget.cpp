/*
 * Finds an object's colour by asking a list of finder functions in turn, which other drawables can
 * extend through `Register`.
 */
#include "platform/anim/ColorTarget.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace henstorm {
namespace {

template <class T>
Color* ColorOf(GameObject& object) {
    T* component = object.GetComponent<T>();
    // Points into the component itself, so writing through it recolours the component.
    return component ? &component->color : nullptr;
}

std::vector<ColorTarget::Finder>& Finders() {
    // Function-local: other files register from their static initialisers.
    static std::vector<ColorTarget::Finder> finders{&ColorOf<Image>, &ColorOf<Text>};
    return finders;
}

}  // namespace

Color* ColorTarget::Find(GameObject& object) {
    // List order decides: an object with both an image and a text yields the image's colour.
    for (Finder finder : Finders())
        if (Color* color = finder(object)) return color;
    return nullptr;
}

void ColorTarget::Register(Finder finder) { Finders().push_back(finder); }

}  // namespace henstorm
