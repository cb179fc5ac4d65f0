#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/FuzzTarget.h"
#include "support/LogCapture.h"

namespace henstorm::test {
namespace {

namespace fs = std::filesystem;

const fs::path kCorpus = fs::path(HENSTORM_SOURCE_DIR) / "tests" / "fuzz" / "corpus";

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every kept input of every reader (its seeds, and each input that once crashed it) goes through the
// reader again, in this build and under the sanitizers; a crash fails the suite here.
TEST(FuzzCorpusTest, EveryKeptInputReadsWithoutACrash) {
    ASSERT_FALSE(fuzz::Targets().empty());
    for (const auto& [name, entry] : fuzz::Targets()) {
        const fs::path folder = kCorpus / name;
        ASSERT_TRUE(fs::is_directory(folder)) << "every target keeps a corpus: " << folder;
        bool any = false;
        for (const auto& file : fs::directory_iterator(folder)) {
            SCOPED_TRACE(file.path().string());
            LogCapture quiet;
            entry(ReadBytes(file.path()));
            any = true;
        }
        EXPECT_TRUE(any) << "the corpus of " << name << " is empty";
    }
    for (const auto& folder : fs::directory_iterator(kCorpus))
        EXPECT_TRUE(fuzz::Targets().contains(folder.path().filename().string()))
            << "no target reads the corpus " << folder.path();
}

}  // namespace
}  // namespace henstorm::test
