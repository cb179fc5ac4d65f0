/*
 * Checks the loading of shared libraries into tables of function pointers. A small table with one
 * C library function shows both outcomes: a table that can be called, or a null table with an
 * error that says what was missing. The last test then loads the real SDL tables.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/sdl/SdlImageLibrary.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/sdl/SdlTtfLibrary.h"
#include "platform/loader/SharedLibrary.h"

namespace henstorm {
namespace {

// A stand-in for a library's table: the C library's string length, and whatever else a case asks for.
struct StringTable {
    // The type is taken from the declaration of strlen, so the pointer's signature matches the
    // function it is filled with.
    decltype(&std::strlen) length = nullptr;
};

OpenedTable<StringTable> OpenStringTable(const char* soname, const char* symbol) {
    // The callback fills the table once the library is open, and its false result makes the whole
    // open fail. It captures only the symbol pointer, so the text must outlive the call.
    return OpenedTable<StringTable>::Open(
        soname, [symbol](const SharedLibrary& library, StringTable& table, std::string& error) {
            return library.Find(symbol, table.length, error);
        });
}

TEST(SharedLibraryTest, AMissingLibraryOrFunctionLeavesNoTableAndSaysWhich) {
    const struct {
        const char* name;
        const char* soname;
        const char* symbol;
        const char* error;  // "" when the table opens
    } cases[] = {
        {"a library and a function that are there", "libc.so.6", "strlen", ""},
        {"no such library", "libhenstorm-missing.so.0", "strlen", "cannot open libhenstorm-missing.so.0: "},
        {"a library without the function", "libc.so.6", "henstorm_missing",
         "libc.so.6 has no henstorm_missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const OpenedTable<StringTable> opened = OpenStringTable(c.soname, c.symbol);
        std::string error;
        const StringTable* table = opened.Get(&error);
        if (std::string(c.error).empty()) {
            ASSERT_NE(table, nullptr) << error;
            // Calling through the pointer proves that the symbol was really resolved.
            EXPECT_EQ(table->length("four"), 4u);
        } else {
            EXPECT_EQ(table, nullptr);
            // Only the start is compared, because the reason after "cannot open ...: " is not
            // fixed here.
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        }
    }
}

TEST(SharedLibraryTest, SdlAndItsTextAndPictureLibrariesHaveEveryFunctionTheBackEndsCall) {
    // The string is shared by the three checks and printed only for one that fails.
    std::string error;
    EXPECT_NE(SdlLibrary::Get(&error), nullptr) << error;
    EXPECT_NE(SdlTtfLibrary::Get(&error), nullptr) << error;
    EXPECT_NE(SdlImageLibrary::Get(&error), nullptr) << error;
}

}  // namespace
}  // namespace henstorm
