// Pictures of the return buttons: the lesson and test screens' button at rest and
// pressed, and the author page's button. All point left, back to the contents.
#include "tools/drawings.h"

#include <QPainter>

namespace numsys::tools {

namespace {

// A block arrow pointing left, filling the rectangle: a head of half the width
// and a shaft of a third of the height.
QPolygonF leftArrow(const QRectF &r)
{
    const qreal neck = r.left() + r.width() / 2;
    const qreal shaftTop = r.top() + r.height() / 3;
    const qreal shaftBottom = r.bottom() - r.height() / 3;
    return QPolygonF{{QPointF(r.left(), r.center().y()), QPointF(neck, r.top()),
                      QPointF(neck, shaftTop), QPointF(r.right(), shaftTop),
                      QPointF(r.right(), shaftBottom), QPointF(neck, shaftBottom),
                      QPointF(neck, r.bottom())}};
}

// A flat field with a one-pixel lit edge above and left, shaded edge below and
// right, so the picture reads as a raised face.
void paintFace(QPainter &p, const QSize &size, const QColor &face)
{
    const int w = size.width(), h = size.height();
    p.fillRect(QRect(0, 0, w, h), face);
    p.fillRect(QRect(0, 0, w, 1), face.lighter(135));
    p.fillRect(QRect(0, 0, 1, h), face.lighter(135));
    p.fillRect(QRect(1, h - 1, w - 1, 1), face.darker(140));
    p.fillRect(QRect(w - 1, 1, 1, h - 1), face.darker(140));
}

bool drawPicture(const QDir &out, const char *fileName, QSize size, const QColor &face,
                 const QPolygonF &shape, const QColor &ink)
{
    return writePicture(size, [=](QPainter &p) {
        paintFace(p, size, face);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(ink.darker(115), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(ink);
        p.drawPolygon(shape);
    }, out, QString::fromLatin1(fileName));
}

} // namespace

bool drawReturnButtons(const QDir &out)
{
    bool ok = drawPicture(out, "return_up.jpg", QSize(30, 30), QColor(255, 190, 40),
                          leftArrow(QRectF(4.5, 5.5, 21, 19)), QColor(205, 85, 0));
    ok = drawPicture(out, "return_down.jpg", QSize(30, 25), QColor(175, 215, 255),
                     leftArrow(QRectF(4.5, 4, 21, 17)), QColor(0, 20, 150)) && ok;
    return drawPicture(out, "return_author.jpg", QSize(23, 20), QColor(0, 0, 255),
                       QPolygonF{{QPointF(5, 10), QPointF(17, 3.5), QPointF(17, 16.5)}},
                       QColor(150, 200, 255)) && ok;
}

namespace {
const DrawingRegistration registration{"return buttons", drawReturnButtons};
} // namespace

} // namespace numsys::tools
