/*
 * Checks that PNG and JPEG bytes decode only when they are whole and within the size limit, and
 * that loaded pictures are registered as sprites. The helpers make the input in memory: a real
 * encoded PNG, and a JPEG that stops after its size. Oversized pictures must be refused on their
 * declared size.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/render/LoadedPictures.h"
#include "platform/render/PictureDecoder.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/sdl/PngFile.h"

namespace henstorm {
namespace {

std::string PngOf(int width, int height) {
    Image32 image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.At(x, y) = Image32::Pack(200, 40, 40, 255);
    std::string bytes, error;
    EXPECT_TRUE(PngFile::Encode(image, bytes, error)) << error;
    return bytes;
}

// A JPEG's start and the frame header that declares its size: enough for the size, nothing to decode.
std::string JpegHeader(int width, int height) {
    std::string bytes = "\xff\xd8\xff\xe0";
    // The length is passed explicitly, since a plain literal would end at its first zero byte.
    bytes += std::string("\x00\x04\x00\x00", 4);  // an APP0 segment of two bytes
    bytes += "\xff\xc0";
    // The segment length 17 counts its own two bytes; the 8 is the bits per sample.
    bytes += std::string("\x00\x11\x08", 3);
    // Height comes before width, high byte first: 2000 is 0x07d0 and is written as 07 then d0.
    bytes += static_cast<char>(height >> 8), bytes += static_cast<char>(height & 0xff);
    bytes += static_cast<char>(width >> 8), bytes += static_cast<char>(width & 0xff);
    bytes += std::string(12, '\0');
    return bytes;
}

TEST(PictureDecoderTest, OnlyWholePicturesOfAModestSizeDecode) {
    std::string huge = PngOf(4, 4);
    // Bytes 16 to 19 of a PNG hold its width and 20 to 23 its height, high byte first; 0x1388 is
    // 5000. The pixel data is still that of a 4x4 picture, so only the header claims the size.
    huge[16] = huge[20] = 0, huge[17] = huge[21] = 0, huge[18] = huge[22] = 0x13, huge[19] = huge[23] = 0x88;
    const struct {
        const char* name;
        std::string bytes;
        // The 2000 x 10 case has few pixels in all, so it shows that the limit holds for each
        // side, not for the area.
        const char* error;  // "" when it decodes
    } cases[] = {
        {"a small PNG", PngOf(3, 2), ""},
        {"a PNG declaring 5000 x 5000", huge, "picture of 5000x5000 pixels; at most 1024 on a side"},
        {"a JPEG declaring 2000 x 10", JpegHeader(2000, 10), "picture of 2000x10 pixels"},
        {"a PNG cut short", PngOf(64, 64).substr(0, 40), "cannot decode the picture"},
        {"text", "<html>not found</html>", "not a PNG or JPEG picture"},
        {"nothing", "", "not a PNG or JPEG picture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Image32 out;
        std::string error;
        const bool decoded = PictureDecoder::Decode(c.bytes, out, error);
        EXPECT_EQ(decoded, std::string(c.error).empty()) << error;
        if (decoded) {
            EXPECT_EQ(out.width(), 3);
            EXPECT_EQ(out.height(), 2);
            EXPECT_EQ(out.At(0, 0), Image32::Pack(200, 40, 40, 255));
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            // A failed decode leaves no partial picture behind.
            EXPECT_TRUE(out.empty());
        }
    }
    // The size is within the limit but no pixels follow, so the header alone must be enough.
    // Unequal sides reveal a swap.
    const auto size = PictureDecoder::DeclaredSize(JpegHeader(640, 480));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 640);
    EXPECT_EQ(size->height, 480);
}

TEST(PictureDecoderTest, ALoadedPictureIsASpriteOfItsNameAndKeepsItsFirstPicture) {
    // At 100 pixels per unit, 50 x 20 pixels make 0.5 x 0.2 units.
    const Sprite& sprite = LoadedPictures::Instance().Add("test:icon", Image32(50, 20), 100);
    EXPECT_EQ(&sprite, &SpriteLibrary::Instance().Get("test:icon"));
    EXPECT_FLOAT_EQ(sprite.size.x, 0.5f);
    EXPECT_FLOAT_EQ(sprite.size.y, 0.2f);
    // Adding under a known name changes nothing: the width stays 50, not 8, so sprites already
    // handed out still match their picture.
    LoadedPictures::Instance().Add("test:icon", Image32(8, 8), 100);
    ASSERT_NE(LoadedPictures::Instance().Find("test:icon"), nullptr);
    EXPECT_EQ(LoadedPictures::Instance().Find("test:icon")->image.width(), 50);
    EXPECT_EQ(LoadedPictures::Instance().Find("test:other"), nullptr);
}

}  // namespace
}  // namespace henstorm
