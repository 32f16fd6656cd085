// A picture object as images and picture boxes hold it. Cheap to copy (shared).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QImage;

namespace plat {

class Picture {
public:
    Picture() = default;  // no picture
    bool isNull() const { return !img_; }
    explicit operator bool() const { return !isNull(); }
    int width() const;   // pixels
    int height() const;
    bool operator==(const Picture& o) const { return img_ == o.img_; }

    // Decodes PNG, GIF or JPEG bytes; a null picture when they are no picture
    // or claim more than 2048 x 2048 pixels.
    static Picture fromBytes(const std::vector<std::uint8_t>& bytes);
    // A picture compiled into the program under assets/pictures (name without ".png"),
    // such as "board/board" or "menu/background". Null when absent.
    static Picture fromAsset(const std::string& name);

    // For the platform layer.
    explicit Picture(std::shared_ptr<const QImage> img) : img_(std::move(img)) {}
    const QImage* image() const { return img_.get(); }

private:
    std::shared_ptr<const QImage> img_;
};

}  // namespace plat
