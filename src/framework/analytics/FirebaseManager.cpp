/*
 * Turns the default remote values into typed entries and writes crash-report calls to the log.
 * Start runs ApplyDefaultConfig, which reads each text by its declared type and stores it in
 * _remoteConfigs under its key. The remote-value getters do not consult that map: they answer the
 * default passed to them, or an empty text for strings.
 */
#include "framework/analytics/FirebaseManager.h"

#include <charconv>

#include "platform/engine/ClassStatics.h"
#include "platform/engine/Log.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {
namespace {

// Reads the longest numeric prefix, independent of locale: as an int, "12abc" gives 12 and "3.7"
// gives 3. On a parse failure or an out-of-range number the value stays 0; a leading space or plus
// sign counts as a failure.
template <class Number>
Number Parsed(const std::string& text) {
    Number value{};
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

void FirebaseManager::ApplyDefaultConfig() {
    // Entries are applied in order, so the last of several with the same key wins. Keys already in
    // the map but not in the list are kept.
    for (const auto& entry : defaultValues) {
        switch (entry.type) {
            case ETypeValueFirebase::Long:
                // Held as int, the only integer type in RemoteValue, so a text above 2147483647
                // reads as 0.
                _remoteConfigs[entry.key] = Parsed<int>(entry.value);
                break;
            case ETypeValueFirebase::Double:
                _remoteConfigs[entry.key] = Parsed<float>(entry.value);
                break;
            case ETypeValueFirebase::Bool:
                // Only these two spellings are true; "TRUE" and "1" read as false.
                _remoteConfigs[entry.key] = entry.value == "true" || entry.value == "True";
                break;
            // String entries, and any type value outside the enum, keep their text as it is.
            default:
                _remoteConfigs[entry.key] = entry.value;
        }
    }
}

void FirebaseManager::LogCaughtException() {
    Log::Info("FirebaseManager.Crashlytic LogCaughtException Catching an logging an exception.");
}
void FirebaseManager::WriteCustomLog(const std::string& s) {
    Log::Info("Logging message to Crashlytics session: " + s);
}
void FirebaseManager::SetCustomKey(const std::string& key, const std::string& value) {
    Log::Info("Setting Crashlytics Custom Key: <" + key + " / " + value + ">");
}
void FirebaseManager::SetUserIdCrashlytic(const std::string& id) {
    Log::Info("Setting Crashlytics user identifier: " + id);
}
void FirebaseManager::MergeAllKeys() { Log::Info("Orrin FirebaseManager RemoteConfig MergeAllKeys"); }

// These events belong to the class, not to an instance, so their listeners would outlive the
// manager unless cleared.
HENSTORM_CLASS_STATICS(FirebaseManager, [] {
    FirebaseManager::OnLoginFacebookCompleted.Clear();
    FirebaseManager::OnSignInCompleted.Clear();
})

HENSTORM_REGISTER_RECORD(FirebaseRemoteComponent, [](RecordDeclaration<FirebaseRemoteComponent>& d) {
    d.Enum<ETypeValueFirebase>({{"String", ETypeValueFirebase::String},
                                {"Long", ETypeValueFirebase::Long},
                                {"Double", ETypeValueFirebase::Double},
                                {"Bool", ETypeValueFirebase::Bool}});
    d.Field("key", &FirebaseRemoteComponent::key);
    d.Field("value", &FirebaseRemoteComponent::value);
    d.Field("type", &FirebaseRemoteComponent::type);
})

HENSTORM_REGISTER_COMPONENT(FirebaseManager, [](ComponentDeclaration<FirebaseManager>& d) {
    d.Field("defaultValues", &FirebaseManager::defaultValues);
    d.Field("topic", &FirebaseManager::topic);
})

}  // namespace henstorm
