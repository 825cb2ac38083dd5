#pragma once
// Question pictures of the multiple-choice tests: black text on white, bold unless the style
// says otherwise, the question on its lines, then the four options on one line, each option
// starting above the answer box that stands for it on the screen.
//
// A line is written with a small markup: "_" and the digits after it are a subscript (the
// base of a number), "*...*" is italic, "`...`" is the formula typeface.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QtGlobal>
#include <array>
#include <span>
#include <vector>

#include "knowledge_tests/choice_test_layout.h"

namespace numsys::tools {

struct QuestionText {
    std::vector<const char16_t *> lines;
    std::array<const char16_t *, kOptions> options;
    int height = 80; // of the picture
    int width = 580;
};

// Sizes in points and pixels, one set for all the pictures of a test.
struct QuestionStyle {
    double pointSize = 10.5;
    qreal firstBaseline = 16;
    qreal lineSpacing = 18;
    qreal optionsBaseline = 62;
    bool bold = true;
    // Otherwise each option is written as given, its number and any blank after it included.
    bool numberOptions = true;
};

// A white picture of the given size at 96 dots per inch, as the screens are laid out.
QImage whitePicture(int width, int height);

// Draws one JPEG per asset that the test's pictures name. Picture i (from 0) stands in row
// i % 5 and shows question i + 1; a picture shown by several picture boxes is drawn once,
// its options placed to suit every box that shows it. Complains (and says false) when a
// line runs off the part of the picture its boxes show or an option into the next one.
bool drawQuestionPictures(std::span<const QuestionPicturePlace> pictures,
                          const std::array<QuestionRowPlace, kQuestionRows> &rows,
                          std::span<const QuestionText> questions, const QuestionStyle &style,
                          const QDir &out);

// One line of the markup above in a style's typeface, for pictures laid out otherwise: its
// width, and drawing it from its left end on a baseline, giving back where it ends.
qreal markupWidth(const QString &line, const QuestionStyle &style);
qreal drawMarkup(QPainter &p, const QString &line, QPointF start, const QuestionStyle &style);

} // namespace numsys::tools
