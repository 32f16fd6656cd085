/*
 * Checks which points a Region holds and which box it reports, for a rectangle, an ellipse and a
 * shape joined from two others. The box is half-open throughout: its left and top edges count as
 * inside, its right and bottom edges do not. The cases sit just inside and just outside the
 * outline, where a rounding error would show first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui.h"

using plat::Region;

TEST(UiRegions, RightAndBottomEdgesAreExcluded) {
    const Region r = Region::rect(10, 20, 30, 40);
    EXPECT_TRUE(r.contains(10, 20));
    EXPECT_TRUE(r.contains(29, 39));
    EXPECT_FALSE(r.contains(30, 25));
    EXPECT_FALSE(r.contains(15, 40));
    int x, y, w, h;
    r.bounds(x, y, w, h);
    EXPECT_EQ(x, 10);
    // bounds() gives a width, not a right edge: 30 - 10 = 20.
    EXPECT_EQ(w, 20);
    EXPECT_TRUE(Region().isEmpty());
    // Left and right are both 5, so the width is zero and the height of 4 does not help.
    EXPECT_TRUE(Region::ellipse(5, 5, 5, 9).isEmpty());
}

// The assistant's face at 96 DPI.
TEST(UiRegions, AssistantEllipse) {
    const Region face = Region::ellipse(54, 46, 113, 106);
    EXPECT_TRUE(face.contains(83, 76));
    EXPECT_TRUE(face.contains(56, 76));
    EXPECT_TRUE(face.contains(83, 47));
    EXPECT_FALSE(face.contains(54, 46));   // the box's corner is outside the disc
    EXPECT_FALSE(face.contains(112, 104));
    EXPECT_FALSE(face.contains(113, 76));  // right edge excluded
    int x, y, w, h;
    face.bounds(x, y, w, h);
    EXPECT_EQ(x, 54);
    EXPECT_EQ(y, 46);
    EXPECT_EQ(w, 59);
    EXPECT_EQ(h, 60);
}

// The bubble at 96 DPI: a round rectangle joined with the tip.
TEST(UiRegions, BubbleWithTip) {
    const Region body = Region::roundRect(183, 165, 324, 244, 61, 51);
    // The last corner is given twice, so one side of the polygon has zero length.
    const Region tip = Region::polygon({{304, 242}, {368, 264}, {322, 223}, {322, 223}});
    const Region bubble = body.united(tip);
    struct Case { int x, y; bool in; };
    for (Case c : {Case{250, 200, true}, Case{184, 166, false}, Case{184, 243, false}, Case{214, 166, true},
                   Case{183, 205, true}, Case{323, 205, true}, Case{324, 205, false}, Case{345, 250, true},
                   Case{360, 240, false}, Case{380, 270, false}}) {
        EXPECT_EQ(bubble.contains(c.x, c.y), c.in) << c.x << "," << c.y;
    }
    // The point lies beyond the body's right edge at 324, so its hit in the joined shape came from
    // the tip alone.
    EXPECT_FALSE(body.contains(345, 250));
}
