/*
 * Checks that the purchase ledger writes each change to its file and refuses a file it did not
 * make. The first test changes a ledger, lets it go out of scope and reads the result through a
 * second one on the same path. The second test compares the bytes of a foreign file before and
 * after a failed Open.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/sdk/StoreLedger.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace henstorm {
namespace {

using State = StoreLedger::State;

TEST(StoreLedgerTest, EveryChangeIsInTheFileWhenItReturns) {
    test::TempFolder folder;
    const std::string path = folder.File("data/store.db");
    {
        // The inner scope destroys this ledger before the file is opened again. No save call is
        // made, so Add, SetState and Remove must each have stored their own change.
        StoreLedger ledger;
        std::string error;
        ASSERT_TRUE(ledger.Open(path, error)) << error;
        ASSERT_TRUE(ledger.Add({"t1", "coins", State::Paid, 100.5, "developerPayload"}));
        ASSERT_TRUE(ledger.Add({"t2", "coins", State::Pending, 200, ""}));
        ASSERT_TRUE(ledger.Add({"t3", "noads", State::Paid, 300, ""}));
        ASSERT_TRUE(ledger.SetState("t1", State::Confirmed));
        ASSERT_TRUE(ledger.Remove("t2"));
        // Changing an unknown token fails and adds no entry.
        EXPECT_FALSE(ledger.SetState("missing", State::Confirmed));
        EXPECT_FALSE(ledger.Add({"t3", "noads", State::Paid, 300, ""})) << "a token is unique";
    }
    StoreLedger reopened;
    std::string error;
    ASSERT_TRUE(reopened.Open(path, error)) << error;
    // Of t1, t2 and t3 only t2 was removed, and the other two keep the order they were added in.
    ASSERT_EQ(reopened.entries().size(), 2u);
    const StoreLedger::Entry& first = reopened.entries()[0];
    EXPECT_EQ(first.token, "t1");
    EXPECT_EQ(first.state, State::Confirmed);
    EXPECT_DOUBLE_EQ(first.purchaseTime, 100.5);
    EXPECT_EQ(first.payload, "developerPayload");
    EXPECT_EQ(reopened.entries()[1].token, "t3");
    EXPECT_EQ(reopened.Find("t3")->state, State::Paid);
}

TEST(StoreLedgerTest, AFileThatIsNotALedgerIsRefusedAndLeftAsItWas) {
    test::TempFolder folder;
    const std::string path = folder.File("store.db");
    std::ofstream(path) << "not a database at all, but somebody's notes";
    test::LogCapture log;
    StoreLedger ledger;
    std::string error;
    EXPECT_FALSE(ledger.Open(path, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    std::ifstream in(path);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "not a database at all, but somebody's notes");
}

}  // namespace
}  // namespace henstorm
