// The decoder behind the resource pictures, with pictures made here.
#include <QImage>
#include <QResource>

#include <sstream>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/picture.h"
#include "support/fixture.h"

namespace {

std::vector<std::uint8_t> gif(int breite, int hoehe) {
    std::vector<std::uint8_t> g = {'G', 'I', 'F', '8', '9', 'a', std::uint8_t(breite), std::uint8_t(breite >> 8),
                                   std::uint8_t(hoehe), std::uint8_t(hoehe >> 8), 0x80, 0, 0, 0, 0, 0, 255, 255, 255,
                                   ',', 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 1, 0, ';'};
    return g;
}

// A PNG chunk: its length, type, data and check sum.
std::vector<std::uint8_t> pngChunk(const char* type, const std::string& data, std::uint32_t claimed) {
    std::vector<std::uint8_t> c;
    for (int i = 3; i >= 0; --i) c.push_back(std::uint8_t(claimed >> (8 * i)));
    c.insert(c.end(), type, type + 4);
    c.insert(c.end(), data.begin(), data.end());
    std::uint32_t crc = 0xFFFFFFFF;
    for (std::size_t i = 4; i < c.size(); ++i) {
        crc ^= c[i];
        for (int k = 0; k < 8; ++k) crc = crc >> 1 ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    for (int i = 3; i >= 0; --i) c.push_back(std::uint8_t(~crc >> (8 * i)));
    return c;
}

using PictureTest = LumboTest;

// A header that claims a giant picture costs nothing: 45 bytes of GIF whose
// logical screen is 5600 x 5600 would take over 250 MB to draw.
TEST_F(PictureTest, DecodesSmallPicturesAndRefusesGiantOnes) {
    const plat::Picture klein = plat::Picture::fromBytes(gif(3, 2));
    ASSERT_FALSE(klein.isNull());
    EXPECT_EQ(klein.width(), 3);
    EXPECT_EQ(klein.height(), 2);
    EXPECT_TRUE(plat::Picture::fromBytes(gif(5600, 5600)).isNull());
    EXPECT_TRUE(plat::Picture::fromBytes(gif(2049, 2048)).isNull());
    const auto jpeg = plat::Canvas(636, 434, plat::rgb(10, 20, 30)).jpegBytes();
    EXPECT_EQ(plat::Picture::fromBytes(jpeg).width(), 636);
    EXPECT_TRUE(plat::Picture::fromBytes({}).isNull());
    EXPECT_TRUE(plat::Picture::fromBytes({'G', 'I', 'F', '8'}).isNull());
}

// libpng takes the length a chunk claims before it reads the chunk, so a PNG is
// decoded only when every chunk lies in its bytes; a whole one still shows,
// with text chunks and bytes after its end.
TEST_F(PictureTest, PngIsDecodedOnlyWhenItsChunksLieInTheFile) {
    const auto png = plat::Canvas(4, 3, plat::rgb(10, 20, 30)).pngBytes();
    const auto iend = png.end() - 12;
    auto with = [&](const std::vector<std::uint8_t>& before, const std::string& after = {}) {
        std::vector<std::uint8_t> b(png.begin(), iend);
        b.insert(b.end(), before.begin(), before.end());
        b.insert(b.end(), iend, png.end());
        b.insert(b.end(), after.begin(), after.end());
        return plat::Picture::fromBytes(b);
    };
    const std::string text = std::string("Comment") + '\0' + "Lumbo";
    EXPECT_EQ(with(pngChunk("tEXt", text, std::uint32_t(text.size())), "trailing").width(), 4);
    EXPECT_TRUE(with(pngChunk("tEXt", text, 0x60000025)).isNull());  // 1.6 GB claimed
    EXPECT_TRUE(plat::Picture::fromBytes({png.begin(), png.end() - 20}).isNull());
}

// The pictures of windows are known by size before their pixels are unpacked:
// each must unpack to the size it was known by, with pixels of its own.
TEST_F(PictureTest, EveryPictureOfWindowsUnpacksToItsSize) {
    std::istringstream list(QResource(":/pic/sizes").uncompressedData().toStdString());
    std::string name;
    int w = 0, h = 0, count = 0;
    while (list >> name >> w >> h) {
        SCOPED_TRACE(name);
        const plat::Picture p = plat::Picture::fromAsset(name);
        ASSERT_EQ(p.width(), w);
        ASSERT_EQ(p.height(), h);
        const QImage* img = p.image();
        ASSERT_TRUE(img);
        EXPECT_EQ(img->size(), QSize(w, h));
        EXPECT_EQ(img->format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_TRUE(plat::Picture::fromAsset(name) == p);  // one picture per name
        ++count;
    }
    EXPECT_GT(count, 90);
    EXPECT_TRUE(plat::Picture::fromAsset("menu/fehlt").isNull());
}

}  // namespace
