// Pictures of the return buttons: the lesson and test screens' button at rest and
// pressed, and the author page's button. All point left, back to the contents.
#include "tools/drawings.h"

#include <QImage>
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
    p.fillRect(QRect(QPoint(0, 0), size), face);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(face.lighter(135));
    p.drawLine(0, 0, size.width() - 1, 0);
    p.drawLine(0, 0, 0, size.height() - 1);
    p.setPen(face.darker(140));
    p.drawLine(1, size.height() - 1, size.width() - 1, size.height() - 1);
    p.drawLine(size.width() - 1, 1, size.width() - 1, size.height() - 1);
    p.setRenderHint(QPainter::Antialiasing);
}

QImage picture(const QSize &size, const QColor &face, const QPolygonF &shape, const QColor &ink)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    paintFace(p, size, face);
    p.setPen(QPen(ink.darker(115), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(ink);
    p.drawPolygon(shape);
    p.end();
    return image;
}

} // namespace

bool drawReturnButtons(const QDir &out)
{
    bool ok = writeJpeg(picture(QSize(30, 30), QColor(255, 190, 40),
                                leftArrow(QRectF(4.5, 5.5, 21, 19)), QColor(205, 85, 0)),
                        out, QStringLiteral("return_up.jpg"));
    ok = writeJpeg(picture(QSize(30, 25), QColor(175, 215, 255),
                           leftArrow(QRectF(4.5, 4, 21, 17)), QColor(0, 20, 150)),
                   out, QStringLiteral("return_down.jpg")) && ok;
    ok = writeJpeg(picture(QSize(23, 20), QColor(0, 0, 255),
                           QPolygonF{{QPointF(5, 10), QPointF(17, 3.5), QPointF(17, 16.5)}},
                           QColor(150, 200, 255)),
                   out, QStringLiteral("return_author.jpg")) && ok;
    return ok;
}

namespace {
const DrawingRegistration registration{"return buttons", drawReturnButtons};
} // namespace

} // namespace numsys::tools
