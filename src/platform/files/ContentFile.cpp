#include "platform/files/ContentFile.h"

#include <fstream>

namespace henstorm {

bool ContentFile::Read(const std::string& path, std::string& text, std::string& error, std::size_t maxBytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return false;
    }
    // Read in chunks up to one byte past the cap: the size a device or a pipe reports cannot be trusted.
    std::string bytes;
    char chunk[1 << 16];
    while (in && bytes.size() <= maxBytes) {
        in.read(chunk, sizeof chunk);
        bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    if (bytes.size() > maxBytes) {
        error = "is larger than " + std::to_string(maxBytes) + " bytes";
        return false;
    }
    if (in.bad()) {
        error = "cannot be read";
        return false;
    }
    text = std::move(bytes);
    return true;
}

}  // namespace henstorm
