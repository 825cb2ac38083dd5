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

std::vector<Drawing> drawings();

bool drawIcon(const QDir &out);          // numsys.ico, icon-16/32/48.png
bool drawReturnButtons(const QDir &out); // return_up.jpg, return_down.jpg, return_author.jpg
bool drawTest1Questions(const QDir &out); // test1_q01.jpg to test1_q10.jpg

// Writes a JPEG at the highest quality, so text edges stay sharp.
bool writeJpeg(const QImage &image, const QDir &out, const QString &fileName);

} // namespace numsys::tools
