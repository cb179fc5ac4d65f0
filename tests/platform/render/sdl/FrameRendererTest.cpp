/*
 * Renders small worlds into an off-screen picture and checks the colour of chosen pixels. The
 * fixture owns a world with a main camera, a surface and a renderer; tests place sprites or canvas
 * children, then At draws a frame and reads one pixel back. In the default size 160 pixels show 10
 * world units, so a world point (x, y) lands at pixel (45 + 16x, 80 - 16y). Drawing also changes
 * the global Screen size, which the fixture sets back to 540 x 960 when it ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/paint/ArtBook.h"
#include "platform/render/sdl/FrameRenderer.h"
#include "platform/render/sdl/OffscreenSurface.h"
#include "platform/render/sdl/TexturePixels.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

namespace henstorm::test {
namespace {

namespace fs = std::filesystem;

// Solid squares one world unit big (32 px at 32 px per unit), and one half red, half blue.
constexpr const char* kRecipes = R"({"ppu": 32, "sprites": [
  {"name": "frameTest_red", "size": [32, 32], "layers": [{"type": "rect", "size": [32, 32], "fill": "red"}]},
  {"name": "frameTest_blue", "size": [32, 32], "layers": [{"type": "rect", "size": [32, 32], "fill": "blue"}]},
  {"name": "frameTest_white", "size": [32, 32], "layers": [{"type": "rect", "size": [32, 32], "fill": "white"}]},
  {"name": "frameTest_halves", "size": [32, 32], "layers": [
    {"type": "rect", "c": [-8, 0], "size": [16, 32], "fill": "red"},
    {"type": "rect", "c": [8, 0], "size": [16, 32], "fill": "blue"}]}
]})";

/// The test art painted once for the whole suite, from a scratch folder.
class TestArt {
public:
    static const ArtBook& Get() {
        // Painted on the first call and kept until the program ends, so renderers may hold a
        // reference to it in every test.
        static const ArtBook book = Paint();
        return book;
    }

    // Returns a book of its own on each call, so a test can release that book's pixels without
    // emptying the shared one.
    static ArtBook Paint() {
        const fs::path folder =
            fs::temp_directory_path() / ("henstorm-frame-art-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
        // The unnamed stream closes at the end of its statement, so the file is complete on disk
        // before Load reads the folder.
        std::ofstream(folder / "palette.json")
            << R"({"colors": {"red": "#ff0000", "blue": "#0000ff", "white": "#ffffff"}})";
        std::ofstream(folder / "test.json") << kRecipes;
        ArtBookOptions options;
        options.folder = folder.string();
        ArtBook book;
        book.Load(options);
        fs::remove_all(folder);
        return book;
    }
};

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

// GoogleTest finds this by argument lookup and prints the colour in failure messages instead of
// raw bytes.
void PrintTo(const Rgb& c, std::ostream* out) { *out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")"; }

// A 90 x 160 picture (16 pixels per world unit) unless a test asks for another size.
class FrameRendererTest : public ::testing::Test {
protected:
    explicit FrameRendererTest(int width = 90, int height = 160) : surface(width, height) {
        GameObject& eye = world->CreateObject("camera");
        eye.SetTag("MainCamera");
        // Sprites in these tests sit at z 0 to 9, in front of the camera, and the smaller z is the
        // nearer one.
        eye.transform().SetPosition({0, 0, -10});
        eye.AddComponent<Camera>();
    }
    // Screen is global, and drawing sets it to the size of the field, so a later test would
    // otherwise start with this picture's size.
    ~FrameRendererTest() override { Screen::SetSize(540, 960); }

    // The sprite's name doubles as the object's name, which lets a test look the object up again
    // with Find.
    SpriteRenderer& AddSprite(const char* sprite, Vector3 position, int order = 0) {
        GameObject& object = world->CreateObject(sprite);
        object.transform().SetPosition(position);
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.sprite = &SpriteLibrary::Instance().Get(sprite);
        renderer.sortingOrder = order;
        return renderer;
    }
    Image32 Picture() {
        Image32 picture;
        EXPECT_TRUE(surface.ReadPixels(picture));
        return picture;
    }
    GameObject& AddCanvas() {
        GameObject& root = world->CreateObject("canvas");
        root.AddComponent<Canvas>();
        root.AddComponent<RectTransform>();
        return root;
    }
    // Draws a whole new frame on each call, so a change to the world shows in the next check
    // without stepping the world. Pixel (0, 0) is the top-left corner.
    Rgb At(int x, int y) {
        renderer.Draw(world.world());
        const std::uint32_t p = Picture().At(x, y);
        return {Image32::Red(p), Image32::Green(p), Image32::Blue(p)};
    }

    TestWorld world;
    // Declared before the renderer, which is built from it and must be destroyed first.
    OffscreenSurface surface;
    FrameRenderer renderer{surface, TestArt::Get()};
};

constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0}, kGreen{0, 255, 0};

TEST_F(FrameRendererTest, SpritesLandWhereTheCameraSeesThem) {
    ASSERT_TRUE(surface.ok()) << surface.error();
    AddSprite("frameTest_red", {0, 0, 0});
    // Two units right and four up are 32 and 64 pixels, so the centre of this sprite is pixel (77,
    // 16).
    AddSprite("frameTest_blue", {2, 4, 0});
    EXPECT_EQ(At(45, 80), kRed) << "world origin at the centre";
    EXPECT_EQ(At(45 + 8 + 1, 80), kBlack) << "one unit is 16 pixels: the edge is 8 pixels from the centre";
    EXPECT_EQ(At(45 + 32, 80 - 64), kBlue) << "world y grows upwards, pixel y downwards";
    world->Find("frameTest_red")->SetActive(false);
    world->Find("frameTest_blue")->GetComponent<SpriteRenderer>()->SetEnabled(false);
    EXPECT_EQ(At(45, 80), kBlack) << "inactive objects are not drawn";
    EXPECT_EQ(At(45 + 32, 80 - 64), kBlack) << "disabled renderers are not drawn";
}

TEST_F(FrameRendererTest, ABookWhosePixelsAreReleasedDrawsTheSameFromItsTexturePixels) {
    AddSprite("frameTest_halves", {0, 0, 0});
    // Half-transparent white over black gives blended values, so the comparison below also covers
    // alpha and tint, not just solid colours.
    AddSprite("frameTest_white", {1, 1, 0}).color = {1, 1, 1, 0.5f};
    renderer.Draw(world.world());
    const Image32 expected = Picture();

    ArtBook book = TestArt::Paint();
    TexturePixels prepared;
    // Must run before ReleasePixels: it takes its data from the book's pixels, which are gone
    // afterwards.
    prepared.Prepare(book);
    book.ReleasePixels();
    ASSERT_TRUE(book.Find("frameTest_halves")->empty());
    FrameRenderer released{surface, book, &prepared};
    released.Draw(world.world());
    EXPECT_EQ(Picture().pixels(), expected.pixels());
}

TEST_F(FrameRendererTest, SortingOrderThenDepthDecideWhatIsOnTop) {
    SpriteRenderer& red = AddSprite("frameTest_red", {0, 0, 0});
    // Blue is 15 units from the camera and red 10, so depth alone would put red on top.
    SpriteRenderer& blue = AddSprite("frameTest_blue", {0, 0, 5}, 1);
    EXPECT_EQ(At(45, 80), kBlue) << "higher sorting order wins over nearer z";
    blue.sortingOrder = 0;
    EXPECT_EQ(At(45, 80), kRed) << "same order: the nearer (smaller z) one is on top";
    // Red is now 19 units away against blue's 15, with equal orders, so the top sprite changes
    // through depth alone.
    red.transform().SetPosition({0, 0, 9});
    EXPECT_EQ(At(45, 80), kBlue);
}

TEST_F(FrameRendererTest, TintFlipRotationAndScaleApply) {
    SpriteRenderer& white = AddSprite("frameTest_white", {-2, 3, 0});
    // The tint multiplies the sprite's colour: white times (0, 1, 0) is pure green.
    white.color = {0, 1, 0, 1};
    EXPECT_EQ(At(45 - 32, 80 - 48), kGreen);

    SpriteRenderer& halves = AddSprite("frameTest_halves", {0, 0, 0});
    // The sprite covers x 37 to 52 with its seam at 45, so pixel 41 is in the left, red half.
    EXPECT_EQ(At(45 - 4, 80), kRed);
    halves.flipX = true;
    EXPECT_EQ(At(45 - 4, 80), kBlue) << "flipped about its pivot";
    halves.flipX = false;
    halves.transform().SetRotationZ(180);
    EXPECT_EQ(At(45 - 4, 80), kBlue) << "half a turn";
    // Flip and rotation are both undone first, so the left half is red again and the last check
    // depends on scale alone.
    halves.transform().SetRotationZ(0);
    halves.transform().SetLocalScale({2, 2, 1});
    // Pixel 31 is outside the unscaled sprite, which starts at 37, but inside the doubled one,
    // which starts at 29.
    EXPECT_EQ(At(45 - 14, 80), kRed) << "twice as big: 16 pixels each side";
}

TEST_F(FrameRendererTest, CanvasesDrawOverTheWorldAtTheirAnchors) {
    // Centred on pixel (5, 8), so it covers the checked pixel (5, 5) and shows there once the
    // canvas is off.
    AddSprite("frameTest_red", {-2.5f, 4.5f, 0});
    GameObject& canvas = AddCanvas();
    GameObject& block = world->CreateObject("block", &canvas);
    auto& layout = block.AddComponent<RectTransform>();
    layout.anchorMin = layout.anchorMax = layout.pivot = {0, 1};  // top-left corner
    layout.sizeDelta = {540, 480};                                // a twelfth: 45 x 40 pixels
    block.AddComponent<Image>().color = {0, 1, 0, 1};
    EXPECT_EQ(At(5, 5), kGreen) << "the UI covers the world";
    EXPECT_EQ(At(44, 39), kGreen);
    EXPECT_EQ(At(46, 41), kBlack);
    canvas.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(At(5, 5), kRed) << "a disabled canvas hides its tree";
}

TEST_F(FrameRendererTest, UnchangedTextsAreNotRenderedAgain) {
    GameObject& canvas = AddCanvas();
    GameObject& label = world->CreateObject("label", &canvas);
    auto& layout = label.AddComponent<RectTransform>();
    // Anchors at opposite corners with a zero sizeDelta stretch the label over its whole parent.
    layout.anchorMin = {0, 0};
    layout.anchorMax = {1, 1};
    layout.sizeDelta = {0, 0};
    Text& text = label.AddComponent<Text>();
    text.text = "HHHH";
    text.fontSize = 400;
    text.color = Color::White();
    text.alignment = TextAnchor::MiddleCenter;
    renderer.Draw(world.world());
    const std::uint64_t rendered = renderer.texts().renderCount();
    ASSERT_EQ(rendered, 1u) << "the font is missing?";
    int lit = 0;
    const Image32 picture = Picture();
    // Counts nearly white pixels; the background is black, so these can come from the glyphs
    // alone.
    for (std::uint32_t p : picture.pixels()) lit += Image32::Red(p) > 200 && Image32::Blue(p) > 200;
    EXPECT_GT(lit, 100) << "glyphs show";
    text.color = {1, 0, 0, 1};
    // The first draw covers the changed colour, the second a frame in which nothing changed;
    // neither may raise the count.
    renderer.Draw(world.world());
    renderer.Draw(world.world());
    EXPECT_EQ(renderer.texts().renderCount(), rendered) << "a colour change is a tint, not a new render";
    text.text = "HH";
    renderer.Draw(world.world());
    EXPECT_EQ(renderer.texts().renderCount(), rendered + 1);
}

class WideFrameRendererTest : public FrameRendererTest {
protected:
    // A field 160 pixels high is 90 wide, which leaves (200 - 90) / 2 = 55 pixels of bar on each
    // side and puts the field at x 55 to 144.
    WideFrameRendererTest() : FrameRendererTest(200, 160) {}
};

TEST_F(WideFrameRendererTest, BarsStayBlackBesideTheField) {
    SpriteRenderer& red = AddSprite("frameTest_red", {0, 0, 0});
    // At 40 x 16 = 640 pixels the sprite would reach past both bars, so black at 54 and 145 shows
    // that drawing is cut off at the field.
    red.transform().SetLocalScale({40, 40, 1});  // far wider than the output
    EXPECT_EQ(At(100, 80), kRed);
    EXPECT_EQ(At(56, 80), kRed) << "the field starts at x = 55";
    EXPECT_EQ(At(54, 80), kBlack);
    EXPECT_EQ(At(145, 80), kBlack);
    EXPECT_EQ(Screen::width(), 90) << "the screen is the field";
}

}  // namespace
}  // namespace henstorm::test
