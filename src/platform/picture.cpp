#include "picture.h"

#include <QFile>
#include <QImage>
#include <map>

namespace plat {

int Picture::width() const { return img_ ? img_->width() : 0; }
int Picture::height() const { return img_ ? img_->height() : 0; }

Picture Picture::fromBytes(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) return {};
    auto img = std::make_shared<QImage>();
    if (!img->loadFromData(bytes.data(), int(bytes.size())) || img->isNull()) return {};
    if (img->format() != QImage::Format_ARGB32_Premultiplied)
        *img = img->convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return Picture(std::move(img));
}

// Assets never change while the program runs: one shared picture per name
// (so two images showing the same asset hold the same picture).
Picture Picture::fromAsset(const std::string& name) {
    static std::map<std::string, Picture> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    QString path = QStringLiteral(":/pic/") + QString::fromStdString(name) + QStringLiteral(".png");
    if (!QFile::exists(path)) return {};
    auto img = std::make_shared<QImage>(path);
    if (img->isNull()) return {};
    if (img->format() != QImage::Format_ARGB32_Premultiplied)
        *img = img->convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return cache[name] = Picture(std::move(img));
}

}  // namespace plat
