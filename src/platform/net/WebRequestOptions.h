#pragma once

#include <cstddef>

namespace henstorm {

/// Limits of one web request. Times in milliseconds, the body cap in bytes.
struct WebRequestOptions {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 15000;
    std::size_t maxBodyBytes = 4 * 1024 * 1024;
};

}  // namespace henstorm
