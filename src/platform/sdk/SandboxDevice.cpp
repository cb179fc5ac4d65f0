/*
 * Describes the desktop as a device, filling in from the machine what the sandbox file leaves
 * empty. The values are worked out once, in the constructor, which may also create the data folder
 * and write the identifier file there. A locale found in the environment passes through
 * LanguageOfLocale to become an English name, while a language given in the settings is used as it
 * stands.
 */
#include "platform/sdk/SandboxDevice.h"

#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <utility>

#include "platform/engine/Log.h"

namespace henstorm {
namespace {

constexpr std::size_t kIdentifierLength = 32;

// Upper-case hex digits pass too. A line that is cut short or has extra characters fails, and
// KeptIdentifier then replaces the file.
bool IsIdentifier(const std::string& text) {
    if (text.size() != kIdentifierLength) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string NewIdentifier() {
    // Each digit carries 4 random bits, so the 32 digits hold 128.
    std::random_device entropy;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id;
    for (std::size_t i = 0; i < kIdentifierLength; ++i) id += "0123456789abcdef"[digit(entropy)];
    return id;
}

// The identifier of the data folder, made and written there when missing or damaged.
std::string KeptIdentifier(const std::string& dataFolder) {
    if (dataFolder.empty()) return NewIdentifier();
    const std::filesystem::path path = std::filesystem::path(dataFolder) / "device-id";
    std::string kept;
    if (std::ifstream in(path); in) std::getline(in, kept);
    if (IsIdentifier(kept)) return kept;
    std::string made = NewIdentifier();
    // A folder that cannot be made is not reported here: the write below then fails and warns, and
    // the identifier lasts for this run only.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream out(path, std::ios::trunc);
    if (!(out << made << "\n")) Log::Warning("device: cannot keep the device identifier in " + path.string());
    return made;
}

std::string GivenOr(const std::string& given, std::string machine) {
    return given.empty() ? std::move(machine) : given;
}

std::string SystemVersion() {
    utsname name{};
    if (uname(&name) != 0) return "Linux";
    return std::string(name.sysname) + " " + name.release;
}

std::string EnvironmentLocale() {
    // The order is the precedence: LC_ALL wins over LC_MESSAGES, and that over LANG. A variable
    // set to an empty text counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return value;
    return "";
}

}  // namespace

SandboxDevice::SandboxDevice(const SandboxDeviceSettings& settings, const std::string& dataFolder)
    : model_(GivenOr(settings.model, "Linux desktop")),
      systemVersion_(GivenOr(settings.systemVersion, SystemVersion())),
      language_(settings.language.empty() ? LanguageOfLocale(EnvironmentLocale()) : settings.language),
      identifier_(KeptIdentifier(dataFolder)) {}

std::string SandboxDevice::LanguageOfLocale(const std::string& locale) {
    static const std::pair<const char*, const char*> kLanguages[] = {
        {"ar", "Arabic"},     {"cs", "Czech"},     {"da", "Danish"},    {"de", "German"},
        {"el", "Greek"},      {"en", "English"},   {"es", "Spanish"},   {"fi", "Finnish"},
        {"fr", "French"},     {"he", "Hebrew"},    {"hi", "Hindi"},     {"hu", "Hungarian"},
        {"id", "Indonesian"}, {"it", "Italian"},   {"ja", "Japanese"},  {"ko", "Korean"},
        {"nl", "Dutch"},      {"no", "Norwegian"}, {"nb", "Norwegian"}, {"pl", "Polish"},
        {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},   {"sv", "Swedish"},
        {"th", "Thai"},       {"tr", "Turkish"},   {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
        {"zh", "Chinese"},
    };
    // The letters before the first other character form the code, so "pt_BR.UTF-8" gives "pt" and
    // Portuguese. The whole code must match: "fil_PH" gives "fil", which is not "fi", and ends as
    // English, as do "C" and an empty locale.
    std::string code;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const auto& [prefix, name] : kLanguages)
        if (code == prefix) return name;
    return "English";
}

}  // namespace henstorm
