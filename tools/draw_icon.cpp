// The program icon: a red ball, a golden cube and a green cone on a blue plane.
// Written as an ICO file with each size twice (256 colours and 32-bit with
// alpha), encoded here rather than by Qt's writer, which stores one depth only.
#include "tools/drawings.h"

#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <map>

namespace numsys::tools {

namespace {

constexpr std::array<int, 3> kIconSizes{16, 32, 48}; // in the program's icon file
// The sizes a desktop's icon theme holds, each drawn from the same scene.
constexpr std::array<int, 8> kThemeSizes{16, 22, 24, 32, 48, 64, 128, 256};

// The scene is laid out on a 48-unit square and scaled to each size.
QImage paintIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 48.0, size / 48.0);
    // Below 32 px an outline would eat the shapes; the shading alone carries them.
    const bool outlined = size >= 32;
    const qreal edge = 48.0 / size; // one device pixel, in scene units
    auto outline = [&](const QColor &c) {
        return outlined ? QPen(c, edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                        : QPen(Qt::NoPen);
    };

    // Straight edges sit on multiples of 3 units, whole pixels at every size.
    // Plane: a slab seen from above and in front, nearer edge darker.
    const QPolygonF plane{{QPointF(0, 45), QPointF(9, 30), QPointF(48, 30), QPointF(39, 45)}};
    QLinearGradient planeFill(0, 30, 0, 45);
    planeFill.setColorAt(0, QColor(90, 140, 255));
    planeFill.setColorAt(1, QColor(20, 50, 200));
    p.setPen(outline(QColor(10, 25, 120)));
    p.setBrush(planeFill);
    p.drawPolygon(plane);
    p.setBrush(QColor(15, 35, 150));
    p.drawPolygon(QPolygonF{{QPointF(0, 45), QPointF(39, 45), QPointF(39, 48), QPointF(0, 48)}});
    p.setBrush(QColor(10, 25, 115));
    p.drawPolygon(QPolygonF{{QPointF(39, 45), QPointF(48, 30), QPointF(48, 33), QPointF(39, 48)}});

    // Soft shadows tie the bodies to the plane.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 60, 110));
    p.drawEllipse(QPointF(26, 31), 10, 2.5);
    p.drawEllipse(QPointF(11, 43), 8, 2);
    p.drawEllipse(QPointF(37, 43), 10, 2);

    // Cube, standing behind the other two.
    const QPointF a(15, 15), b(30, 15), c(30, 30), d(15, 30); // front face
    const QPointF depth(6, -6);
    p.setPen(outline(QColor(110, 70, 0)));
    QLinearGradient frontFill(a, c);
    frontFill.setColorAt(0, QColor(255, 215, 60));
    frontFill.setColorAt(1, QColor(215, 150, 10));
    p.setBrush(frontFill);
    p.drawPolygon(QPolygonF{{a, b, c, d}});
    p.setBrush(QColor(255, 240, 150));
    p.drawPolygon(QPolygonF{{a, a + depth, b + depth, b}});
    p.setBrush(QColor(175, 115, 0));
    p.drawPolygon(QPolygonF{{b, b + depth, c + depth, c}});

    // Cone, right front; squat enough to stay a cone at 16 px.
    const QPointF apex(37.5, 7.5);
    const QRectF base(27, 37.5, 21, 6);
    QPainterPath cone;
    cone.moveTo(apex);
    cone.lineTo(base.left(), base.center().y());
    cone.arcTo(base, 180, 180);
    cone.closeSubpath();
    QLinearGradient coneFill(base.left(), 0, base.right(), 0);
    coneFill.setColorAt(0, QColor(40, 150, 40));
    coneFill.setColorAt(0.35, QColor(150, 240, 120));
    coneFill.setColorAt(1, QColor(0, 85, 15));
    p.setPen(outline(QColor(0, 60, 10)));
    p.setBrush(coneFill);
    p.drawPath(cone);

    // Ball, left front, lit from the upper left.
    const QPointF centre(9.5, 34);
    const qreal radius = 9;
    QRadialGradient ballFill(centre, radius, centre + QPointF(-3, -3.5));
    ballFill.setColorAt(0, QColor(255, 190, 180));
    ballFill.setColorAt(0.35, QColor(235, 30, 25));
    ballFill.setColorAt(1, QColor(120, 0, 0));
    p.setPen(outline(QColor(90, 0, 0)));
    p.setBrush(ballFill);
    p.drawEllipse(centre, radius, radius);

    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

void putU16(QByteArray &out, quint16 v)
{
    const quint16 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char *>(&le), 2);
}

void putU32(QByteArray &out, quint32 v)
{
    const quint32 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char *>(&le), 4);
}

