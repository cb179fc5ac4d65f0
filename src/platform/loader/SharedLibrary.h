#pragma once

#include <optional>
#include <string>

namespace henstorm {

/// A shared library opened at run time, in a symbol scope of its own, and the functions looked up in it.
/// Once opened it stays open for the life of the process (nothing unloads code that may still be called).
class SharedLibrary {
public:
    /// Opens `soname`; false with `error` saying why when it cannot.
    bool Open(const char* soname, std::string& error);
    /// Looks `symbol` up into `out`; false with `error` naming the library and the symbol when it lacks it.
    template <class Function>
    bool Find(const char* symbol, Function& out, std::string& error) const {
        out = reinterpret_cast<Function>(Address(symbol));
        if (!out) error = std::string(soname_) + " has no " + symbol;
        return out != nullptr;
    }
    /// Gives back a library that turned out to be unusable (a function missing).
    void Close();

private:
    void* Address(const char* symbol) const;

    void* handle_ = nullptr;
    const char* soname_ = "";
};

/// A table of a library's functions once opened, or why it could not be: what a `Get` keeps for the process.
template <class Table>
struct OpenedTable {
    std::optional<Table> table;
    std::string error;

    /// Opens `soname` and fills the table with `find(library, table, error)`, which looks up every member
    /// and says whether all were there; a library without them all is given back.
    template <class Find>
    static OpenedTable Open(const char* soname, Find find) {
        OpenedTable opened;
        SharedLibrary library;
        if (!library.Open(soname, opened.error)) return opened;
        Table filled{};
        if (find(library, filled, opened.error))
            opened.table = filled;
        else
            library.Close();
        return opened;
    }

    /// The table, or nullptr with `error` (when given) saying why.
    const Table* Get(std::string* why) const {
        if (!table && why) *why = error;
        return table ? &*table : nullptr;
    }
};

}  // namespace henstorm
