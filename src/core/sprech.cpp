#include "core/sprech.h"

#include <cmath>
#include <utility>
#include <vector>

#include "core/assistent.h"
#include "core/form1.h"
#include "platform/canvas.h"
#include "platform/system.h"

namespace {

constexpr int kTipX[4] = {380, 460, 403, 403};
constexpr int kTipY[4] = {302, 330, 279, 279};

using Punkte = std::vector<std::pair<double, double>>;

// The triangle moved in by d on every side (for the rim of the bubble).
Punkte eingerueckt(const Punkte& p, double d) {
    const size_t n = p.size();
    double flaeche = 0;
    for (size_t i = 0; i < n; ++i)
        flaeche += p[i].first * p[(i + 1) % n].second - p[(i + 1) % n].first * p[i].second;
    const double innen = flaeche > 0 ? 1 : -1;
    // Each side as a point and a direction, shifted along its inner normal.
    std::vector<std::pair<std::pair<double, double>, std::pair<double, double>>> seiten;
    for (size_t i = 0; i < n; ++i) {
        const auto [x1, y1] = p[i];
        const auto [x2, y2] = p[(i + 1) % n];
        const double dx = x2 - x1, dy = y2 - y1, l = std::hypot(dx, dy);
        const double nx = -dy / l * innen, ny = dx / l * innen;
        seiten.push_back({{x1 + nx * d, y1 + ny * d}, {dx, dy}});
    }
    Punkte q;
    for (size_t i = 0; i < n; ++i) {
        const auto& [a, u] = seiten[(i + n - 1) % n];
        const auto& [b, v] = seiten[i];
        const double det = u.first * v.second - u.second * v.first;
        const double t = ((b.first - a.first) * v.second - (b.second - a.second) * v.first) / det;
        q.push_back({a.first + u.first * t, a.second + u.second * t});
    }
    return q;
}

}  // namespace

Sprech::Sprech()
    : plat::Form("Sprech"),
      Label1(this, "Label1"),
      Command1(this, "Command1", "Ja"),
      Command2(this, "Command2", "Nein"),
      Timer1(this, "Timer1", 3500, false),
      Timer2(this, "Timer2", 1800, false) {
    setCaption("Sprechblas");
    setBorderStyle(0);
    move(0, 0, 5568, 3984);
    setBackColor(kFarbe);

    Label1.move(2940, 2520, 1812, 1092);
    Label1.setForeColor(0x00FFFFFF);
    Label1.setBackColor(kFarbe);
    Label1.setFont(plat::Font{"Comic Sans MS", 7.8});
    Label1.setUseMnemonic(false);  // names and amounts show as typed, "&" included
    Command1.move(3240, 3360, 492, 192);
    Command1.setVisible(false);
    Command2.move(3960, 3360, 492, 192);
    Command2.setVisible(false);
    // The answers are small buttons: bold letters read at their size.
    for (plat::CommandButton* b : {&Command1, &Command2}) b->setFont(plat::Font{"MS Sans Serif", 8.25, true});
    Command1.onClick = [] { AssistentAntwort(true); };
    Command2.onClick = [] { AssistentAntwort(false); };

    Timer1.onTimer = [this] {
        Timer2.setEnabled(true);
        Timer1.setEnabled(false);
    };
    Timer2.onTimer = [this] {
        Timer2.setEnabled(false);
        // Drops the first characters (UTF-8 aware); a shorter text stays.
        const std::string& t = Label1.caption();
        size_t pos = 0;
        int n = 0;
        while (pos < t.size() && n < kRollZeichen) {
            ++pos;
            while (pos < t.size() && (static_cast<unsigned char>(t[pos]) & 0xC0) == 0x80) ++pos;
            ++n;
        }
        if (n < kRollZeichen) return;
        Label1.setCaption(t.substr(pos));
        if (Assistent* a = plat::loaded<Assistent>()) a->textGerollt();
    };

    onLoad = [this] {
        ImmerOben(*this, true);
        setRegion(BlasenRegion(1, 1, 0, 0));
        setPicture(aussehen());
    };
    onUnload = [] {
        if (Form1* f = plat::loaded<Form1>()) f->statusVerdeckt(false);
    };
}

int Sprech::SpitzeX(int i) const { return i >= 0 && i < 4 ? kTipX[i] : 0; }
int Sprech::SpitzeY(int i) const { return i >= 0 && i < 4 ? kTipY[i] : 0; }

plat::Region Sprech::BlasenRegion(float fx, float fy, int dx, int dy) {
    const int x1 = DesignPixelX(229, fx, dx), y1 = DesignPixelY(206, fy, dy);
    const int x2 = DesignPixelX(405, fx, dx), y2 = DesignPixelY(305, fy, dy);
    const int ew = DesignPixelX(76, 1, 0), eh = DesignPixelY(64, 1, 0);
    std::vector<std::pair<int, int>> spitze;
    for (int i = 0; i < 4; ++i) spitze.push_back({DesignPixelX(SpitzeX(i), fx, dx), DesignPixelY(SpitzeY(i), fy, dy)});
    blase_ = plat::Region::roundRect(x1, y1, x2, y2, ew, eh).united(plat::Region::polygon(spitze));
    return blase_;
}

// The look: a warm rim round the dark bubble, the same shape drawn in.
plat::Picture Sprech::aussehen() const {
    const int x1 = DesignPixelX(229, 1, 0), y1 = DesignPixelY(206, 1, 0);
    const int x2 = DesignPixelX(405, 1, 0), y2 = DesignPixelY(305, 1, 0);
    const int ew = DesignPixelX(76, 1, 0), eh = DesignPixelY(64, 1, 0);
    const int w = int(std::lround(5568 / plat::twipsPerPixelX()));
    const int h = int(std::lround(3984 / plat::twipsPerPixelY()));
    plat::Canvas c(w, h, plat::rgb(240, 160, 70));
    constexpr double kRand = 2.5;
    c.noPen();
    c.brush(kFarbe);
    c.roundRect(x1 + kRand, y1 + kRand, x2 - x1 - 2 * kRand, y2 - y1 - 2 * kRand, ew / 2.0 - kRand,
                eh / 2.0 - kRand);
    Punkte dreieck;
    for (int i = 0; i < 3; ++i) dreieck.push_back({double(DesignPixelX(SpitzeX(i), 1, 0)), double(DesignPixelY(SpitzeY(i), 1, 0))});
    c.polygon(eingerueckt(dreieck, kRand));
    // A soft shine along the top.
    c.brush(plat::rgb(255, 255, 255), 40);
    c.roundRect(x1 + ew / 2.0, y1 + kRand + 2, x2 - x1 - ew, 5, 2.5, 2.5);
    return c.toPicture();
}

void Sprech::zeigen() {
    show();
    if (Form1* f = plat::loaded<Form1>()) f->statusVerdeckt(true);
}

void Sprech::verbergen() {
    hide();
    if (Form1* f = plat::loaded<Form1>()) f->statusVerdeckt(false);
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
}

void Sprech::neuerText(const std::string& text, bool rollen) {
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    Label1.setCaption(text);
    Timer1.setEnabled(rollen);
}
