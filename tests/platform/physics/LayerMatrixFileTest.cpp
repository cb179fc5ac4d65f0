/*
 * Feeds JSON texts to LayerMatrixFile::Apply, and the game's own layers.json to Load, then reads
 * the result back through Layers. A name's place in the list becomes its layer number, and a pair
 * listed as apart stops those two layers from meeting, whichever is asked about first. Layers is
 * reached through static calls, so what one test sets would still be there for the next; the
 * fixture clears it after each test.
 */
#include "platform/physics/LayerMatrixFile.h"

#include <gtest/gtest.h>

#include "platform/engine/Layers.h"

namespace henstorm {
namespace {

class LayerMatrixFileTest : public ::testing::Test {
protected:
    // Runs even when a failed ASSERT leaves the test body early, so a half-finished test does not
    // pass its matrix on.
    ~LayerMatrixFileTest() override { Layers::Reset(); }
};

TEST_F(LayerMatrixFileTest, NamesTheLayersAndKeepsTheListedPairsApartBothWays) {
    std::string error;
    ASSERT_TRUE(LayerMatrixFile::Apply(R"({"about": "x", "layers": ["Default", "Shots", "Crowd"],
                                           "apart": [["Crowd", "Crowd"], ["Crowd", "Shots"]]})",
                                       error))
        << error;
    const int shots = Layers::NameToLayer("Shots"), crowd = Layers::NameToLayer("Crowd");
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(crowd, 2);
    EXPECT_EQ(Layers::NameToLayer("Nothing"), -1);
    EXPECT_FALSE(Layers::Meet(crowd, crowd));
    EXPECT_FALSE(Layers::Meet(shots, crowd));
    EXPECT_FALSE(Layers::Meet(crowd, shots));
    EXPECT_TRUE(Layers::Meet(shots, shots));
    EXPECT_TRUE(Layers::Meet(0, crowd));
}

// Only pairs whose callbacks react to nothing but the ship are kept apart: the ship and the borders are
// on Default, and a player's bullet sets its flight up at its first contact, whatever it touches.
TEST_F(LayerMatrixFileTest, TheGameKeepsApartOnlyWhatReactsToTheShipAlone) {
    LayerMatrixFile::Load(HENSTORM_ASSET_DIR "/layers.json");
    const int bullets = Layers::NameToLayer("PlayerBullets"), enemies = Layers::NameToLayer("Enemies"),
              eggs = Layers::NameToLayer("EnemyBullets"), pickups = Layers::NameToLayer("Pickups");
    // An unknown name gives -1 and Default is 0, so above zero means the name was found in the
    // file. The ASSERT stops here rather than asking Meet about layer -1.
    ASSERT_TRUE(bullets > 0 && enemies > 0 && eggs > 0 && pickups > 0);
    for (const int layer : {0, bullets, enemies, eggs, pickups}) {
        EXPECT_TRUE(Layers::Meet(0, layer)) << layer;
        EXPECT_TRUE(Layers::Meet(bullets, layer)) << layer;
    }
    // Both loops run over the same three layers, so this also covers each layer with itself, such
    // as enemies with enemies.
    for (const int a : {enemies, eggs, pickups})
        for (const int b : {enemies, eggs, pickups}) EXPECT_FALSE(Layers::Meet(a, b)) << a << ", " << b;
}

TEST_F(LayerMatrixFileTest, ABadMatrixIsRefusedAndEveryLayerMeetsAgain) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"not json", ""},
        {R"(["Default"])", "expected an object"},
        {R"({"layers": ["Default"], "extra": 1})", "unknown member 'extra'"},
        {R"({"apart": []})", "'layers' is missing"},
        {R"({"layers": []})", "1 to 32 names"},
        {R"({"layers": ["Shots", "Default"]})", "layer 0 must be 'Default'"},
        {R"({"layers": ["Default", "A", "A"]})", "'A' is listed twice"},
        {R"({"layers": ["Default", ""]})", "layer 1 is not a name"},
        {R"({"layers": ["Default", "A"], "apart": [["A", "B"]]})", "apart[0] is not a pair"},
        {R"({"layers": ["Default", "A"], "apart": [["A"]]})", "apart[0] is not a pair"},
        {R"({"layers": ["Default", "A"], "apart": {"A": "A"}})", "list of pairs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts each case from a matrix that differs from the reset state: A is layer 1 and does
        // not meet itself. The checks after Apply can then tell a cleared matrix from an old one
        // left in place.
        Layers::Set({"Default", "A"}, {{1, 1}});
        std::string error;
        EXPECT_FALSE(LayerMatrixFile::Apply(c.text, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_TRUE(Layers::Meet(1, 1));
        EXPECT_EQ(Layers::NameToLayer("A"), -1);
    }
    std::string error;
    std::string many = R"({"layers": ["Default")";
    // Default plus L1 up to L of kMaxLayers makes kMaxLayers + 1 names, one too many.
    for (int i = 1; i <= Layers::kMaxLayers; ++i) many += ", \"L" + std::to_string(i) + "\"";
    EXPECT_FALSE(LayerMatrixFile::Apply(many + "]}", error));
}

}  // namespace
}  // namespace henstorm
