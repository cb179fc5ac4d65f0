#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// One fuzz target per content reader, each in a file of its own under tests/fuzz/targets. Built with
// clang and HENSTORM_LIBFUZZER (scripts/fuzz), every target file is a libFuzzer program; in the normal
// build the targets register themselves instead, and the corpus test feeds each one every input kept
// under tests/fuzz/corpus/NAME, so a crash once found stays fixed in every build.
#ifdef HENSTORM_LIBFUZZER

#include "platform/engine/Log.h"

// Readers log what they refuse; thousands of inputs a second would drown the fuzzer's own lines.
#define HENSTORM_FUZZ_TARGET(Name)                                                      \
    static void Name##Input(std::string_view input);                                    \
    extern "C" int LLVMFuzzerInitialize(int*, char***) {                                \
        ::henstorm::Log::SetSink([](::henstorm::Log::Level, std::string_view) {});      \
        return 0;                                                                       \
    }                                                                                   \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        Name##Input(std::string_view(reinterpret_cast<const char*>(data), size));       \
        return 0;                                                                       \
    }                                                                                   \
    static void Name##Input(std::string_view input)

#else

#include <map>
#include <string>

namespace henstorm::fuzz {

using Entry = void (*)(std::string_view input);

/// Every target of the normal build, by name (the folder of its corpus under tests/fuzz/corpus).
inline std::map<std::string, Entry>& Targets() {
    static std::map<std::string, Entry> targets;
    return targets;
}

inline bool Register(const char* name, Entry entry) { return Targets().emplace(name, entry).second; }

}  // namespace henstorm::fuzz

#define HENSTORM_FUZZ_TARGET(Name)                                                                        \
    static void Name##Input(std::string_view input);                                                      \
    [[maybe_unused]] static const bool Name##Registered = ::henstorm::fuzz::Register(#Name, Name##Input); \
    static void Name##Input(std::string_view input)

#endif