// Bitmaps store rows padded to whole 32-bit words.
int strideBytes(int width, int bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// A pixel is kept by the AND mask when it is at least half opaque.
bool opaque(QRgb pixel)
{
    return qAlpha(pixel) >= 128;
}

// Median cut over the kept pixels, weighted by how often each colour occurs.
// Entry 0 stays black: the transparent pixels point at it, and a black XOR
// pixel under a set mask bit leaves the screen untouched.
QList<QRgb> makePalette(const QImage &image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QRgb px = image.pixel(x, y); opaque(px))
                ++counts[qRgb(qRed(px), qGreen(px), qBlue(px))];

    struct Entry { QRgb colour; int count; };
    using Box = std::vector<Entry>;
    std::vector<Box> boxes;
    if (!counts.empty()) {
        Box all;
        for (const auto &[colour, count] : counts)
            all.push_back({colour, count});
        boxes.push_back(std::move(all));
    }
    auto channel = [](QRgb c, int ch) { return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c); };
    auto widest = [&](const Box &box, int *range) {
        int best = 0;
        *range = -1;
        for (int ch = 0; ch < 3; ++ch) {
            int lo = 255, hi = 0;
            for (const Entry &e : box) {
                lo = std::min(lo, channel(e.colour, ch));
                hi = std::max(hi, channel(e.colour, ch));
            }
            if (hi - lo > *range) {
                *range = hi - lo;
                best = ch;
            }
        }
        return best;
    };
    while (boxes.size() < 255) {
        // Split the box whose colours spread furthest, weighted by its pixels.
        long bestScore = 0;
        size_t pick = boxes.size();
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].size() < 2)
                continue;
            int range = 0;
            widest(boxes[i], &range);
            long pixels = 0;
            for (const Entry &e : boxes[i])
                pixels += e.count;
            const long score = long(range + 1) * pixels;
            if (score > bestScore) {
                bestScore = score;
                pick = i;
            }
        }
        if (pick == boxes.size())
            break;
        Box box = std::move(boxes[pick]);
        int range = 0;
        const int ch = widest(box, &range);
        std::sort(box.begin(), box.end(),
                  [&](const Entry &l, const Entry &r) { return channel(l.colour, ch) < channel(r.colour, ch); });
        long total = 0;
        for (const Entry &e : box)
            total += e.count;
        long running = 0;
        size_t cut = 1;
        for (size_t i = 0; i + 1 < box.size(); ++i) {
            running += box[i].count;
            cut = i + 1;
            if (2 * running >= total)
                break;
        }
        boxes[pick] = Box(box.begin(), box.begin() + long(cut));
        boxes.push_back(Box(box.begin() + long(cut), box.end()));
    }

    QList<QRgb> palette{qRgb(0, 0, 0)};
    for (const Box &box : boxes) {
        long r = 0, g = 0, b = 0, n = 0;
        for (const Entry &e : box) {
            r += long(qRed(e.colour)) * e.count;
            g += long(qGreen(e.colour)) * e.count;
            b += long(qBlue(e.colour)) * e.count;
            n += e.count;
        }
        palette.append(qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n)));
    }
    while (palette.size() < 256)
        palette.append(qRgb(0, 0, 0));
    return palette;
}

