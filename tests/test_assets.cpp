// The compiled-in pictures: the icon file as written by our own encoder, the return-button
// pictures the screens show unscaled, so their sizes must be exact, the twins of every
// picture for displays of twice the pixels, and legible options on the question pictures.
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QtEndian>
#include <gtest/gtest.h>

#include "app/twips.h"
#include "knowledge_tests/test1_layout.h"
#include "knowledge_tests/test2_layout.h"
#include "knowledge_tests/test3_layout.h"
#include "knowledge_tests/test5_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <span>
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

// The desktop install takes these from the same folder, one for every size of the icon theme.
TEST(IconFile, DesktopPngsAreSquareWithTransparency)
{
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage image(QStringLiteral(":/assets/icon-%1.png").arg(size));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(size, size));
        EXPECT_TRUE(image.hasAlphaChannel());
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    }
}

// A picture's ink, averaged over squares of the given side: the layout of its drawing, not
// the way each pixel density draws a stroke.
QImage blocks(const QImage &image, int side)
{
    QImage out(image.width() / side, image.height() / side, QImage::Format_Grayscale8);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            int sum = 0;
            for (int dy = 0; dy < side; ++dy)
                for (int dx = 0; dx < side; ++dx)
                    sum += qGray(image.pixel(side * x + dx, side * y + dy));
            const int mean = sum / (side * side);
            out.setPixel(x, y, qRgb(mean, mean, mean));
        }
    return out;
}

// How alike the drawings of a picture and of its twin are, in squares of four of the
// picture's pixels: 1 for the same layout of ink, near 0 for unrelated pictures. A stroke
// drawn with twice the pixels is a little thinner, so the ink is compared by its pattern
// (the correlation of the squares), not by its darkness.
double likeness(const QImage &one, const QImage &twin)
{
    const QImage a = blocks(one, 4), b = blocks(twin, 8);
    double ma = 0, mb = 0;
    const double n = double(a.width()) * a.height();
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            ma += qGray(a.pixel(x, y)) / n;
            mb += qGray(b.pixel(x, y)) / n;
        }
    double ab = 0, aa = 0, bb = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const double da = qGray(a.pixel(x, y)) - ma, db = qGray(b.pixel(x, y)) - mb;
            ab += da * db;
            aa += da * da;
            bb += db * db;
        }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

std::vector<QString> pictures()
{
    std::vector<QString> names;
    QDirIterator it(QStringLiteral(":/assets"), {QStringLiteral("*.jpg")});
    while (it.hasNext()) {
        const QString name = it.next().section(u'/', -1);
        if (!name.contains(QLatin1String("@2x")))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(PictureTwins, EveryPictureHasATwinOfTwiceItsPixelsShowingTheSame)
{
    const std::vector<QString> names = pictures();
    ASSERT_GE(names.size(), 50u);
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        const QImage one(QStringLiteral(":/assets/") + name);
        const QString twinName = QString(name).replace(QLatin1String(".jpg"), QLatin1String("@2x.jpg"));
        QImageReader reader(QStringLiteral(":/assets/") + twinName);
        const QImage twin = reader.read();
        ASSERT_FALSE(twin.isNull()) << "no twin " << twinName.toStdString();
        EXPECT_EQ(twin.size(), one.size() * 2);
        EXPECT_EQ(twin.devicePixelRatio(), 2.0) << "Qt reads the ratio from the name";
        EXPECT_GT(likeness(one, twin), 0.93) << "the same drawing";
    }
    // The measure tells apart two questions laid out alike.
    EXPECT_LT(likeness(QImage(QStringLiteral(":/assets/test1_q01.jpg")),
                       QImage(QStringLiteral(":/assets/test1_q06@2x.jpg"))),
              0.85);
}

using namespace numsys;

struct ChoiceTest {
    const char *name;
    std::span<const QuestionPicturePlace> pictures;
    const std::array<QuestionRowPlace, kQuestionRows> &rows;
};

// The last character of each option, its base or its last letter or digit, stands as high as
// a digit must at least: seven pixels, not the five of a small subscript that reads "16" as
// "10".
TEST(QuestionPictures, EveryOptionEndsInLegibleType)
{
    const ChoiceTest tests[] = {
        {"Тест N1", test1::kPictures, test1::kRows},
        {"Тест N2", test2::kPictures, test2::kRows},
        {"Тест N3", test3::kPictures, test3::kRows},
        {"Тест N5", test5::kPictures, test5::kRows},
    };
    auto dark = [](const QImage &image, int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    for (const ChoiceTest &test : tests) {
        for (size_t i = 0; i < test.pictures.size(); ++i) {
            const QuestionPicturePlace &place = test.pictures[i];
            SCOPED_TRACE(testing::Message() << test.name << ", " << place.asset);
            const QImage image(QStringLiteral(":/assets/") + QString::fromLatin1(place.asset));
            ASSERT_FALSE(image.isNull());
            const int visibleHeight = std::min(image.height(), px(place.box.height) - 2);
            int lowest = -1; // the options line is the lowest line of text
            for (int y = 0; y < visibleHeight; ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (dark(image, x, y))
                        lowest = y;
            ASSERT_GT(lowest, 40);
            const int top = lowest - 20; // the options line, not the question above it
            const QuestionRowPlace &row = test.rows[i % kQuestionRows];
            for (int k = 0; k < kOptions; ++k) {
                const int left = px(row.boxes[size_t(k)].left) - px(place.box.left) - 1;
                const int right = k + 1 < kOptions
                    ? px(row.boxes[size_t(k + 1)].left) - px(place.box.left) - 8
                    : image.width() - 1;
                int last = -1;
                for (int x = left; x <= right; ++x)
                    for (int y = top; y <= lowest; ++y)
                        if (dark(image, x, y))
                            last = x;
                ASSERT_GT(last, left) << "option " << k + 1;
                // The last character: the columns of ink that end the option.
                auto inkIn = [&](int x) {
                    for (int y = top; y <= lowest; ++y)
                        if (dark(image, x, y))
                            return true;
                    return false;
                };
                int start = last;
                while (start > left && inkIn(start - 1))
                    --start;
                int first = -1, bottom = -1;
                for (int y = top; y <= lowest; ++y)
                    for (int x = start; x <= last; ++x)
                        if (dark(image, x, y)) {
                            if (first < 0)
                                first = y;
                            bottom = y;
                        }
                EXPECT_GE(bottom - first + 1, 7) << "option " << k + 1;
            }
        }
    }
}

} // namespace
