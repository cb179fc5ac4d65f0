#include <gtest/gtest.h>

#include "platform/engine/ClassStatics.h"

namespace henstorm::test {
namespace {

// Every test starts with the class-level state of a fresh program: no single instances, counters at 0.
class ResetClassStatics : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { ClassStatics::ResetAll(); }
};

[[maybe_unused]] const bool installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new ResetClassStatics);
    return true;
}();

}  // namespace
}  // namespace henstorm::test
