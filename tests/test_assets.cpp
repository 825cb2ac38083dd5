// The compiled-in pictures: the icon file as written by our own encoder, and the
// return-button pictures the screens show unscaled, so their sizes must be exact.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <utility>

namespace {

const char *const kIcon = ":/assets/numsys.ico";

QByteArray readResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

quint16 u16(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 u32(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

struct DirEntry {
    int width, height, bitCount;
    quint32 size, offset;
};

std::vector<DirEntry> directory(const QByteArray &ico)
{
    std::vector<DirEntry> entries;
    if (ico.size() < 6 || u16(ico, 0) != 0 || u16(ico, 2) != 1)
        return entries;
    const int count = u16(ico, 4);
    if (ico.size() < 6 + 16 * count)
        return entries;
    for (int i = 0; i < count; ++i) {
        const qsizetype at = 6 + 16 * i;
        entries.push_back({quint8(ico[at]), quint8(ico[at + 1]), u16(ico, at + 6),
                           u32(ico, at + 8), u32(ico, at + 12)});
    }
    return entries;
}

TEST(IconFile, DirectoryHoldsEachSizeOnceIn256ColoursAndOnceIn32Bit)
{
    const QByteArray ico = readResource(kIcon);
    ASSERT_FALSE(ico.isEmpty());
    const std::vector<DirEntry> entries = directory(ico);
    ASSERT_EQ(entries.size(), 6u);

    std::set<std::pair<int, int>> sizesAndDepths;
    for (const DirEntry &e : entries) {
        SCOPED_TRACE(testing::Message() << e.width << " px, " << e.bitCount << " bit");
        EXPECT_EQ(e.width, e.height);
        sizesAndDepths.insert({e.width, e.bitCount});
        ASSERT_LE(quint64(e.offset) + e.size, quint64(ico.size()));
        ASSERT_GE(e.size, 40u);
        // The bitmap header counts the colour bitmap and the AND mask in its height.
        EXPECT_EQ(u32(ico, e.offset), 40u);
        EXPECT_EQ(qint32(u32(ico, e.offset + 4)), e.width);
        EXPECT_EQ(qint32(u32(ico, e.offset + 8)), 2 * e.height);
        EXPECT_EQ(u16(ico, e.offset + 14), e.bitCount);
        // Header, palette, colour rows and mask rows, each row padded to 4 bytes.
        const quint32 palette = e.bitCount == 8 ? 256 * 4 : 0;
        const quint32 colourRow = (e.width * e.bitCount + 31) / 32 * 4;
        const quint32 maskRow = (e.width + 31) / 32 * 4;
        EXPECT_EQ(e.size, 40 + palette + (colourRow + maskRow) * e.height);
    }
    const std::set<std::pair<int, int>> expected{{16, 8}, {32, 8}, {48, 8}, {16, 32}, {32, 32}, {48, 32}};
    EXPECT_EQ(sizesAndDepths, expected);
}

int countPixels(const QImage &image, const std::function<bool(QRgb)> &match)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QRgb px = image.pixel(x, y); qAlpha(px) == 255 && match(px))
                ++n;
    return n;
}

TEST(IconFile, QtDecodesEveryImageWithTheSceneAndTransparentCorners)
{
    const std::vector<DirEntry> entries = directory(readResource(kIcon));
    ASSERT_EQ(entries.size(), 6u);
    QImageReader reader(kIcon);
    ASSERT_EQ(reader.format(), "ico");
    ASSERT_EQ(reader.imageCount(), 6);

    struct Colour { const char *name; std::function<bool(QRgb)> match; };
    const Colour scene[] = {
        {"red ball", [](QRgb c) { return qRed(c) > 150 && qGreen(c) < 80 && qBlue(c) < 80; }},
        {"golden cube", [](QRgb c) { return qRed(c) > 200 && qGreen(c) > 140 && qBlue(c) < 110; }},
        {"green cone", [](QRgb c) { return qGreen(c) > 120 && qGreen(c) > qRed(c) + 40 && qGreen(c) > qBlue(c) + 40; }},
        {"blue plane", [](QRgb c) { return qBlue(c) > 150 && qRed(c) < 110 && qGreen(c) < 160; }},
    };
    for (int i = 0; i < 6; ++i) {
        const DirEntry &e = entries[size_t(i)];
        SCOPED_TRACE(testing::Message() << "image " << i << ": " << e.width << " px, " << e.bitCount << " bit");
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << qPrintable(reader.errorString());
        EXPECT_EQ(image.size(), QSize(e.width, e.height));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(e.width - 1, 0)), 0);
        // A few pixels per body even at 16 px, more as the image grows.
        for (const Colour &c : scene)
            EXPECT_GE(countPixels(image, c.match), e.width / 4) << c.name;

        QSet<QRgb> colours;
        bool partlyTransparent = false;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb px = image.pixel(x, y);
                partlyTransparent = partlyTransparent || (qAlpha(px) != 0 && qAlpha(px) != 255);
                if (qAlpha(px) == 255)
                    colours.insert(px);
            }
        if (e.bitCount == 8) {
            EXPECT_FALSE(partlyTransparent) << "a 256-colour image has only its mask";
            EXPECT_LE(colours.size(), 256);
        } else {
            EXPECT_TRUE(partlyTransparent) << "the 32-bit image keeps its smooth edges";
        }
    }
}

struct Picture {
    const char *path;
    QSize size;
    QRgb field; // colour near the top-left corner, inside the bevel
    QPoint mark; // a point on the arrow or triangle
    QRgb ink;
};

class ReturnPicture : public testing::TestWithParam<Picture> {};

// JPEG shifts colours a little; a wrong picture or a swapped one is far off.
bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 24 && std::abs(qGreen(a) - qGreen(b)) <= 24
        && std::abs(qBlue(a) - qBlue(b)) <= 24;
}

TEST_P(ReturnPicture, HasItsExactSizeFieldAndArrow)
{
    const Picture &p = GetParam();
    QImageReader reader(QString::fromLatin1(p.path));
    EXPECT_EQ(reader.format(), "jpeg");
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << qPrintable(reader.errorString());
    EXPECT_EQ(image.size(), p.size);
    EXPECT_PRED2(near, image.pixel(3, 3), p.field);
    EXPECT_PRED2(near, image.pixel(p.mark), p.ink);
}

INSTANTIATE_TEST_SUITE_P(
    Assets, ReturnPicture,
    testing::Values(
        Picture{":/assets/return_up.jpg", QSize(30, 30), qRgb(255, 190, 40), QPoint(10, 15), qRgb(205, 85, 0)},
        Picture{":/assets/return_down.jpg", QSize(30, 25), qRgb(175, 215, 255), QPoint(10, 12), qRgb(0, 20, 150)},
        Picture{":/assets/return_author.jpg", QSize(23, 20), qRgb(0, 0, 255), QPoint(12, 10), qRgb(150, 200, 255)}));

// The desktop install takes these from the same folder.
TEST(IconFile, DesktopPngsAreSquareWithTransparency)
{
    for (int size : {16, 32, 48}) {
        SCOPED_TRACE(size);
        const QImage image(QStringLiteral(":/assets/icon-%1.png").arg(size));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(size, size));
        EXPECT_TRUE(image.hasAlphaChannel());
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    }
}

} // namespace
