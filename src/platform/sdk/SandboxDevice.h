#pragma once

#include <string>

#include "platform/json/JsonRecord.h"
#include "platform/sdk/DeviceInfo.h"

namespace henstorm {

/// The "device" member of the sandbox file; an empty text takes the value from this machine.
struct SandboxDeviceSettings {
    std::string model;
    std::string systemVersion;
    /// A language name in English ("French"); empty: from LC_ALL, LC_MESSAGES or LANG.
    std::string language;
};
HENSTORM_JSON_RECORD(SandboxDeviceSettings, model, systemVersion, language)

/// The desktop as a device: model and system from the sandbox file or the machine, the language from the
/// environment, and an identifier made once and kept in the data folder ("device-id").
class SandboxDevice : public DeviceInfo {
public:
    /// `dataFolder` holds the identifier's file; empty keeps a fresh identifier in memory only.
    SandboxDevice(const SandboxDeviceSettings& settings, const std::string& dataFolder);

    const std::string& model() const override { return model_; }
    const std::string& systemVersion() const override { return systemVersion_; }
    const std::string& language() const override { return language_; }
    const std::string& uniqueIdentifier() const override { return identifier_; }

    /// The English name of the language a locale such as "fr_FR.UTF-8" names; "English" when unknown.
    static std::string LanguageOfLocale(const std::string& locale);

private:
    std::string model_, systemVersion_, language_, identifier_;
};

}  // namespace henstorm
