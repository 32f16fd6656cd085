// The clip player: an AVI file whose video frames are JPEG pictures ("MJPG").
#include <QImage>
#include <QPainter>

#include <sys/stat.h>

#include "internal.h"
#include "readers.h"
#include "system.h"
#include "ui.h"
#include "ui_internal.h"

namespace plat {

// The index holds only offsets into bytes, so both must live and die together. Just one decoded
// picture is kept, the one for shownIndex.
struct Animation::Clip {
    std::shared_ptr<const detail::FileBytes> bytes;
    readers::ClipFrames index;  // where the JPEG frames lie; decoded when shown
    Picture shown;
    int shownIndex = -1;
};

Animation::Animation(Container* parent, std::string name) : Control(parent, std::move(name), Kind::Animation) {
    auto* w = new detail::PaintWidget(parent ? parent->widget() : nullptr, this);
    w->painter = [this](QPainter& p) {
        if (!clip_ || clip_->index.frames.empty()) return;
        const int idx = std::clamp(frame_, 0, int(clip_->index.frames.size()) - 1);
        if (clip_->shownIndex != idx) {
            const auto& f = clip_->index.frames[size_t(idx)];
            // The pictures' own decoder, which refuses a frame that claims a giant size.
            const auto* begin = clip_->bytes->data() + f.offset;
            clip_->shown = Picture::fromBytes({begin, begin + f.size});
            // Recorded even when decoding gave no picture, so a broken frame is not decoded again
            // at each repaint.
            clip_->shownIndex = idx;
        }
        if (clip_->shown.isNull()) return;
        // Scaled to fit, centred, keeping the frame's proportions.
        const QImage& bild = *clip_->shown.image();
        const QSizeF area = widget()->size();
        // A 320 x 240 frame in a 400 x 400 area becomes 400 x 300 and starts 50 below the top.
        QSizeF s = QSizeF(bild.size()).scaled(area, Qt::KeepAspectRatio);
        const QRectF target((area.width() - s.width()) / 2, (area.height() - s.height()) / 2, s.width(), s.height());
        p.drawImage(target, bild);
    };
    attachWidget(w);
    timer_ = std::make_unique<Timer>(name_ + ".clip");
    timer_->onTimer = [this] { tick(); };
}

Animation::~Animation() {
    timer_.reset();
    // The painter captures this object, so it must not stay behind in a widget that may still
    // paint.
    if (auto* w = dynamic_cast<detail::PaintWidget*>(widget())) w->painter = nullptr;
}

bool Animation::open(const std::string& gamePath) {
    close();
    // The message names the real path, as the player finds it on his disk.
    const std::string real = mapPath(gamePath);
    auto clip = std::make_unique<Clip>();
    clip->bytes = detail::readRealFile(real, detail::kMediaFileLimit, detail::Links::Follow);
    if (clip->bytes) clip->index = readers::readClip(clip->bytes->data(), clip->bytes->size());
    if (clip->index.frames.empty()) {
        // A FIFO, a device or a file far too large is there, but no film.
        struct stat st {};
        const bool there = clip->bytes || ::lstat(real.c_str(), &st) == 0;
        error_ = (there ? "Datei ist kein lesbarer Film: " : "Datei nicht gefunden: ") + real;
        return false;
    }
    error_.clear();
    clip_ = std::move(clip);
    frame_ = 0;
    timer_->setInterval(int(std::max<std::uint32_t>(1, (clip_->index.usPerFrame + 500) / 1000)));
    repaint();
    return true;
}

bool Animation::isOpen() const { return clip_ != nullptr; }

// A negative count loops until stop or close; zero leaves everything as it is, even a clip already
// running.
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

int Animation::frameCount() const { return clip_ ? int(clip_->index.frames.size()) : 0; }
int Animation::currentFrame() const { return frame_; }

void Animation::tick() {
    Form* f = form();
    if (!clip_ || (f && f->unloading())) {
        stop();
        return;
    }
    if (frame_ + 1 < frameCount()) {
        // A negative repeats_ is never counted down, since the first test already decides. After
        // play(2) the first pass ends with 2 falling to 1 and starts over; the second ends with 1
        // falling to 0 and stops.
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
