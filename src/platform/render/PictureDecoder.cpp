/*
 * Checks and decodes picture bytes in two stages. The headers are parsed by hand, PNG first and
 * then JPEG, to learn the declared size without decoding pixels. Only a size within the limits
 * reaches the installed function pointer, and the decoded picture must match the declared size
 * before it is handed out. Install has to run before the first Decode that is to succeed; that
 * pointer is the one piece of shared state.
 */
#include "platform/render/PictureDecoder.h"

#include <cstdint>

namespace henstorm {
namespace {

// A function-local static exists from its first use, so Install works however early it is called;
// the reference lets it assign through.
PictureDecoder::Function& Installed() {
    static PictureDecoder::Function decode = nullptr;
    return decode;
}

// Reads `count` bytes (at most 4) from `at`, a range the caller must have checked: 0x02 0x80 gives
// 640. The cast to unsigned char stops a byte over 0x7f from being sign-extended.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::optional<PictureDecoder::Size> PngSize(std::string_view bytes) {
    // The signature, then the IHDR chunk: length, type, width, height.
    constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    const std::uint32_t width = BigEndian(bytes, 16, 4), height = BigEndian(bytes, 20, 4);
    // Sizes this large might not fit an int, so both sides become 2^30, which Decode refuses as
    // too big.
    if (width > 1u << 30 || height > 1u << 30) return PictureDecoder::Size{1 << 30, 1 << 30};
    return PictureDecoder::Size{static_cast<int>(width), static_cast<int>(height)};
}

bool IsStartOfFrame(unsigned char marker) {
    // SOF0 to SOF15, less DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

std::optional<PictureDecoder::Size> JpegSize(std::string_view bytes) {
    if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xff ||
        static_cast<unsigned char>(bytes[1]) != 0xd8)
        return std::nullopt;
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xff) return std::nullopt;
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xff) {  // fill byte
            ++at;
            continue;
        }
        if ((marker >= 0xd0 && marker <= 0xd7) || marker == 0x01) {  // no length follows
            at += 2;
            continue;
        }
        const std::uint32_t length = BigEndian(bytes, at + 2, 2);
        if (length < 2) return std::nullopt;
        if (IsStartOfFrame(marker)) {
            // Length, precision, height, width.
            if (at + 9 > bytes.size()) return std::nullopt;
            return PictureDecoder::Size{static_cast<int>(BigEndian(bytes, at + 7, 2)),
                                        static_cast<int>(BigEndian(bytes, at + 5, 2))};
        }
        // The length counts its own two bytes but not the marker's: from 2, a segment of length 16
        // leads to 20. As the length is at least 2 here, the loop always moves on.
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureDecoder::Size> PictureDecoder::DeclaredSize(std::string_view bytes) {
    if (auto size = PngSize(bytes)) return size;
    return JpegSize(bytes);
}

bool PictureDecoder::Decode(std::string_view bytes, Image32& out, std::string& error) {
    const auto size = DeclaredSize(bytes);
    if (!size) {
        error = "not a PNG or JPEG picture";
        return false;
    }
    if (size->width <= 0 || size->height <= 0 || size->width > kMaxSide || size->height > kMaxSide) {
        error = "picture of " + std::to_string(size->width) + "x" + std::to_string(size->height) +
                " pixels; at most " + std::to_string(kMaxSide) + " on a side";
        return false;
    }
    if (!Installed()) {
        error = "no picture decoder in this build";
        return false;
    }
    // Decoding into a local keeps `out` untouched on failure.
    Image32 decoded;
    if (!Installed()(bytes, decoded, error)) return false;
    if (decoded.width() != size->width || decoded.height() != size->height) {
        error = "the picture is not the size its header declares";
        return false;
    }
    out = std::move(decoded);
    return true;
}

void PictureDecoder::Install(Function decode) { Installed() = decode; }

}  // namespace henstorm
