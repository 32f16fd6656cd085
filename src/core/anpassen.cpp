#include "core/anpassen.h"

#include <charconv>
#include <cstdint>

#include "platform/system.h"

namespace {

// A correction "L120" / "T-60" / "H.." / "W..": the letter and the twips to add.
// Anything else (another letter, a small letter, no whole number) is no correction.
bool leseKorrektur(const std::string& tag, char& buchstabe, double& wert) {
    if (tag.size() < 2) return false;
    buchstabe = tag[0];
    if (buchstabe != 'L' && buchstabe != 'T' && buchstabe != 'H' && buchstabe != 'W') return false;
    const char* first = tag.data() + 1;
    const char* last = tag.data() + tag.size();
    if (*first == '+') ++first;
    std::int16_t n = 0;
    auto [ptr, ec] = std::from_chars(first, last, n);
    if (ec != std::errc() || ptr != last) return false;
    wert = n;
    return true;
}

void korrigiere(plat::Control& c) {
    char b;
    double n;
    if (c.kind() == plat::Kind::Line || !leseKorrektur(c.tag(), b, n)) return;
    switch (b) {
    case 'L': c.setLeft(c.left() + n); break;
    case 'T': c.setTop(c.top() + n); break;
    case 'H': c.setHeight(c.height() + n); break;
    case 'W': c.setWidth(c.width() + n); break;
    }
}

void skaliereSchrift(plat::Control& c, double f) {
    if (!c.hasFont()) return;
    plat::Font font = c.font();
    if (font.size <= 8) {
        font.name = "Small Fonts";
        font.size -= 0.5;
    } else {
        font.size /= f;
    }
    c.setFont(font);
}

void skaliereGeometrie(plat::Control& c, double f) {
    switch (c.kind()) {
    case plat::Kind::Line: {
        auto& l = static_cast<plat::Line&>(c);
        l.setX1(l.x1() / f);
        l.setY1(l.y1() / f);
        l.setX2(l.x2() / f);
        l.setY2(l.y2() / f);
        break;
    }
    case plat::Kind::PictureBox: {
        auto& p = static_cast<plat::PictureBox&>(c);
        p.setWidth(p.width() / f);
        p.setHeight(p.height() / f);
        p.setTop(p.top() / f);
        p.setLeft(p.left() / f);
        // Read after the resize, when the range equals the new inner size.
        p.setScaleHeight(p.scaleHeight() / f);
        p.setScaleWidth(p.scaleWidth() / f);
        break;
    }
    default:
        c.setWidth(c.width() / f);
        c.setHeight(c.height() / f);
        c.setTop(c.top() / f);
        c.setLeft(c.left() / f);
        break;
    }
}

void ganzerBildschirm(plat::Form& frm) {
    frm.setWidth(plat::screenWidthTwips());
    frm.setHeight(plat::screenHeightTwips());
    frm.setTop(0);
    frm.setLeft(0);
}

}  // namespace

bool IstKleineSchrift() { return plat::screenDpi() == 96; }

void FormAnpassen(plat::Form& frm, int modus) {
    const double f = IstKleineSchrift() ? 96.0 / 120.0 : 96.0 / 96.0;
    if (f == 1) return;

    const auto controls = frm.controls();
    if (modus == 2) ganzerBildschirm(frm);
    for (plat::Control* c : controls) korrigiere(*c);

    if (modus == 0) {
        frm.setHeight(frm.height() / f);
        frm.setWidth(frm.width() / f);
        korrigiere(frm);
    } else if (modus == 2) {
        ganzerBildschirm(frm);
    }

    for (plat::Control* c : controls) {
        skaliereSchrift(*c, f);
        skaliereGeometrie(*c, f);
    }
}
