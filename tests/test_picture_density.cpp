// Picture boxes and picture buttons on displays of more device pixels to a pixel of the
// layout: they paint the twin of twice the pixels where there is one, in the picture's own
// place and size, and the picture itself at one device pixel to a pixel.
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

#include "app/controls.h"

namespace numsys::testing {
namespace {

QImage asset(const char *name)
{
    return QImage(QStringLiteral(":/assets/") + QString::fromLatin1(name))
        .convertToFormat(QImage::Format_RGB32);
}

// What a control paints into a pixmap of so many device pixels to a pixel of the layout.
QImage painted(QWidget *w, qreal ratio)
{
    QPixmap pixmap((QSizeF(w->size()) * ratio).toSize());
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::black);
    w->render(&pixmap);
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

// A part of the layout, in device pixels.
QRect scaled(const QRect &r, int ratio)
{
    return QRect(r.topLeft() * ratio, r.size() * ratio);
}

class PictureDensity : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(700, 200);
        window.show();
    }
    QWidget window;
};

struct Case {
    int ratio;
    const char *file; // what the device pixels show
};

TEST_F(PictureDensity, APictureBoxShowsThePictureOrItsTwinPixelForPixelFromItsCorner)
{
    PictureBox box(&window);
    box.setGeometry(0, 0, 300, 60); // smaller than the picture, which it cuts off
    box.setPicture(Picture::asset(QStringLiteral("test3_q02.jpg")));
    box.show();
    EXPECT_EQ(box.picture().size(), QSize(580, 80)) << "its size in the layout";
    const QRect inside = box.contentsRect();
    for (const Case &c : {Case{1, "test3_q02.jpg"}, Case{2, "test3_q02@2x.jpg"}}) {
        SCOPED_TRACE(c.ratio);
        const QImage shown = painted(&box, c.ratio);
        ASSERT_EQ(shown.size(), box.size() * c.ratio);
        EXPECT_EQ(shown.copy(scaled(inside, c.ratio)),
                  asset(c.file).copy(QRect(QPoint(0, 0), inside.size() * c.ratio)));
    }
}

TEST_F(PictureDensity, AButtonShowsItsTwinsCentredAtTheirSizeAtRestAndPressed)
{
    PictureButton button(&window);
    button.setGeometry(0, 0, 33, 29); // the return button's size
    button.setPictures(Picture::asset(QStringLiteral("return_up.jpg")),
                       Picture::asset(QStringLiteral("return_down.jpg")));
    button.show();
    struct State {
        bool down;
        const char *twin;
        QRect shown;  // inside the bevel, in the layout
        QPoint from;  // the picture's pixel at the top-left of that part
    };
    // A 30 x 30 picture centred on the button, cut by the bevel; pressed, the 30 x 25 one a
    // pixel lower and further right.
    const State states[] = {
        {false, "return_up@2x.jpg", QRect(1, 1, 30, 27), QPoint(0, 2)},
        {true, "return_down@2x.jpg", QRect(2, 3, 30, 25), QPoint(0, 0)},
    };
    for (const State &s : states) {
        SCOPED_TRACE(s.twin);
        button.setDown(s.down);
        const QImage shown = painted(&button, 2);
        EXPECT_EQ(shown.copy(scaled(s.shown, 2)),
                  asset(s.twin).copy(QRect(s.from * 2, s.shown.size() * 2)));
    }
}

} // namespace
} // namespace numsys::testing
