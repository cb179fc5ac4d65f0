/*
 * Keeps the process-wide settings in a single State that the static accessors read and write
 * without locking. Quit only raises a flag, which stays up until ResetQuit or a reset of the whole
 * state, so the program has to poll quitRequested to act on it.
 */
#include "platform/engine/Application.h"

#include "platform/engine/ClassStatics.h"

namespace henstorm {
namespace {
struct State {
    int targetFrameRate = -1;
    bool runInBackground = false;
    bool quitRequested = false;
    RuntimePlatform platform = RuntimePlatform::Android;
    Application::Identity identity;
};
// Built on the first call, so it is ready even if used while other static objects are being
// initialised.
State& S() {
    static State state;
    return state;
}
}  // namespace

// Assigns over the existing State, so references handed out earlier stay bound but show the
// defaults.
HENSTORM_CLASS_STATICS(Application, [] { S() = State{}; })

int Application::targetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }
bool Application::runInBackground() { return S().runInBackground; }
void Application::SetRunInBackground(bool run) { S().runInBackground = run; }
const std::string& Application::version() { return S().identity.version; }
const std::string& Application::identifier() { return S().identity.identifier; }
const std::string& Application::productName() { return S().identity.productName; }
const std::string& Application::companyName() { return S().identity.companyName; }
const std::string& Application::systemLanguage() { return S().identity.systemLanguage; }
const Application::Identity& Application::identity() { return S().identity; }
// References from identity() or the string getters see the new values.
void Application::SetIdentity(Identity identity) { S().identity = std::move(identity); }
void Application::Quit() { S().quitRequested = true; }
bool Application::quitRequested() { return S().quitRequested; }
void Application::ResetQuit() { S().quitRequested = false; }
RuntimePlatform Application::platform() { return S().platform; }
void Application::SetPlatform(RuntimePlatform platform) { S().platform = platform; }
// True until SetPlatform is called, since the default platform is Android.
bool Application::isMobilePlatform() {
    return S().platform == RuntimePlatform::Android || S().platform == RuntimePlatform::IPhonePlayer;
}

}  // namespace henstorm
