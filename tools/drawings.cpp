#include "tools/drawings.h"

#include <QImageWriter>
#include <algorithm>
#include <cstring>

namespace numsys::tools {

namespace {

std::vector<Drawing> &registered()
{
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
    std::sort(list.begin(), list.end(),
              [](const Drawing &a, const Drawing &b) { return std::strcmp(a.name, b.name) < 0; });
    return list;
}

bool writeJpeg(const QImage &image, const QDir &out, const QString &fileName)
{
    QImageWriter writer(out.filePath(fileName), "jpeg");
    writer.setQuality(95);
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32))) {
        qWarning("cannot write %s: %s", qPrintable(fileName), qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

} // namespace numsys::tools
