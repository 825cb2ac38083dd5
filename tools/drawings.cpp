#include "tools/drawings.h"

#include <QImageWriter>

namespace numsys::tools {

// Each drawing's own source file defines its function; the list names them all.
std::vector<Drawing> drawings()
{
    return {
        {"icon", drawIcon},
        {"return buttons", drawReturnButtons},
        {"test 1 questions", drawTest1Questions},
    };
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