int nearest(const QList<QRgb> &palette, QRgb px)
{
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < int(palette.size()); ++i) {
        const long dr = qRed(px) - qRed(palette[i]);
        const long dg = qGreen(px) - qGreen(palette[i]);
        const long db = qBlue(px) - qBlue(palette[i]);
        const long distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

// One icon image: BITMAPINFOHEADER (height doubled for the mask), the palette
// if any, the colour bitmap bottom-up, then the 1-bit AND mask bottom-up.
QByteArray encodeBitmap(const QImage &image, int bitsPerPixel)
{
    const int w = image.width(), h = image.height();
    const int xorStride = strideBytes(w, bitsPerPixel);
    const int andStride = strideBytes(w, 1);
    const int colours = bitsPerPixel == 8 ? 256 : 0;

    QByteArray out;
    putU32(out, 40);
    putU32(out, quint32(w));
    putU32(out, quint32(2 * h));
    putU16(out, 1);
    putU16(out, quint16(bitsPerPixel));
    putU32(out, 0); // uncompressed
    putU32(out, quint32((xorStride + andStride) * h));
    putU32(out, 0);
    putU32(out, 0);
    putU32(out, quint32(colours));
    putU32(out, 0);

    QList<QRgb> palette;
    if (bitsPerPixel == 8) {
        palette = makePalette(image);
        for (QRgb c : palette) {
            out.append(char(qBlue(c)));
            out.append(char(qGreen(c)));
            out.append(char(qRed(c)));
            out.append(char(0));
        }
    }

    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(xorStride, '\0');
        for (int x = 0; x < w; ++x) {
            const QRgb px = image.pixel(x, y);
            if (bitsPerPixel == 8) {
                row[x] = char(opaque(px) ? nearest(palette, px) : 0);
            } else if (qAlpha(px) > 0) {
                row[4 * x] = char(qBlue(px));
                row[4 * x + 1] = char(qGreen(px));
                row[4 * x + 2] = char(qRed(px));
                row[4 * x + 3] = char(qAlpha(px));
            }
        }
        out.append(row);
    }

    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(andStride, '\0');
        for (int x = 0; x < w; ++x)
            if (!opaque(image.pixel(x, y)))
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.append(row);
    }
    return out;
}

struct IconImage {
    QImage image;
    int bitsPerPixel;
};

QByteArray encodeIco(const std::vector<IconImage> &images)
{
    std::vector<QByteArray> bitmaps;
    for (const IconImage &i : images)
        bitmaps.push_back(encodeBitmap(i.image, i.bitsPerPixel));

    QByteArray out;
    putU16(out, 0);
    putU16(out, 1); // icon, not cursor
    putU16(out, quint16(images.size()));
    quint32 offset = quint32(6 + 16 * images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        const QImage &image = images[i].image;
        out.append(char(image.width() >= 256 ? 0 : image.width()));
        out.append(char(image.height() >= 256 ? 0 : image.height()));
        out.append(char(0)); // colour count: 0 for 256 colours and more
        out.append(char(0));
        putU16(out, 1);
        putU16(out, quint16(images[i].bitsPerPixel));
        putU32(out, quint32(bitmaps[i].size()));
        putU32(out, offset);
        offset += quint32(bitmaps[i].size());
    }
    for (const QByteArray &bitmap : bitmaps)
        out.append(bitmap);
    return out;
}

} // namespace

bool drawIcon(const QDir &out)
{
    std::vector<IconImage> images;
    bool ok = true;
    // 256-colour images first: readers that keep the last image of a size get the 32-bit one.
    for (int size : kIconSizes)
        images.push_back({paintIcon(size), 8});
    for (int size : kIconSizes)
        images.push_back({paintIcon(size), 32});
    for (int size : kThemeSizes) {
        const QString png = QStringLiteral("icon-%1.png").arg(size);
        if (!paintIcon(size).save(out.filePath(png), "png")) {
            qWarning("cannot write %s", qPrintable(png));
            ok = false;
        }
    }

    QFile ico(out.filePath(QStringLiteral("numsys.ico")));
    const QByteArray bytes = encodeIco(images);
    if (!ico.open(QIODevice::WriteOnly) || ico.write(bytes) != bytes.size()) {
        qWarning("cannot write numsys.ico: %s", qPrintable(ico.errorString()));
        return false;
    }
    return ok;
}

namespace {
const DrawingRegistration registration{"icon", drawIcon};
} // namespace

} // namespace numsys::tools
