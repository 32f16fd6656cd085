// Fifteen friendly portraits for the human's character.
#include "artgen.h"
#include "style.h"

namespace art {
namespace {

// Every portrait is drawn on a canvas of this size in pixels. Shapes may run past the edge and are
// cut there, as the shirt does: it reaches y = 128 on a canvas 116 high.
constexpr int kW = 94, kH = 116;

// One row of the table below. The hair colour also paints brows, beard and moustache, so it
// matters even for the bald style.
struct Face {
    Color bg, skin, hair, shirt, eyes;
    int hairStyle;   // 0 short, 1 long, 2 bun, 3 bald with rim, 4 curly, 5 spiky, 6 ponytail
    int extra;       // 0 none, 1 glasses, 2 hat, 3 beard, 4 earrings, 5 moustache, 6 bow
    bool freckles;
};

// The order of the rows is part of the output: row 0 becomes picture 141 and row 14 picture 155.
// Inserting or moving a row gives existing numbers another face. Values are matched to the fields
// by position.
const Face kFaces[15] = {
    {rgb(255, 214, 120), rgb(250, 212, 180), rgb(120, 70, 30), rgb(60, 130, 220), rgb(60, 110, 60), 0, 0, false},
    {rgb(170, 220, 250), rgb(240, 200, 170), rgb(230, 180, 60), rgb(230, 80, 110), rgb(60, 100, 170), 1, 4, true},
    {rgb(200, 240, 170), rgb(196, 140, 100), rgb(40, 30, 30), rgb(240, 160, 40), rgb(70, 45, 30), 4, 0, false},
    {rgb(250, 190, 200), rgb(252, 220, 196), rgb(200, 90, 40), rgb(80, 170, 90), rgb(60, 120, 70), 6, 6, true},
    {rgb(210, 200, 250), rgb(230, 190, 150), rgb(150, 150, 160), rgb(120, 80, 160), rgb(70, 70, 90), 3, 1, false},
    {rgb(255, 230, 170), rgb(150, 100, 70), rgb(30, 24, 24), rgb(220, 60, 60), rgb(50, 35, 25), 5, 0, false},
    {rgb(180, 235, 225), rgb(248, 214, 186), rgb(60, 40, 30), rgb(40, 90, 160), rgb(90, 60, 40), 0, 3, false},
    {rgb(255, 200, 160), rgb(238, 196, 160), rgb(30, 30, 40), rgb(250, 200, 60), rgb(40, 40, 60), 2, 1, false},
    {rgb(200, 225, 255), rgb(120, 80, 56), rgb(20, 18, 20), rgb(60, 170, 150), rgb(40, 28, 20), 4, 4, false},
    {rgb(235, 250, 180), rgb(250, 216, 190), rgb(240, 210, 120), rgb(160, 60, 140), rgb(70, 130, 200), 1, 0, false},
    {rgb(250, 210, 230), rgb(236, 188, 150), rgb(110, 60, 30), rgb(90, 110, 60), rgb(70, 50, 30), 3, 5, false},
    {rgb(190, 230, 200), rgb(252, 226, 206), rgb(170, 60, 30), rgb(240, 120, 40), rgb(60, 120, 60), 5, 2, true},
    {rgb(255, 240, 200), rgb(210, 160, 120), rgb(50, 30, 20), rgb(200, 50, 80), rgb(50, 35, 25), 6, 0, false},
    {rgb(210, 215, 240), rgb(246, 206, 176), rgb(90, 90, 100), rgb(70, 70, 90), rgb(60, 80, 120), 0, 5, false},
    {rgb(255, 220, 190), rgb(160, 110, 80), rgb(40, 28, 24), rgb(70, 150, 230), rgb(40, 28, 20), 2, 6, false},
};

// Paints strictly from back to front, since each shape hides what lies under it. The head centre
// (cx, cy) = (47, 52) is the origin for nearly all the offsets, so the face can be shifted as a
// whole, while the shirt and neck keep fixed heights.
void portrait(const Face& f, int id) {
    Canvas c(kW, kH);
    // ground: soft rays behind the head
    c.noPen();
    c.linearBrush(0, 0, 0, kH, {{0, lighter(f.bg, 0.3)}, {1, f.bg}});
    c.rect(0, 0, kW, kH);
    c.brush(rgb(255, 255, 255), 50);
    // Six wedges, each 15 wide, start at 390, 420 and so on up to 540, which leaves equal gaps
    // between them. Their common centre is (-60 + 107, -50 + 107) = (47, 57), just below the head
    // centre.
    for (int i = 0; i < 12; i += 2) c.pie(-60, -50, 214, 214, 180 + i * 15 + 210, 15);
    // Outlines are derived from the skin so that they suit each face. For example, a green value
    // of 212 becomes 212 + (16 - 212) * 0.65, about 85.
    const Color ink = darker(f.skin, 0.65);
    const double cx = kW / 2.0, cy = 52;
    // long hair behind the head
    if (f.hairStyle == 1 || f.hairStyle == 4) {
        c.pen(darker(f.hair, 0.4), 1.2);
        c.brush(f.hair);
        if (f.hairStyle == 1) c.roundRect(cx - 31, cy - 30, 62, 70, 24, 24);
        else for (int i = 0; i < 10; ++i) {
            // Ten steps of 0.63 radians make almost exactly one full turn, so the curls close into
            // a ring around the head.
            double a = i * 0.63;
            c.ellipse(cx + 26 * std::cos(a) - 12, cy - 6 + 26 * std::sin(a) - 12, 24, 24);
        }
    }
    if (f.hairStyle == 6) {
        c.pen(darker(f.hair, 0.4), 1.2);
        c.brush(f.hair);
        c.blob({{cx + 24, cy - 18}, {cx + 40, cy - 8}, {cx + 38, cy + 20}, {cx + 30, cy + 4}});
    }
    // shoulders and shirt
    c.pen(darker(f.shirt, 0.5), 1.4);
    // The gradient ends at the canvas edge, not at the foot of the shape, so the darkest tone is
    // reached where the shirt is cut off.
    c.linearBrush(0, 86, 0, kH, {{0, lighter(f.shirt, 0.2)}, {1, darker(f.shirt, 0.15)}});
    c.roundRect(cx - 40, 88, 80, 40, 26, 22);
    c.brush(f.skin);
    c.pen(ink, 1.2);
    // The neck comes after the shirt, so its point forms the open collar, and before the head,
    // whose chin at y = 80 covers its upper end.
    c.polygon({{cx - 9, 76}, {cx + 9, 76}, {cx + 7, 92}, {cx, 98}, {cx - 7, 92}});
    // ears
    c.brush(f.skin);
    // The ears reach 4 pixels inside the head's widest outline. The head must be painted after
    // them to hide those inner parts.
    c.ellipse(cx - 30, cy - 2, 10, 14);
    c.ellipse(cx + 20, cy - 2, 10, 14);
    if (f.extra == 4) {
        c.pen(darker(kGold, 0.4), 1);
        c.brush(kGold);
        c.ellipse(cx - 28, cy + 11, 5, 5);
        c.ellipse(cx + 23, cy + 11, 5, 5);
    }
    // head
    c.pen(ink, 1.4);
    // The bright centre sits up and to the left of the head centre, in keeping with the light from
    // the top left.
    c.radialBrush(cx - 8, cy - 10, 40, {{0, lighter(f.skin, 0.25)}, {1, f.skin}});
    c.ellipse(cx - 24, cy - 28, 48, 56);
    // cheeks
    c.noPen();
    c.brush(rgb(240, 110, 110), 70);
    c.ellipse(cx - 20, cy + 8, 10, 7);
    c.ellipse(cx + 10, cy + 8, 10, 7);
    if (f.freckles) {
        c.brush(darker(f.skin, 0.3), 160);
        for (auto [x, y] : Pts{{-14, 8}, {-11, 11}, {-16, 12}, {14, 8}, {11, 11}, {16, 12}}) c.ellipse(cx + x, cy + y, 2, 2);
    }
    // hair on top
    c.pen(darker(f.hair, 0.4), 1.2);
    c.brush(f.hair);
    // Styles 1 and 6 share one fringe, because what tells them apart was painted behind the head.
    // A style outside 0 to 6 gets no hair here.
    switch (f.hairStyle) {
        case 0: c.blob({{cx - 25, cy - 2}, {cx - 22, cy - 26}, {cx, cy - 34}, {cx + 22, cy - 26}, {cx + 25, cy - 4}, {cx + 8, cy - 20}, {cx - 12, cy - 16}}); break;
        case 1: case 6: c.blob({{cx - 26, cy + 6}, {cx - 22, cy - 26}, {cx, cy - 33}, {cx + 22, cy - 26}, {cx + 26, cy + 6}, {cx + 16, cy - 16}, {cx - 4, cy - 20}, {cx - 18, cy - 12}}); break;
        // The bun goes first so that the cap of hair overlaps its lower part.
        case 2: c.ellipse(cx - 13, cy - 48, 26, 22);
                c.blob({{cx - 25, cy - 2}, {cx - 20, cy - 26}, {cx, cy - 32}, {cx + 20, cy - 26}, {cx + 25, cy - 2}, {cx + 12, cy - 18}, {cx - 12, cy - 18}}); break;
        // Two mirrored patches at the temples leave the crown bare.
        case 3: c.blob({{cx - 25, cy + 2}, {cx - 24, cy - 14}, {cx - 16, cy - 10}, {cx - 20, cy + 4}});
                c.blob({{cx + 25, cy + 2}, {cx + 24, cy - 14}, {cx + 16, cy - 10}, {cx + 20, cy + 4}}); break;
        // The last term bends the row into an arch and the odd curls hang 3 lower. Curl 4 has its
        // top at cy - 34, curl 5 at cy - 28.5 and curl 0 at cy - 24.
        case 4: for (int i = 0; i < 9; ++i) c.ellipse(cx - 28 + i * 6.2, cy - 34 + (i % 2) * 3 + std::abs(i - 4) * 2.5, 12, 12); break;
        case 5: c.polygon({{cx - 25, cy - 6}, {cx - 24, cy - 30}, {cx - 16, cy - 24}, {cx - 10, cy - 40}, {cx - 2, cy - 28}, {cx + 6, cy - 42},
                           {cx + 11, cy - 27}, {cx + 22, cy - 34}, {cx + 20, cy - 20}, {cx + 26, cy - 4}, {cx + 10, cy - 18}, {cx - 12, cy - 18}}); break;
    }
    // eyes
    for (int s : {-1, 1}) {
        const double ex = cx + s * 9;
        c.pen(ink, 1);
        c.brush(rgb(255, 255, 255));
        c.ellipse(ex - 5, cy - 4, 10, 11);
        c.noPen();
        c.brush(f.eyes);
        c.ellipse(ex - 3, cy - 1, 6, 7);
        c.brush(rgb(20, 16, 20));
        c.ellipse(ex - 1.6, cy + 0.5, 3.2, 3.8);
        c.brush(rgb(255, 255, 255));
        c.ellipse(ex - 1, cy, 1.6, 1.6);
        c.pen(darker(f.hair, 0.3), 1.6);
        c.arc(ex - 6, cy - 9, 12, 8, 30, 120);
    }
    // nose and smile
    c.pen(ink, 1.3);
    c.noBrush();
    c.arc(cx - 3, cy + 4, 6, 7, 200, 140);
    c.brush(rgb(190, 60, 70));
    c.pen(ink, 1.3);
    c.pie(cx - 10, cy + 6, 20, 16, 200, 140);
    c.noPen();
    c.brush(rgb(255, 255, 255));
    // The teeth start just below cy + 14, the centre of the mouth's ellipse, where the straight
    // edges of the pie meet.
    c.rect(cx - 7, cy + 14.2, 14, 2.2);
    // extras
    switch (f.extra) {
        case 1:
            c.pen(rgb(40, 40, 60), 1.6);
            c.noBrush();
            c.roundRect(cx - 17, cy - 6, 15, 13, 4, 4);
            c.roundRect(cx + 2, cy - 6, 15, 13, 4, 4);
            c.line(cx - 2, cy - 1, cx + 2, cy - 1);
            break;
        case 2:
            c.pen(darker(rgb(60, 120, 200), 0.5), 1.2);
            c.brush(rgb(60, 120, 200));
            c.roundRect(cx - 34, cy - 26, 68, 8, 4, 4);
            c.roundRect(cx - 20, cy - 44, 40, 22, 10, 8);
            c.noPen();
            c.brush(kGold);
            c.rect(cx - 20, cy - 30, 40, 4);
            break;
        case 3:
            c.pen(darker(f.hair, 0.4), 1.2);
            c.brush(f.hair);
            c.blob({{cx - 23, cy + 2}, {cx - 10, cy + 20}, {cx, cy + 14}, {cx + 10, cy + 20}, {cx + 23, cy + 2}, {cx + 14, cy + 30}, {cx, cy + 36}, {cx - 14, cy + 30}});
            // The beard runs over part of the mouth, so the lips are painted again on top of it.
            c.brush(rgb(190, 60, 70));
            c.ellipse(cx - 6, cy + 17, 12, 6);
            break;
        case 5:
            c.pen(darker(f.hair, 0.4), 1);
            c.brush(f.hair);
            c.blob({{cx - 14, cy + 12}, {cx - 6, cy + 7}, {cx, cy + 9}, {cx + 6, cy + 7}, {cx + 14, cy + 12}, {cx, cy + 12}});
            break;
        case 6:
            c.pen(darker(rgb(240, 80, 120), 0.4), 1);
            c.brush(rgb(240, 80, 120));
            c.polygon({{cx + 8, cy - 30}, {cx + 24, cy - 38}, {cx + 24, cy - 22}});
            c.polygon({{cx + 8, cy - 30}, {cx - 6, cy - 40}, {cx - 6, cy - 22}});
            // The knot is centred on (cx + 8, cy - 30), the point both loops share, and hides the
            // joint.
            c.ellipse(cx + 4, cy - 34, 8, 8);
            break;
        default: break;
    }
    // frame
    c.noBrush();
    c.pen(darker(f.bg, 0.4), 2);
    c.rect(1, 1, kW - 2, kH - 2);
    emit("res/CHARAKTER/" + std::to_string(id), c);
}

}  // namespace

ART_MODULE(portraits) {
    for (int i = 0; i < 15; ++i) portrait(kFaces[i], 141 + i);
}

}  // namespace art
