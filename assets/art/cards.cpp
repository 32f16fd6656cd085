// The property cards: the hotel's name, plot prices, its buildings with their
// prices and the rate per night by highest building.
#include "artgen.h"
#include "emblem.h"
#include "style.h"

namespace art {
namespace {

constexpr int kW = 636, kH = 434;

struct Stufe { std::string name; int preis, nacht; };
struct Karte {
    int id;
    brett::Hotel hotel;
    int grund, zwang, eingang;
    std::vector<Stufe> stufen;  // main building first, park last
};

std::string StufenName(katalog::Stufe s) {
    if (s == katalog::Haupt) return "Hauptgebäude";
    if (s == katalog::Park) return "Freizeitpark";
    return "Nebengebäude " + std::to_string(int(s));
}

// Every price and rate from the game's own catalogue.
std::vector<Karte> karten() {
    std::vector<Karte> k;
    for (const katalog::HotelDaten& h : katalog::kHotelTabelle) {
        Karte karte{h.karte, h.hotel, h.grundpreis, h.zwangspreis, h.eingangspreis, {}};
        for (int i = h.erstes; i < h.erstes + h.anzahl; ++i) {
            const katalog::Gebaeude& g = katalog::kGebaeude[i];
            karte.stufen.push_back({StufenName(g.stufe), g.preis, g.nacht});
        }
        k.push_back(karte);
    }
    return k;
}

void priceRow(Canvas& c, double x, double y, double w, const std::string& label, int value, Color col) {
    c.text(x, y, w, 30, label, kFont, 19, true, kInk, 0);
    c.text(x, y, w, 30, dm(value) + " DM", kFont, 21, true, col, 1);
}

void card(const Karte& k) {
    Canvas c(kW, kH);
    const Color col = hotelColor(k.hotel), dark = darker(col, 0.35);
    // paper with a coloured rim
    c.pen(dark, 3);
    c.linearBrush(0, 0, 0, kH, {{0, kPaper}, {1, mix(kPaper, col, 0.1)}});
    c.roundRect(1.5, 1.5, kW - 3, kH - 3, 22, 22);
    c.pen(mix(kPaper, col, 0.5), 1.5);
    c.noBrush();
    c.roundRect(10, 10, kW - 20, kH - 20, 14, 14);
    // header band
    c.noPen();
    c.linearBrush(0, 16, 0, 96, {{0, lighter(col, 0.2)}, {1, col}});
    c.roundRect(16, 16, kW - 32, 80, 12, 12);
    c.brush(rgb(255, 255, 255), 50);
    c.roundRect(22, 20, kW - 44, 22, 10, 10);
    for (double x : {56.0, kW - 56.0}) {
        c.noPen();
        c.brush(rgb(255, 255, 255), 200);
        c.ellipse(x - 30, 26, 60, 60);
        emblem(c, k.hotel, x, 56, 44);
    }
    rimText(c, 90, 16, kW - 180, 80, std::string(brett::kHotelName[k.hotel]), 48, rgb(255, 255, 255), darker(col, 0.6),
            kFont, true, 2, 2);
    // left: plot and entrance
    const double lx = 30, ly = 116, lw = 236;
    c.pen(mix(kPaper, col, 0.45), 1.5);
    c.brush(rgb(255, 255, 255), 200);
    c.roundRect(lx, ly, lw, 150, 12, 12);
    c.text(lx + 12, ly + 6, lw - 24, 30, "Grundstück", kFont, 22, true, dark, 2);
    priceRow(c, lx + 14, ly + 40, lw - 28, "Kaufpreis", k.grund, kInk);
    priceRow(c, lx + 14, ly + 72, lw - 28, "Zwangskauf", k.zwang, rgb(200, 40, 40));
    priceRow(c, lx + 14, ly + 110, lw - 28, "Eingang", k.eingang, rgb(40, 140, 70));
    c.pen(mix(kPaper, col, 0.45), 1);
    c.line(lx + 14, ly + 106, lx + lw - 14, ly + 106);
    // a little picture of the plot under the box
    c.pen(mix(kPaper, col, 0.45), 1.5);
    c.brush(mix(kGrass, kPaper, 0.2));
    c.roundRect(lx, ly + 162, lw, 132, 12, 12);
    c.noPen();
    c.brush(col, 200);
    c.roundRect(lx + 40, ly + 182, lw - 80, 92, 10, 10);
    tree(c, lx + 22, ly + 190, 10);
    tree(c, lx + lw - 22, ly + 276, 9);
    tree(c, lx + lw - 20, ly + 186, 7);
    c.noPen();
    c.brush(rgb(255, 255, 255), 220);
    c.ellipse(lx + lw / 2 - 34, ly + 194, 68, 68);
    emblem(c, k.hotel, lx + lw / 2, ly + 228, 54);
    // right: buildings, their prices, the rate per night
    const double tx = 282, ty = 116, tw = kW - tx - 30;
    const double rowH = std::min(38.0, 212.0 / double(k.stufen.size()));
    c.pen(mix(kPaper, col, 0.45), 1.5);
    c.brush(rgb(255, 255, 255), 200);
    c.roundRect(tx, ty, tw, 294, 12, 12);
    c.text(tx + 12, ty + 4, 150, 34, "Gebäude", kFont, 20, true, dark, 0);
    c.text(tx + 150, ty + 4, 78, 34, "Baupreis", kFont, 18, true, dark, 1);
    c.text(tx + 226, ty + 4, tw - 238, 34, "pro Nacht", kFont, 18, true, dark, 1);
    double y = ty + 40;
    for (size_t i = 0; i < k.stufen.size(); ++i, y += rowH) {
        if (i % 2 == 0) {
            c.noPen();
            c.brush(col, 30);
            c.rect(tx + 4, y, tw - 8, rowH);
        }
        const auto& s = k.stufen[i];
        c.text(tx + 12, y, 150, rowH, s.name, kFont, 18, false, kInk, 0);
        c.text(tx + 140, y, 88, rowH, dm(s.preis) + " DM", kFont, 18, true, kInk, 1);
        c.text(tx + 226, y, tw - 238, rowH, dm(s.nacht) + " DM", kFont, 18, true, rgb(40, 140, 70), 1);
    }
    c.text(tx + 8, ty + 294 - 34, tw - 16, 30, "Miete gilt für das höchste Gebäude", kFont, 14, false, darker(col, 0.2), 2);
    emit("res/BESITZKARTEN/" + std::to_string(k.id), c);
}

}  // namespace

ART_MODULE(cards) {
    for (const auto& k : karten()) card(k);
}

}  // namespace art
