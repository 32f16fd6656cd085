#include "emblem.h"

namespace art {

void emblem(Canvas& c, brett::Hotel h, double cx, double cy, double s) {
    const double r = s / 2;
    const Color col = hotelColor(h);
    const Color line = darker(col, 0.6);
    c.save();
    c.translate(cx, cy);
    c.pen(line, std::max(1.0, s / 24));
    switch (h) {
        case brett::Boomerang:
            c.brush(rgb(200, 120, 60));
            c.blob({{-r, r * 0.2}, {-r * 0.2, -r * 0.7}, {r * 0.9, -r * 0.4}, {r * 0.8, -r * 0.1},
                    {-r * 0.05, -r * 0.3}, {-r * 0.6, r * 0.5}});
            c.noPen();
            c.brush(rgb(255, 240, 200), 200);
            c.ellipse(-r * 0.4, -r * 0.15, r * 0.16, r * 0.16);
            c.ellipse(r * 0.3, -r * 0.42, r * 0.16, r * 0.16);
            break;
        case brett::Fujijama:
            c.brush(rgb(90, 110, 170));
            c.polygon({{-r, r * 0.6}, {-r * 0.2, -r * 0.6}, {r * 0.2, -r * 0.6}, {r, r * 0.6}});
            c.brush(rgb(255, 255, 255));
            c.polygon({{-r * 0.45, -r * 0.22}, {-r * 0.2, -r * 0.6}, {r * 0.2, -r * 0.6}, {r * 0.45, -r * 0.22},
                       {r * 0.2, -r * 0.32}, {0, -r * 0.2}, {-r * 0.2, -r * 0.32}});
            c.brush(rgb(230, 60, 70));
            c.ellipse(r * 0.35, -r * 0.95, r * 0.5, r * 0.5);
            break;
        case brett::President:
            c.brush(rgb(250, 250, 245));
            c.polygon({{-r * 0.9, -r * 0.3}, {0, -r * 0.85}, {r * 0.9, -r * 0.3}});
            c.rect(-r * 0.9, r * 0.5, r * 1.8, r * 0.28);
            for (int i = 0; i < 4; ++i) c.rect(-r * 0.75 + i * r * 0.45, -r * 0.25, r * 0.22, r * 0.75);
            break;
        case brett::Etoile: {
            Pts star;
            for (int i = 0; i < 10; ++i) {
                const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.42 : r;
                star.push_back({rr * std::cos(a), rr * std::sin(a)});
            }
            c.brush(kGold);
            c.polygon(star);
            break;
        }
        case brett::Royal:
            c.brush(kGold);
            c.polygon({{-r * 0.85, r * 0.5}, {-r * 0.95, -r * 0.45}, {-r * 0.45, 0}, {0, -r * 0.7}, {r * 0.45, 0},
                       {r * 0.95, -r * 0.45}, {r * 0.85, r * 0.5}});
            c.brush(rgb(230, 50, 70));
            c.ellipse(-r * 0.12, r * 0.08, r * 0.24, r * 0.24);
            c.brush(rgb(255, 255, 255));
            for (double x : {-0.95, 0.0, 0.95}) c.ellipse(r * x - r * 0.1, (x == 0 ? -r * 0.7 : -r * 0.45) - r * 0.12, r * 0.2, r * 0.2);
            break;
        case brett::Waikiki:
            c.brush(rgb(90, 190, 230));
            c.roundRect(-r, r * 0.45, 2 * r, r * 0.5, r * 0.2, r * 0.2);
            c.brush(rgb(160, 100, 50));
            c.polygon({{-r * 0.05, r * 0.55}, {r * 0.02, -r * 0.4}, {r * 0.16, -r * 0.4}, {r * 0.18, r * 0.55}});
            c.brush(rgb(60, 170, 70));
            for (int k = 0; k < 5; ++k) {
                const double a = (-160 + k * 35) * M_PI / 180, ex = r * 0.1 + std::cos(a) * r * 0.85, ey = -r * 0.45 + std::sin(a) * r * 0.55;
                c.blob({{r * 0.1, -r * 0.45}, {(r * 0.1 + ex) / 2 - std::sin(a) * r * 0.15, (ey - r * 0.45) / 2 - r * 0.12}, {ex, ey + r * 0.1},
                        {(r * 0.1 + ex) / 2 + std::sin(a) * r * 0.05, (ey - r * 0.45) / 2 + r * 0.05}});
            }
            break;
        case brett::TajMahal:
            c.brush(rgb(255, 252, 240));
            c.blob({{0, -r}, {r * 0.45, -r * 0.35}, {r * 0.55, r * 0.15}, {-r * 0.55, r * 0.15}, {-r * 0.45, -r * 0.35}});
            c.rect(-r * 0.7, r * 0.1, r * 1.4, r * 0.65);
            c.rect(-r * 0.95, -r * 0.45, r * 0.16, r * 1.2);
            c.rect(r * 0.79, -r * 0.45, r * 0.16, r * 1.2);
            c.brush(line);
            c.roundRect(-r * 0.14, r * 0.3, r * 0.28, r * 0.45, r * 0.14, r * 0.14);
            break;
        case brett::Safari:
            c.brush(rgb(120, 80, 40));
            c.ellipse(-r * 0.5, -r * 0.05, r, r * 0.85);
            for (auto [x, y] : Pts{{-0.75, -0.45}, {-0.3, -0.85}, {0.3, -0.85}, {0.75, -0.45}})
                c.ellipse(r * x - r * 0.2, r * y - r * 0.22, r * 0.4, r * 0.46);
            break;
    }
    c.restore();
}

}  // namespace art
