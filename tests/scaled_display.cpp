// The screens on a display of twice the pixel density, as Qt scales one: its own process,
// since the scale is fixed before the application starts. Every picture a screen
// shows comes from its twin of twice the pixels, and stands where and as large as at one.
#include <QApplication>
#include <QPixmap>
#include <gtest/gtest.h>

#include "app/twips.h"
#include "tests/screen_fixture.h"

namespace numsys::testing {
namespace {

class ScaledDisplay : public ScreenTest {};

struct Shown {
    ScreenId screen;
    const char *control;
    QRect twips;      // its place on the screen
    const char *twin; // what its device pixels show
    QRect part;       // the part of the control that shows it
    QPoint from;      // the twin's point, in the picture's pixels, at the part's top-left
};

TEST_F(ScaledDisplay, EveryKindOfPictureShowsItsTwinInItsOwnPlace)
{
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "the scale did not take";
    const Shown cases[] = {
        // Question pictures: a box as wide as most, and the wider one of "Тест N3".
        {ScreenId::Test3, "Picture1(1)", {840, 0, 8415, 1215}, "test3_q01@2x.jpg", {1, 1, 559, 79}, {0, 0}},
        {ScreenId::Test3, "Picture1(2)", {720, 1680, 8535, 1215}, "test3_q02@2x.jpg", {1, 1, 567, 79}, {0, 0}},
        // The worked example of "Тест N4", shown by its label's toggle.
        {ScreenId::Test4, "Picture2", {840, 360, 9135, 7935}, "test4_example@2x.jpg", {1, 1, 502, 444}, {0, 0}},
        // Return buttons of a lesson and of the author page, the help button of "Тест N5":
        // each picture centred on its button and cut by the bevel.
        {ScreenId::BaseToDecimal, "Command1", {}, "return_up@2x.jpg", {1, 1, 30, 27}, {0, 2}},
        {ScreenId::Author, "Command3", {}, "return_author@2x.jpg", {1, 2, 23, 20}, {0, 0}},
        {ScreenId::Test5, "Command2", {8760, 8280, 1215, 375}, "test5_help@2x.jpg", {4, 1, 73, 23}, {0, 2}},
    };
    for (const Shown &c : cases) {
        SCOPED_TRACE(c.twin);
        Screen *s = open(c.screen);
        QWidget *w = child(s, c.control);
        ASSERT_NE(w, nullptr);
        if (!c.twips.isNull()) {
            EXPECT_EQ(w->geometry(), twipsRect(c.twips.x(), c.twips.y(), c.twips.width(), c.twips.height()));
        }
        w->show(); // the example picture opens hidden
        const QPixmap grabbed = w->grab();
        EXPECT_EQ(grabbed.devicePixelRatio(), 2.0);
        ASSERT_EQ(grabbed.size(), w->size() * 2) << "the layout's size, twice the pixels";
        const QImage shown = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
        const QImage twin =
            QImage(QStringLiteral(":/assets/") + QString::fromLatin1(c.twin)).convertToFormat(QImage::Format_RGB32);
        const QRect part(c.part.topLeft() * 2, c.part.size() * 2);
        EXPECT_EQ(shown.copy(part), twin.copy(QRect(c.from * 2, part.size())));
    }
}

} // namespace
} // namespace numsys::testing
