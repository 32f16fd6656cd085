// The clip player: an AVI file whose video frames are JPEG pictures ("MJPG").
#include <QImage>
#include <QPainter>

#include <fstream>
#include <iterator>

#include "system.h"
#include "ui.h"
#include "ui_internal.h"

namespace plat {

struct Animation::Clip {
    std::vector<std::vector<std::uint8_t>> frames;  // JPEG bytes, decoded when shown
    std::uint32_t usPerFrame = 66667;
    QImage shown;
    int shownIndex = -1;
};

namespace {

std::uint32_t le32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }

std::string fourcc(const std::vector<std::uint8_t>& b, size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); }

// Walks the chunks of [at, end): the main header's frame time and the video frames of the movie list.
void walk(const std::vector<std::uint8_t>& b, size_t at, size_t end, Animation::Clip& clip, bool inMovie) {
    while (at + 8 <= end) {
        const std::string id = fourcc(b, at);
        const std::uint32_t size = le32(&b[at + 4]);
        const size_t body = at + 8;
        const size_t bodyEnd = std::min(end, body + size_t(size));
        if (id == "LIST" && body + 4 <= bodyEnd) {
            const std::string type = fourcc(b, body);
            walk(b, body + 4, bodyEnd, clip, inMovie || type == "movi");
        } else if (id == "avih" && size >= 4 && body + 4 <= bodyEnd) {
            if (std::uint32_t us = le32(&b[body])) clip.usPerFrame = us;
        } else if (inMovie && id.size() == 4 && (id.compare(2, 2, "dc") == 0 || id.compare(2, 2, "db") == 0)) {
            if (bodyEnd > body) clip.frames.emplace_back(b.begin() + body, b.begin() + bodyEnd);
        }
        at = body + size_t(size) + (size & 1);
    }
}

}  // namespace

Animation::Animation(Container* parent, std::string name) : Control(parent, std::move(name), Kind::Animation) {
    auto* w = new detail::PaintWidget(parent ? parent->widget() : nullptr, this);
    w->painter = [this](QPainter& p) {
        if (!clip_ || clip_->frames.empty()) return;
        const int idx = std::clamp(frame_, 0, int(clip_->frames.size()) - 1);
        if (clip_->shownIndex != idx) {
            const auto& bytes = clip_->frames[size_t(idx)];
            clip_->shown = QImage::fromData(bytes.data(), int(bytes.size()));
            clip_->shownIndex = idx;
        }
        if (clip_->shown.isNull()) return;
        // Scaled to fit, centred, keeping the frame's proportions.
        const QSizeF area = widget()->size();
        QSizeF s = QSizeF(clip_->shown.size()).scaled(area, Qt::KeepAspectRatio);
        const QRectF target((area.width() - s.width()) / 2, (area.height() - s.height()) / 2, s.width(), s.height());
        p.drawImage(target, clip_->shown);
    };
    attachWidget(w);
    timer_ = std::make_unique<Timer>(name_ + ".clip");
    timer_->onTimer = [this] { tick(); };
}

Animation::~Animation() {
    timer_.reset();
    if (auto* w = dynamic_cast<detail::PaintWidget*>(widget())) w->painter = nullptr;
}

bool Animation::open(const std::string& gamePath) {
    close();
    const std::string real = mapPath(gamePath);
    std::ifstream in(real, std::ios::binary);
    if (!in) {
        error_ = "Datei nicht gefunden: " + gamePath;
        return false;
    }
    const std::vector<std::uint8_t> b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto clip = std::make_unique<Clip>();
    if (b.size() >= 12 && fourcc(b, 0) == "RIFF" && fourcc(b, 8) == "AVI ")
        walk(b, 12, std::min(b.size(), size_t(8) + le32(&b[4])), *clip, false);
    if (clip->frames.empty()) {
        error_ = "Datei ist kein lesbarer Film: " + gamePath;
        return false;
    }
    error_.clear();
    clip_ = std::move(clip);
    frame_ = 0;
    timer_->setInterval(int(std::max<std::uint32_t>(1, (clip_->usPerFrame + 500) / 1000)));
    repaint();
    return true;
}

bool Animation::isOpen() const { return clip_ != nullptr; }

void Animation::play(int repeatCount) {
    if (!clip_ || repeatCount == 0) return;
    repeats_ = repeatCount;
    frame_ = 0;
    repaint();
    timer_->setEnabled(false);
    timer_->setEnabled(true);
}

void Animation::stop() { timer_->setEnabled(false); }

void Animation::close() {
    stop();
    clip_.reset();
    frame_ = 0;
    repaint();
}

int Animation::frameCount() const { return clip_ ? int(clip_->frames.size()) : 0; }
int Animation::currentFrame() const { return frame_; }

void Animation::tick() {
    Form* f = form();
    if (!clip_ || (f && f->unloading())) {
        stop();
        return;
    }
    if (frame_ + 1 < frameCount()) {
        ++frame_;
    } else if (repeats_ < 0 || --repeats_ > 0) {
        frame_ = 0;
    } else {
        stop();  // the last frame stays
        return;
    }
    repaint();
}

}  // namespace plat
