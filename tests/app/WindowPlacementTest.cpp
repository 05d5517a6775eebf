// FitFrame: where a window's frame goes in its screen's available area; MenuCornerInWindow:
// where a context menu opens in its window.
#include "app/MenuPlacement.h"
#include "app/WindowPlacement.h"

#include <gtest/gtest.h>

#include <QRect>

#include <ostream>

QT_BEGIN_NAMESPACE
// As WxH+X+Y in a failure's message.
void PrintTo(const QRect& r, std::ostream* os)
{
    *os << r.width() << "x" << r.height() << "+" << r.x() << "+" << r.y();
}
QT_END_NAMESPACE

TEST(WindowPlacement, FitFrameKeepsWhatFitsAndShrinksOrMovesTheRest)
{
    // 1024 x 600 with a 30-pixel panel along the top, as a desktop leaves it.
    const QRect available(0, 30, 1024, 570);
    struct Case {
        const char* what;
        QRect frame, fitted;
    } cases[] = {
        {"fits inside", {100, 100, 400, 300}, {100, 100, 400, 300}},
        {"fills the area exactly", {0, 30, 1024, 570}, {0, 30, 1024, 570}},
        {"too wide", {50, 100, 1100, 300}, {0, 100, 1024, 300}},
        {"too tall", {100, 60, 400, 700}, {100, 30, 400, 570}},
        {"too wide and too tall, centred", {-205, -230, 1434, 1120}, {0, 30, 1024, 570}},
        {"off the left", {-50, 100, 400, 300}, {0, 100, 400, 300}},
        {"off the right", {800, 100, 400, 300}, {624, 100, 400, 300}},
        {"title bar under the panel", {100, 10, 400, 300}, {100, 30, 400, 300}},
        {"title bar above the screen", {100, -20, 400, 300}, {100, 30, 400, 300}},
        {"off the bottom", {100, 400, 400, 300}, {100, 300, 400, 300}},
        {"off two sides", {900, 500, 400, 300}, {624, 300, 400, 300}},
        {"on a screen that is gone", {3000, -2000, 400, 300}, {624, 30, 400, 300}},
        {"too tall and off the right", {900, 0, 400, 800}, {624, 30, 400, 570}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitFrame(c.frame, available), c.fitted) << c.what;
}

TEST(WindowPlacement, BesideFrameTakesTheRightThenTheLeftThenOverlaps)
{
    const QRect available(0, 30, 1920, 1050);
    const QSize tool(420, 300);
    struct Case {
        const char* what;
        QRect opener, placed;
    } cases[] = {
        {"room on the right", {100, 100, 800, 600}, {900, 100, 420, 300}},
        {"room on the left only", {1000, 100, 800, 600}, {580, 100, 420, 300}},
        {"no room on either side", {0, 100, 1800, 600}, {1500, 100, 420, 300}},
        {"the opener low on the screen", {100, 900, 800, 600}, {900, 780, 420, 300}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BesideFrame(c.opener, tool, available), c.placed) << c.what;
    EXPECT_EQ(BesideFrame({100, 100, 800, 600}, tool, available, true), QRect(900, 400, 420, 300));
}

// A menu opens where it is asked for when it fits in the window there; otherwise to the
// left of the point or above it, and never past the window's edges.
TEST(MenuCornerInWindow, WhereTheMenuFitsInsideTheWindow)
{
    const QRect window(100, 50, 700, 500); // right 800, bottom 550
    const QSize menu(200, 300);
    const struct { QPoint at; QPoint corner; } cases[] = {
        {{300, 100}, {300, 100}}, // fits to the right and below
        {{700, 100}, {500, 100}}, // too close to the right: opens to the left of the point
        {{300, 400}, {300, 100}}, // too low: opens above the point
        {{750, 500}, {550, 200}}, // both
        {{200, 280}, {200, 50}},  // fits neither below nor above: from the top of the window
        {{50, 20}, {100, 50}},    // a point outside the window: its corner
        {{300, 250}, {300, 250}}, // ends on the window's bottom edge exactly
    };
    for (const auto& c : cases)
        EXPECT_EQ(MenuCornerInWindow(menu, window, c.at), c.corner) << c.at.x() << "," << c.at.y();
    // Larger than the window: from its top-left corner.
    EXPECT_EQ(MenuCornerInWindow(QSize(900, 600), window, QPoint(400, 300)), QPoint(100, 50));
}
