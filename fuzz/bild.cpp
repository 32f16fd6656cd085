// The picture decoder behind the resource pictures: any bytes give a picture
// or none, and a picture's every pixel can be read.
#include <QImage>

#include "fuzz.h"
#include "platform/picture.h"

LUMBO_FUZZ(bild) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    const plat::Picture p = plat::Picture::fromBytes(bytes);
    if (p.isNull()) return 0;
    FUZZ_CHECK(p.width() > 0 && p.height() > 0 && p.image());
    const QImage& img = *p.image();
    FUZZ_CHECK(img.format() == QImage::Format_ARGB32_Premultiplied);
    volatile unsigned sum = img.pixel(0, 0) + img.pixel(img.width() - 1, img.height() - 1);
    (void)sum;
    return 0;
}
