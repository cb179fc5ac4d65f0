/*
 * Shows a list over the game as a tree of UI objects under one root, which also carries this
 * component. Show closes the previous screen, hands the title and rows over, and calls Build,
 * which reads them once; later changes to them would not appear. The close button, the confirm key
 * and Escape in Update all end in Close, which destroys the root.
 */
#include "platform/sdk/GameServicesScreen.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/input/InputModule.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace henstorm {
namespace {

constexpr Color kBackdrop{0.05f, 0.07f, 0.13f, 0.97f};
constexpr Color kRowShade{1, 1, 1, 0.06f};
constexpr Color kHighlight{0.98f, 0.78f, 0.2f, 0.3f};
constexpr Color kLight{0.95f, 0.95f, 0.97f, 1};
constexpr Color kAccent{0.98f, 0.78f, 0.2f, 1};
constexpr float kRowHeight = 90;
// The centre of the first row; row i lies 90 * i lower. The fifteenth, the last that kMaxRows
// allows, is centred at 1560 - 1260 = 300 and reaches down to 259, clear of the close button,
// whose top is at 220.
constexpr float kTopOfRows = 1560;

// A child rect with both anchors at the top centre of the canvas, placed by its centre.
RectTransform& Place(GameObject& object, Vector2 centre, Vector2 size) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = {0.5f, 0};
    rect.anchoredPosition = centre;
    rect.sizeDelta = size;
    return rect;
}

Text& Label(World& world, GameObject& parent, const std::string& text, TextAnchor alignment, int fontSize,
            Color color) {
    GameObject& object = world.CreateObject("Label", &parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    // With the anchors stretched this is relative to the parent: a 960 wide row gives a 920 wide
    // text.
    rect.sizeDelta = {-40, 0};
    auto& label = object.AddComponent<Text>();
    label.text = text;
    label.alignment = alignment;
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

}  // namespace

GameServicesScreen& GameServicesScreen::Show(World& world, ComponentRef<GameServicesScreen>& held,
                                             std::string title, std::vector<Row> rows) {
    // Without this the old screen would stay up at the same sorting order as the new one.
    if (GameServicesScreen* open = held.Get()) open->Close();
    GameObject& root = world.CreateObject("[GameServicesScreen]", nullptr, false);
    auto& screen = root.AddComponent<GameServicesScreen>();
    screen.title_ = std::move(title);
    if (rows.size() > kMaxRows) rows.resize(kMaxRows);
    // Must be in place before Build, which makes one row object for each entry.
    screen.rows_ = std::move(rows);
    screen.Build(world);
    // The screen is over the game, so the keys are its own until it goes (the back key closes it alone).
    if (auto* input = world.GetModule<InputModule>()) input->CaptureKeys(root);
    world.DontDestroyOnLoad(root);
    root.SetActive(true);
    held = &screen;
    return screen;
}

Button* GameServicesScreen::closeButton() const { return close_.Get(); }

// The backdrop, rows and button are children of this object and go with it.
void GameServicesScreen::Close() { GameObject::Destroy(&gameObject()); }

void GameServicesScreen::Update() {
    const auto* input = gameObject().world().GetModule<InputModule>();
    if (input && input->state().keysDown.Has(KeyCode::Escape)) Close();
}

void GameServicesScreen::Build(World& world) {
    GameObject& root = gameObject();
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>().sortingOrder = kSortingOrder;

    // The backdrop covers the whole canvas, so presses do not reach the game beneath.
    GameObject& backdrop = world.CreateObject("Backdrop", &root);
    auto& backdropRect = backdrop.AddComponent<RectTransform>();
    backdropRect.anchorMin = {0, 0};
    backdropRect.anchorMax = {1, 1};
    backdropRect.sizeDelta = {0, 0};
    backdrop.AddComponent<Image>().color = kBackdrop;

    GameObject& heading = world.CreateObject("Title", &root);
    Place(heading, {0, 1730}, {1000, 140});
    Label(world, heading, title_, TextAnchor::MiddleCenter, 72, kAccent);

    for (std::size_t i = 0; i < rows_.size(); ++i) {
        GameObject& row = world.CreateObject("Row", &root);
        // The rect is 8 shorter than the row step, which leaves a gap between neighbours.
        Place(row, {0, kTopOfRows - kRowHeight * static_cast<float>(i)}, {960, kRowHeight - 8});
        // Rows 0, 2, 4 and so on get the faint shade; a highlighted row gets the strong colour at
        // either parity.
        const bool shaded = rows_[i].highlighted || i % 2 == 0;
        if (shaded) row.AddComponent<Image>().color = rows_[i].highlighted ? kHighlight : kRowShade;
        Label(world, row, rows_[i].left, TextAnchor::MiddleLeft, 46, kLight);
        Label(world, row, rows_[i].right, TextAnchor::MiddleRight, 46, kLight);
    }

    GameObject& close = world.CreateObject("Close", &root);
    Place(close, {0, 150}, {520, 140});
    close.AddComponent<Image>().color = kAccent;
    auto& button = close.AddComponent<Button>();
    button.submit = true;  // the confirm key closes it too, rather than pressing a button of the game beneath
    // Holds a checked reference instead of a bare pointer, so a press that arrives after the
    // screen is gone does nothing.
    button.onClick.AddListener([self = ComponentRef<GameServicesScreen>(this)] {
        if (GameServicesScreen* screen = self.Get()) screen->Close();
    });
    Label(world, close, "CLOSE", TextAnchor::MiddleCenter, 56, kBackdrop);
    close_ = &button;
}

}  // namespace henstorm
