/*
 * Checks the art book, which paints sprites from JSON recipes in a folder. The first tests load
 * the game's own art and compare it with the recipes and with a list of names in use. The others
 * write small folders of their own to see how faults are reported, how colours and parts resolve,
 * and how tiles wrap. A fault costs only the sprite or file it is in: it is logged once and the
 * rest still paints.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/paint/ArtBook.h"

namespace henstorm {
namespace {

namespace fs = std::filesystem;

/// Error lines logged while it lives.
class LogCapture {
public:
    // The log has a single sink, so a new capture takes over from an earlier one, and the
    // destructor clears the sink instead of giving it back. The sink holds this object's address,
    // so the capture must stay where it was made.
    LogCapture() {
        Log::SetSink([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) lines.emplace_back(line);
        });
    }
    ~LogCapture() { Log::SetSink({}); }
    std::vector<std::string> lines;
};

/// A scratch art folder with a small palette; removed afterwards.
class ArtFolder {
public:
    // The process id keeps test processes running side by side apart, and the counter keeps
    // folders within one process apart.
    ArtFolder()
        : path_(fs::temp_directory_path() /
                ("henstorm-art-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++))) {
        fs::create_directories(path_);
        // Recipes in these tests can use only these three colour names, plus aliases they define
        // themselves.
        Write("palette.json", R"({"colors": {"white": "#ffffff", "ink": "#101020", "red": "#ff0000"}})");
    }
    ~ArtFolder() { fs::remove_all(path_); }
    void Write(const std::string& name, const std::string& text) const {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before a book loads it.
        std::ofstream(path_ / name) << text;
    }
    ArtBookOptions Options() const { return {path_.string(), 1, 1}; }

private:
    static inline int counter_ = 0;
    fs::path path_;
};

// Makes a recipe of 40 x 20 pixels at 20 per unit, so 2 x 1 world units. The text in extra is
// pasted in after the ppu and must bring its own leading comma. Nothing is escaped.
std::string SpriteJson(const std::string& name, const std::string& layers, const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "size": [40, 20], "ppu": 20)" + extra + R"(, "layers": )" + layers +
           "}";
}

// Reads the recipes a second time, straight from the JSON, and holds the painted result against
// them, so new art is covered without touching the test.
TEST(ArtBookTest, PaintsEveryCommittedRecipe) {
    LogCapture log;
    ArtBook book;
    book.Load();
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(book.errors().empty()) << book.errors().front();
    EXPECT_TRUE(log.lines.empty());

    std::map<std::string, nlohmann::json> recipes;
    for (const fs::directory_entry& entry : fs::directory_iterator(HENSTORM_ASSET_DIR "/art")) {
        if (entry.path().filename() == "palette.json") continue;
        nlohmann::json file = nlohmann::json::parse(std::ifstream(entry.path()));
        for (const nlohmann::json& recipe : file["sprites"]) {
            nlohmann::json withPpu = recipe;
            // A sprite's own ppu wins; without one the file's value applies.
            if (!withPpu.contains("ppu")) withPpu["ppu"] = file["ppu"];
            recipes[recipe["name"]] = withPpu;
        }
    }
    // Equal counts here, with each recipe found below, mean that the book has no sprite beyond the
    // recipes.
    ASSERT_EQ(book.Names().size(), recipes.size());
    for (const auto& [name, recipe] : recipes) {
        SCOPED_TRACE(name);
        const PaintedSprite* sprite = book.FindSprite(name);
        ASSERT_NE(sprite, nullptr);
        EXPECT_FALSE(sprite->placeholder);
        // One pixel per recipe unit, so this also relies on the default pixel scale being 1.
        EXPECT_EQ(sprite->image.width(), recipe["size"][0].get<int>());
        EXPECT_EQ(sprite->image.height(), recipe["size"][1].get<int>());
        EXPECT_GT(sprite->image.CountAlphaAtLeast(128), 0) << "nothing clearly visible was painted";
        const float ppu = recipe["ppu"].get<float>();
        EXPECT_FLOAT_EQ(sprite->worldSize.x, recipe["size"][0].get<float>() / ppu);
        EXPECT_FLOAT_EQ(sprite->worldSize.y, recipe["size"][1].get<float>() / ppu);
        // Loading also gives the sprite library each sprite's world size, so the size used in the
        // game agrees with the picture.
        const Sprite* model = SpriteLibrary::Instance().Find(name);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->size, sprite->worldSize);
        // Both lookups lead to the same stored image, not to a copy.
        EXPECT_EQ(book.Find(name), &sprite->image);
    }
    EXPECT_EQ(book.Find("no_such_sprite"), nullptr);
}

// The names are written out by hand because the test above takes its names from the recipes, so it
// would still pass if one were renamed or removed.
TEST(ArtBookTest, HasTheSpritesScenesReferTo) {
    ArtBook book;
    book.Load();
    for (const char* name : {"ship_gun0",
                             "ship_gun1",
                             "ship_gun2",
                             "shield_bubble",
                             "power_aura",
                             "chicken_red_0",
                             "chicken_red_1",
                             "chicken_blue_0",
                             "chicken_blue_1",
                             "chicken_gold_0",
                             "chicken_gold_1",
                             "rock",
                             "boss_hen",
                             "boss_ufo",
                             "bullet_gun0",
                             "bullet_gun1",
                             "bullet_gun2_0",
                             "bullet_gun2_1",
                             "bullet_gun2_2",
                             "bullet_gun2_3",
                             "bullet_egg",
                             "bullet_orb",
                             "coin_0",
                             "coin_3",
                             "clover",
                             "pickup_gun0",
                             "pickup_upgrade",
                             "pickup_power",
                             "explosion_0",
                             "explosion_4",
                             "spark",
                             "smoke",
                             "bg_stars",
                             "bg_nebula",
                             "ui_panel",
                             "ui_button_green_normal",
                             "ui_button_blue_pressed",
                             "ui_button_orange_disabled",
                             "icon_pause",
                             "icon_music_off",
                             "icon_sound_on",
                             "icon_video",
                             "icon_leaderboard",
                             "icon_heart",
                             "icon_shield",
                             "ui_bar_frame",
                             "ui_bar_fill",
                             "ui_wheel",
                             "ui_wheel_pointer",
                             "map_level_locked",
                             "map_level_open",
                             "map_level_done_3",
                             "map_path_dot"})
        EXPECT_NE(book.Find(name), nullptr) << name;
    const PaintedSprite* panel = book.FindSprite("ui_panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_GT(panel->border[0], 0) << "panels stretch by nine-slice";
}

// Puts one sound sprite and all the broken ones into a single file, so it also shows that a fault
// does not spill over to its neighbours.
TEST(ArtBookTest, BrokenRecipesGetAPlaceholderAndOneErrorNamingFileAndShape) {
    struct Case {
        const char* sprite;
        std::string layers;
        std::string expected;  // in the error line, after the file and sprite names
    };
    const std::string good = R"([{"type": "circle", "r": 8, "fill": "red"}])";
    // The order matters: the error at index i is compared with case i, so errors must come in the
    // order of the sprites in the file.
    const Case cases[] = {
        {"unknown_colour", R"([{"type": "circle", "id": "eye", "r": 8, "fill": "mauve"}])",
         "layers[0] 'eye' (circle): unknown colour 'mauve'"},
        {"misspelt_field", R"([{"type": "circle", "r": 8, "radus": 3, "fill": "red"}])",
         "unknown field 'radus'"},
        {"wrong_type", R"([{"type": "rect", "size": "big", "fill": "red"}])", "field 'size' must be [x, y]"},
        {"unknown_kind", R"([{"type": "blob", "fill": "red"}])", "unknown shape type 'blob'"},
        {"paints_nothing", R"([{"type": "circle", "r": 8}])", "paints nothing"},
        {"missing_part", R"([{"use": "wheel"}])", "no part named 'wheel'"},
        {"part_loop", R"([{"use": "loop"}])", "part 'loop' > layers[0] (use)"},
        {"bad_nested",
         R"([{"type": "group", "layers": [{"type": "ring", "id": "rim", "r": 5, "inner": 9, "fill": "red"}]}])",
         "layers[0] (group) > layers[0] 'rim' (ring): field 'inner' must be smaller"},
        {"bad_gradient", R"([{"type": "circle", "r": 8, "fill": {"radial": "centre", "stops": ["red"]}}])",
         "field 'stops'"},
    };
    ArtFolder folder;
    // The sound sprite comes first but logs nothing, so the error indexes still start at the first
    // case.
    std::string sprites = SpriteJson("fine", good);
    for (const Case& test : cases) sprites += ",\n" + SpriteJson(test.sprite, test.layers);
    // The part uses itself, so following it without a check would never end.
    folder.Write("broken.json", R"({"parts": {"loop": [{"use": "loop"}]}, "sprites": [)" + sprites + "]}");

    LogCapture log;
    ArtBook book;
    book.Load(folder.Options());
    // Asserted, since the loop below indexes the lines by case.
    ASSERT_EQ(log.lines.size(), std::size(cases));
    EXPECT_EQ(book.errors(), log.lines);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& test = cases[i];
        SCOPED_TRACE(test.sprite);
        // Searching backwards from position 0 can match only at the very start, so this tests the
        // prefix.
        EXPECT_EQ(log.lines[i].rfind("art: broken.json: sprite '" + std::string(test.sprite) + "': ", 0), 0u)
            << log.lines[i];
        EXPECT_NE(log.lines[i].find(test.expected), std::string::npos) << log.lines[i];
        const PaintedSprite* sprite = book.FindSprite(test.sprite);
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(sprite->placeholder);
        // The placeholder keeps the recipe's own size, 40 pixels or 2 units, so the broken sprite
        // still takes up its proper space.
        EXPECT_EQ(sprite->image.width(), 40);
        EXPECT_EQ(sprite->image.At(0, 0), Image32::Pack(255, 0, 255, 255)) << "magenta stands out";
        EXPECT_FLOAT_EQ(sprite->worldSize.x, 2);
    }
    const PaintedSprite* fine = book.FindSprite("fine");
    ASSERT_NE(fine, nullptr);
    EXPECT_FALSE(fine->placeholder);
    // A circle of radius 8 covers about 201 pixels; asking for 100 fully opaque ones leaves room
    // for its soft edge.
    EXPECT_GT(fine->image.CountAlphaAtLeast(255), 100);
}

// The file names fix the order: errors are expected in name order, and d_ok.json has to be read
// before e_dup.json to be the one that owns the name.
TEST(ArtBookTest, BadFilesAreReportedAndTheRestStillPaints) {
    ArtFolder folder;
    folder.Write("a_truncated.json", R"({"sprites": [)");
    // Far beyond the limit of 64 levels. Anything that walked this value recursively could run out
    // of stack, so it has to be refused early.
    folder.Write("a_very_deep.json",
                 R"({"sprites": )" + std::string(200000, '[') + std::string(200000, ']') + "}");
    folder.Write("b_wrong_shape.json", R"({"sprites": {"name": "x"}})");
    folder.Write("c_nameless.json", R"({"sprites": [{"size": [8, 8]}]})");
    folder.Write("d_ok.json", R"({"ppu": 10, "sprites": [)" +
                                  SpriteJson("dup", R"([{"type": "circle", "r": 8, "fill": "red"}])") + "]}");
    folder.Write(
        "e_dup.json",
        R"({"sprites": [)" + SpriteJson("dup", R"([{"type": "circle", "r": 8, "fill": "red"}])") + "]}");
    LogCapture log;
    ArtBook book;
    book.Load(folder.Options());
    // One line for each of the five faulty files; d_ok.json adds none.
    ASSERT_EQ(log.lines.size(), 5u);
    EXPECT_NE(log.lines[0].find("a_truncated.json is not valid JSON"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[1].find("a_very_deep.json is refused: the JSON nests deeper than 64 levels"),
              std::string::npos)
        << log.lines[1];
    // With the deep file's line removed, the later ones move down by one: b is now at 1, c at 2
    // and e at 3.
    log.lines.erase(log.lines.begin() + 1);
    EXPECT_NE(log.lines[1].find("b_wrong_shape.json: field 'sprites' must be a list"), std::string::npos)
        << log.lines[1];
    EXPECT_NE(log.lines[2].find("c_nameless.json: sprites[0] needs a \"name\""), std::string::npos)
        << log.lines[2];
    EXPECT_NE(log.lines[3].find("e_dup.json: sprite 'dup' is already defined in d_ok.json"),
              std::string::npos)
        << log.lines[3];
    // The first definition stands and stays painted; the later duplicate is only reported.
    ASSERT_NE(book.FindSprite("dup"), nullptr);
    EXPECT_FALSE(book.FindSprite("dup")->placeholder);

    // Takes over the sink, so the next load's errors land here and not in log.
    LogCapture missing;
    book.Load({"/nonexistent/art", 1, 1});
    EXPECT_EQ(missing.lines.size(), 1u);
    // A load replaces what the book held, even when the folder is missing: the sprites from the
    // first load are gone.
    EXPECT_TRUE(book.Names().empty());
}

TEST(ArtBookTest, PaletteAliasesTilesAndPixelScale) {
    ArtFolder folder;
    // The colour resolves in steps: the part fills with "body", the use maps that to "tone", and
    // the sprite defines "tone" as red at half opacity. The first sprite brings its own ppu of 20;
    // the tile has none and takes the file's 16.
    folder.Write(
        "t.json",
        R"({"ppu": 16, "parts": {"dot": [{"type": "circle", "r": 4, "fill": "body"}]}, "sprites": [)" +
            SpriteJson("aliased", R"([{"use": "dot", "colors": {"body": "tone"}}])",
                       R"(, "colors": {"tone": "red@0.5"})") +
            "," +
            R"({"name": "tile", "size": [32, 32], "tile": true,
                                   "layers": [{"type": "circle", "c": [0, 16], "r": 3, "fill": "white"}]})" +
            "]}");
    ArtBook book;
    ArtBookOptions options = folder.Options();
    // Doubles the pixels but not the world size: 40 wide becomes 80, 20 per unit becomes 40, and
    // 80 / 40 is still 2 units.
    options.pixelScale = 2;
    book.Load(options);
    ASSERT_TRUE(book.errors().empty()) << book.errors().front();

    const PaintedSprite* aliased = book.FindSprite("aliased");
    ASSERT_NE(aliased, nullptr);
    EXPECT_EQ(aliased->image.width(), 80);
    EXPECT_FLOAT_EQ(aliased->worldSize.x, 2);
    EXPECT_FLOAT_EQ(aliased->pixelsPerUnit, 40);
    std::uint32_t centre = aliased->image.At(40, 20);
    EXPECT_NEAR(Image32::Alpha(centre), 128, 1);
    // Pixels are stored with the colour multiplied by alpha, so full red at half opacity reads
    // 128, not 255.
    EXPECT_NEAR(Image32::Red(centre), 128, 1);

    // The dot sits on the tile's top edge, so its lower half shows at the top and its upper half at the
    // bottom.
    const Image32* tile = book.Find("tile");
    ASSERT_NE(tile, nullptr);
    // At scale 2 the tile is 64 pixels square and the dot's radius 6, so rows 1 and 62 lie inside
    // its two halves and row 32 is well clear of both.
    EXPECT_EQ(Image32::Alpha(tile->At(32, 1)), 255);
    EXPECT_EQ(Image32::Alpha(tile->At(32, 62)), 255);
    EXPECT_EQ(Image32::Alpha(tile->At(32, 32)), 0);
}

}  // namespace
}  // namespace henstorm
