/*
 * Builds UI objects from code: a canvas root, and blocks and labels to put under it. `Block` and
 * `Label` both go through `Child`, which creates the object under its parent and copies the
 * placement into a new `RectTransform`; they then add the component that is drawn and return it
 * for further changes.
 */
#include "platform/ui/UiFactory.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace henstorm {
namespace {

GameObject& Child(GameObject& parent, std::string_view name, const UiPlacement& placement) {
    GameObject& child = parent.world().CreateObject(name, &parent);
    auto& rect = child.AddComponent<RectTransform>();
    rect.anchorMin = placement.anchorMin;
    rect.anchorMax = placement.anchorMax;
    rect.pivot = placement.pivot;
    rect.anchoredPosition = placement.position;
    rect.sizeDelta = placement.size;
    return child;
}

}  // namespace

GameObject& UiFactory::Canvas(World& world, std::string_view name, int sortingOrder) {
    GameObject& root = world.CreateObject(name, nullptr, false);
    // Children find the canvas size through this component; without it they would be laid out in
    // an empty rect.
    root.AddComponent<RectTransform>();
    // Qualified because plain `Canvas` names this member function here.
    root.AddComponent<henstorm::Canvas>().sortingOrder = sortingOrder;
    world.DontDestroyOnLoad(root);
    return root;
}

Image& UiFactory::Block(GameObject& parent, std::string_view name, const UiPlacement& placement,
                        Color color) {
    // No sprite is set, so the image is a plain block of `color`.
    auto& image = Child(parent, name, placement).AddComponent<Image>();
    image.color = color;
    return image;
}

Text& UiFactory::Label(GameObject& parent, std::string_view name, const UiPlacement& placement,
                       std::string text, int fontSize, Color color, TextAnchor alignment) {
    auto& label = Child(parent, name, placement).AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = alignment;
    return label;
}

}  // namespace henstorm
