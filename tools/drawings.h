#pragma once
// Each drawing writes its own files into the assets folder and says whether it managed.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <functional>
#include <vector>

namespace numsys::tools {

struct Drawing {
    const char *name;
    std::function<bool(const QDir &)> draw;
};

// Every drawing of the generator, in the order of their names.
std::vector<Drawing> drawings();

// Each draw_*.cpp registers its drawing with one of these at namespace scope.
struct DrawingRegistration {
    DrawingRegistration(const char *name, std::function<bool(const QDir &)> draw);
};

// A picture's painting in its own (logical) pixels. It is run once for every pixel density
// the picture is written at, so it only paints: fitting and checking come before it.
using Painting = std::function<void(QPainter &)>;

// Screens of twice the usual pixel density show the twin of a picture: the same painting at
// twice the pixels, named "name@2x.jpg" beside "name.jpg".
inline constexpr int kTwinScale = 2;
QString twinFileName(const QString &fileName);

// A white picture of the given logical size laid out at 96 dots per inch, as the screens
// are, with the scale's pixels to each of its own.
QImage whitePicture(QSize size, int scale = 1);

// The quality of every picture but the question pictures, whose text needs more.
inline constexpr int kPictureQuality = 95;

// Paints the picture at its size and at twice its pixels and writes both as JPEG.
bool writePicture(QSize size, const Painting &paint, const QDir &out, const QString &fileName,
                  int quality = kPictureQuality);

// Writes one JPEG; text edges stay sharp at a quality this high.
bool writeJpeg(const QImage &image, const QDir &out, const QString &fileName,
               int quality = kPictureQuality);

} // namespace numsys::tools
