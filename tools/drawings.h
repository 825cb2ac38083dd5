#pragma once
// Each drawing writes its own files into the assets folder and says whether it managed.
#include <QDir>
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

// Writes a JPEG at the highest quality, so text edges stay sharp.
bool writeJpeg(const QImage &image, const QDir &out, const QString &fileName);

} // namespace numsys::tools
