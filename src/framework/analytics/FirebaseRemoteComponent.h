#pragma once

#include <string>

namespace henstorm {

/// How a remote value's text is read.
enum class ETypeValueFirebase { String = 0, Long = 1, Double = 2, Bool = 3 };

/// A default remote value (scene data of `FirebaseManager`).
struct FirebaseRemoteComponent {
    std::string key;
    std::string value;
    ETypeValueFirebase type = ETypeValueFirebase::String;
};

}  // namespace henstorm
