/*
 * Collects the drawings that register themselves during static initialisation and writes pictures
 * as JPEG files. writePicture runs one painting twice, each time on a fresh image from
 * whitePicture, and hands the result to writeJpeg under the plain or the twin name. A failed write
 * is logged and comes back as false.
 */
#include "tools/drawings.h"

#include <QImageWriter>
#include <algorithm>
#include <cstring>

namespace numsys::tools {

namespace {

std::vector<Drawing> &registered()
{
    // Built on the first call, so a registration in another source file may run before this file's
    // own statics are set up.
    static std::vector<Drawing> list;
    return list;
}

} // namespace

DrawingRegistration::DrawingRegistration(const char *name, std::function<bool(const QDir &)> draw)
{
    registered().push_back({name, std::move(draw)});
}

std::vector<Drawing> drawings()
{
    std::vector<Drawing> list = registered();
    // Registration order across source files is unspecified; sorting makes it repeatable.
    std::sort(list.begin(), list.end(),
              [](const Drawing &a, const Drawing &b) { return std::strcmp(a.name, b.name) < 0; });
    return list;
}

QString twinFileName(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString suffix = QStringLiteral("@%1x").arg(kTwinScale);
    return dot < 0 ? fileName + suffix : fileName.left(dot) + suffix + fileName.mid(dot);
}

QImage whitePicture(QSize size, int scale)
{
    QImage image(size * scale, QImage::Format_RGB32);
    // At scale 2 a 502 by 444 picture has 1004 by 888 pixels but is still painted in 502 by 444
    // coordinates.
    image.setDevicePixelRatio(scale);
    // The density of the layout: fonts take their pixel size from it, before the scale.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    return image;
}

bool writePicture(QSize size, const Painting &paint, const QDir &out, const QString &fileName,
                  int quality)
{
    bool ok = true;
    for (int scale : {1, kTwinScale}) {
        QImage image = whitePicture(size, scale);
        QPainter p(&image);
        paint(p);
        p.end();
        // The write stands before ok, so a failed first file does not skip the twin.
        ok = writeJpeg(image, out, scale == 1 ? fileName : twinFileName(fileName), quality) && ok;
    }
    return ok;
}

bool writeJpeg(const QImage &image, const QDir &out, const QString &fileName, int quality)
{
    QImageWriter writer(out.filePath(fileName), "jpeg");
    writer.setQuality(quality);
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32))) {
        qWarning("cannot write %s: %s", qPrintable(fileName), qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

} // namespace numsys::tools
