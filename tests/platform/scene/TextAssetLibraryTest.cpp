/*
 * Checks that a text library reads files below its root, returns the same asset for a repeated
 * name and refuses files that are missing, too large or outside the root. The fixture sets the
 * root to a temporary folder and Write fills it before Find is called.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/scene/TextAssetLibrary.h"
#include "support/TempFolder.h"

namespace henstorm {
namespace {

class TextAssetLibraryTest : public ::testing::Test {
protected:
    void SetUp() override { library_.SetRoot(folder_.path().string()); }
    void Write(const std::string& name, const std::string& text) {
        // Binary mode stops newline translation, so the size on disk equals text.size().
        std::ofstream(folder_.File(name), std::ios::binary) << text;
    }

    test::TempFolder folder_;
    TextAssetLibrary library_;
};

TEST_F(TextAssetLibraryTest, KeepsOnlyWhatTheFileHolds) {
    Write("small.json", "{\"a\": 1}");
    std::string error;
    const TextAsset* asset = library_.Find("small.json", error);
    ASSERT_NE(asset, nullptr) << error;
    EXPECT_EQ(asset->text, "{\"a\": 1}");
    // Every text stays for the run: a read buffer of the largest allowed size kept with each would cost
    // a mebibyte per text.
    EXPECT_LT(asset->text.capacity(), std::size_t{1} << 17);
    // Compares pointers, not text: a repeated Find must not create a second asset.
    EXPECT_EQ(library_.Find("small.json", error), asset);
}

TEST_F(TextAssetLibraryTest, RefusesMissingOversizedAndOutsideNames) {
    // One byte over the limit is refused, while full.json at exactly kMaxBytes loads, so the limit
    // is inclusive.
    Write("big.json", std::string(TextAssetLibrary::kMaxBytes + 1, ' '));
    Write("full.json", std::string(TextAssetLibrary::kMaxBytes, ' '));
    std::string error;
    EXPECT_EQ(library_.Find("big.json", error), nullptr);
    EXPECT_NE(error.find("larger than"), std::string::npos) << error;
    error.clear();
    EXPECT_EQ(library_.Find("missing.json", error), nullptr);
    EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
    EXPECT_EQ(library_.Find("../small.json", error), nullptr);
    ASSERT_NE(library_.Find("full.json", error), nullptr) << error;
}

}  // namespace
}  // namespace henstorm
