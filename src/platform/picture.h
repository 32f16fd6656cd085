// A picture object as images and picture boxes hold it. Cheap to copy (shared).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QImage;

namespace plat {

// The program's own pictures know their size at once and decode their pixels
// when they are first drawn: a window loaded hidden costs no decoding.
class Picture {
public:
    Picture() = default;  // no picture
    bool isNull() const { return !d_; }
    explicit operator bool() const { return !isNull(); }
    int width() const;   // pixels
    int height() const;
    bool operator==(const Picture& o) const { return d_ == o.d_; }

    // Decodes PNG, GIF or JPEG bytes; a null picture when they are no picture
    // or claim more than 2048 x 2048 pixels.
    static Picture fromBytes(const std::vector<std::uint8_t>& bytes);
    // The same for bytes among the program's own resources: the size is read
    // from the header now, the pixels are decoded when first needed.
    static Picture fromOwnBytes(std::vector<std::uint8_t> bytes);
    // A picture compiled into the program under assets/pictures (name without extension),
    // such as "board/board" or "menu/background". Null when absent.
    static Picture fromAsset(const std::string& name);

    // For the platform layer. image() decodes a picture not decoded yet; it
    // is null only when its bytes turned out to be no picture.
    explicit Picture(std::shared_ptr<const QImage> img);
    const QImage* image() const;

    struct Data;

private:
    std::shared_ptr<Data> d_;
};

}  // namespace plat
