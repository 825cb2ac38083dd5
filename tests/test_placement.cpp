// Where a screen opens the first time: centred, and never with its title bar off the area.
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include "app/placement.h"
#include "tests/screen_fixture.h"

namespace numsys::testing {
namespace {

struct PlacementCase {
    const char *what;
    QRect area;
    QMargins frame; // left, top (the title bar), right, bottom
    QSize client;
    QPoint frameAt;
};

TEST(Placement, CentredThenMovedOnlyAsFarAsTheTitleBarNeeds)
{
    const QMargins decorated(1, 20, 1, 5);
    const PlacementCase cases[] = {
        {"fits: the frame centred", {0, 0, 1280, 1024}, decorated, {730, 572}, {274, 213}},
        {"no frame known yet", {0, 0, 1280, 1024}, {}, {730, 572}, {275, 226}},
        {"fits under a panel", {0, 32, 1280, 992}, decorated, {717, 614}, {280, 208}},
        {"taller: top at the top", {0, 0, 1024, 600}, decorated, {717, 614}, {152, 0}},
        {"taller under a panel", {0, 32, 1024, 568}, decorated, {717, 614}, {152, 32}},
        {"exactly as tall", {0, 0, 1024, 639}, decorated, {717, 614}, {152, 0}},
        {"one pixel too tall", {0, 0, 1024, 638}, decorated, {717, 614}, {152, 0}},
        {"wider and taller: top left", {0, 0, 640, 512}, {1, 10, 1, 3}, {730, 572}, {0, 0}},
        {"wider only: left edge", {0, 0, 700, 1024}, decorated, {730, 572}, {0, 213}},
        {"a second monitor", {1280, 0, 1024, 768}, decorated, {730, 572}, {1426, 85}},
        {"a monitor left of the first", {-1024, 0, 1024, 600}, decorated, {730, 572}, {-878, 1}},
    };
    for (const PlacementCase &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(firstPlacement(c.area, c.frame, c.client), c.frameAt);
    }
}

class ScreenPlacement : public ScreenTest {};

// The headless display decorates windows with a frame of its own, known once a window is
// exposed: the first screen is put right then, later ones are placed right from the start.
TEST_F(ScreenPlacement, ScreensOpenWithTheirFramesCentredOnTheDisplay)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    Screen *title = open(ScreenId::Title);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(title));
    press(child<Label>(title, "Label31"));
    Screen *hub = screen(ScreenId::Contents);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(hub));
    for (Screen *s : {title, hub}) {
        SCOPED_TRACE(s->objectName().toStdString());
        ASSERT_NE(s->frameGeometry(), s->geometry()) << "the display gives no frame";
        EXPECT_LE(std::abs(s->frameGeometry().center().x() - area.center().x()), 1);
        EXPECT_LE(std::abs(s->frameGeometry().center().y() - area.center().y()), 1);
    }
}

} // namespace
} // namespace numsys::testing
