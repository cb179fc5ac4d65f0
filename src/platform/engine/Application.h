#pragma once

#include <string>

#include "platform/engine/RuntimePlatform.h"

namespace henstorm {

/// Process-wide application settings and identity, as the game and framework read them. The program
/// fills the identity at start-up; the frame loop honours the frame rate and the quit request.
class Application {
public:
    /// Frames per second the window back-end paces to; -1 means the platform default (60).
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool runInBackground();
    static void SetRunInBackground(bool run);

    static const std::string& version();
    static const std::string& identifier();
    static const std::string& productName();
    static const std::string& companyName();
    /// Language of the system, in English ("English", "French", ...), from the environment.
    static const std::string& systemLanguage();
    struct Identity {
        std::string version = "1.0.0";
        std::string identifier = "com.henstorm.game";
        std::string productName = "Henstorm";
        std::string companyName = "Henstorm";
        std::string systemLanguage = "English";
    };
    static const Identity& identity();
    static void SetIdentity(Identity identity);

    /// Asks the program to end after the current frame.
    static void Quit();
    static bool quitRequested();
    /// Clears the request (tests, or a program that runs several sessions).
    static void ResetQuit();

    /// The platform the build runs as (`Android` unless set).
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    /// True on the two phone platforms.
    static bool isMobilePlatform();
    static bool isEditor() { return platform() == RuntimePlatform::Editor; }
};

}  // namespace henstorm
