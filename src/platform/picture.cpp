#include "picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QResource>
#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <sstream>

#include "pixels.h"

namespace plat {

// A picture's size, and its pixels once decoded. The source is kept until then.
struct Picture::Data {
    int w = 0, h = 0;
    mutable std::shared_ptr<const QImage> img;
    mutable std::function<std::shared_ptr<const QImage>()> decode;
};

Picture::Picture(std::shared_ptr<const QImage> img) : d_(std::make_shared<Data>()) {
    d_->w = img->width();
    d_->h = img->height();
    d_->img = std::move(img);
}

int Picture::width() const { return d_ ? d_->w : 0; }
int Picture::height() const { return d_ ? d_->h : 0; }

const QImage* Picture::image() const {
    if (!d_) return nullptr;
    if (d_->decode) {
        d_->img = d_->decode();
        d_->decode = nullptr;
    }
    return d_->img.get();
}

namespace {

// The resource pictures are a few hundred pixels across. A header that claims
// thousands is damaged, and a few bytes of it would cost hundreds of MB.
constexpr qint64 kMostPixels = 2048 * 2048;
// What the decoders may allocate for one picture: its pixels at the widest
// format they decode to (8 bytes a pixel).
constexpr int kMostMegabytes = int(kMostPixels * 8 >> 20);

// libpng allocates a chunk's whole claimed length before it reads it, whatever
// the file holds: a few bytes claiming a text of 1.6 GB would cost 1.6 GB. So
// every chunk up to the end must lie in the bytes. (Qt decodes no PNG that
// ends early, so nothing that would show is refused.)
bool pngChunksFit(const std::vector<std::uint8_t>& bytes) {
    static const std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 8 || !std::equal(kSignature, kSignature + 8, bytes.begin())) return true;  // no PNG
    for (std::size_t at = 8; bytes.size() - at >= 12;) {
        const std::uint8_t* c = bytes.data() + at;
        const std::size_t length = std::size_t(c[0]) << 24 | c[1] << 16 | c[2] << 8 | c[3];
        if (length > bytes.size() - at - 12) return false;
        if (std::equal(c + 4, c + 8, "IEND")) return true;
        at += 12 + length;
    }
    return false;
}

std::shared_ptr<const QImage> premultiplied(QImage img) {
    if (img.isNull()) return nullptr;
    if (img.format() != QImage::Format_ARGB32_Premultiplied) img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return std::make_shared<const QImage>(std::move(img));
}

// The size the header claims; for a GIF the logical screen it is drawn on,
// which its reader does not report.
QSize headerSize(const std::vector<std::uint8_t>& bytes, QImageReader& reader) {
    QSize size = reader.size();
    if (bytes.size() >= 10 && std::equal(bytes.begin(), bytes.begin() + 4, "GIF8"))
        size = size.expandedTo(QSize(bytes[6] | bytes[7] << 8, bytes[8] | bytes[9] << 8));
    return size;
}

QByteArray view(const std::vector<std::uint8_t>& bytes) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

}  // namespace

Picture Picture::fromBytes(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty() || !pngChunksFit(bytes)) return {};
    QImageReader::setAllocationLimit(kMostMegabytes);  // the process's every reader: none needs more
    QByteArray data = view(bytes);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = headerSize(bytes, reader);
    if (size.isValid() && qint64(size.width()) * size.height() > kMostPixels) return {};
    auto img = premultiplied(reader.read());
    if (!img || qint64(img->width()) * img->height() > kMostPixels) return {};
    return Picture(std::move(img));
}

Picture Picture::fromOwnBytes(std::vector<std::uint8_t> bytes) {
    QSize size;
    // A PNG says its size in its first chunk; anything else asks the reader.
    static const std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    if (bytes.size() >= 24 && std::equal(kPng, kPng + 16, bytes.begin())) {
        auto be32 = [&](std::size_t i) { return int(bytes[i] << 24 | bytes[i + 1] << 16 | bytes[i + 2] << 8 | bytes[i + 3]); };
        size = QSize(be32(16), be32(20));
    } else if (!bytes.empty()) {
        QByteArray data = view(bytes);
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        size = headerSize(bytes, reader);
    }
    if (size.width() <= 0 || size.height() <= 0 || qint64(size.width()) * size.height() > kMostPixels) return {};
    Picture p;
    p.d_ = std::make_shared<Data>();
    p.d_->w = size.width();
    p.d_->h = size.height();
    p.d_->decode = [bytes = std::move(bytes)] {
        const Picture decoded = fromBytes(bytes);
        return decoded.d_ ? decoded.d_->img : nullptr;
    };
    return p;
}

namespace {

// Name -> width and height of every picture of windows, from the list the
// generator compiles in beside them.
const std::map<std::string, QSize>& assetSizes() {
    static const std::map<std::string, QSize> sizes = [] {
        std::map<std::string, QSize> m;
        const QResource list(QStringLiteral(":/pic/") + QString::fromLatin1(pixels::kListName));
        std::istringstream in(list.uncompressedData().toStdString());
        std::string name;
        int w = 0, h = 0;
        while (in >> name >> w >> h) m[name] = QSize(w, h);
        return m;
    }();
    return sizes;
}

// The pixels as stored, handed to the image without a copy where their rows
// lie on whole words (a picture stored unpacked may lie anywhere).
std::shared_ptr<const QImage> loadAsset(const std::string& name, QSize size) {
    const QResource r(QStringLiteral(":/pic/") + QString::fromStdString(name) + QStringLiteral(".px"));
    auto* bytes = new QByteArray(r.uncompressedData());
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->constData());
    const int w = size.width(), h = size.height();
    if (!pixels::fits(data, std::size_t(bytes->size()), w, h)) {
        delete bytes;
        return nullptr;
    }
    const std::uint8_t* rows = data + pixels::kHeader;
    if (reinterpret_cast<std::uintptr_t>(rows) % 4 == 0)
        return std::make_shared<const QImage>(rows, w, h, w * 4, QImage::Format_ARGB32_Premultiplied,
                                              [](void* b) { delete static_cast<QByteArray*>(b); }, bytes);
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) std::memcpy(img.scanLine(y), rows + std::size_t(y) * std::size_t(w) * 4, std::size_t(w) * 4);
    delete bytes;
    return std::make_shared<const QImage>(std::move(img));
}

}  // namespace

// Assets never change while the program runs: one shared picture per name
// (so two images showing the same asset hold the same picture).
Picture Picture::fromAsset(const std::string& name) {
    static std::map<std::string, Picture> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const auto& sizes = assetSizes();
    const auto it = sizes.find(name);
    if (it == sizes.end()) return {};
    Picture p;
    p.d_ = std::make_shared<Data>();
    p.d_->w = it->second.width();
    p.d_->h = it->second.height();
    p.d_->decode = [name, size = it->second] { return loadAsset(name, size); };
    return cache[name] = p;
}

}  // namespace plat
