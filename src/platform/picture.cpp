#include "picture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <map>

namespace plat {

int Picture::width() const { return img_ ? img_->width() : 0; }
int Picture::height() const { return img_ ? img_->height() : 0; }

// The resource pictures are a few hundred pixels across. A header that claims
// thousands is damaged, and a few bytes of it would cost hundreds of MB.
constexpr qint64 kMostPixels = 2048 * 2048;

Picture Picture::fromBytes(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) return {};
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QSize size = reader.size();
    // A GIF is drawn on its logical screen, which its reader does not report.
    if (bytes.size() >= 10 && std::equal(bytes.begin(), bytes.begin() + 4, "GIF8"))
        size = size.expandedTo(QSize(bytes[6] | bytes[7] << 8, bytes[8] | bytes[9] << 8));
    if (size.isValid() && qint64(size.width()) * size.height() > kMostPixels) return {};
    auto img = std::make_shared<QImage>(reader.read());
    if (img->isNull() || qint64(img->width()) * img->height() > kMostPixels) return {};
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
