#pragma once
// Question pictures of the tests: black text on white, bold unless the style says otherwise,
// the question on its lines, then (on the multiple-choice tests) the four options on one
// line, each option starting above the answer box that stands for it on the screen.
//
// The type follows from the texts: each test's question lines are set in the largest size at
// which every one of them fits the part of its picture that the boxes show, the options in
// the largest at which every option ends before the next box, and both so that all lines fit
// one above the other. Digits, subscripts included, stay at least 7 pixels high; the
// generator measures them in the pictures it wrote and fails where one is smaller or blurred.
//
// A line is written with a small markup: "_" and the digits after it are a subscript (the
// base of a number), "*...*" is italic, "`...`" is the formula typeface.
#include <QDir>
#include <QPainter>
#include <QtGlobal>
#include <array>
#include <span>
#include <vector>

#include "knowledge_tests/choice_test_layout.h"
#include "knowledge_tests/test_content.h"

namespace numsys::tools {

struct QuestionText {
    std::vector<std::u16string_view> lines;
    std::array<std::u16string_view, kOptions> options{}; // none on the short-answer test
    int height = 80; // of the picture
    int width = 580;
};

// A test's questions as their pictures write them, row by row.
std::vector<QuestionText> questionTexts(std::span<const ChoiceQuestion> questions);
std::vector<QuestionText> questionTexts(std::span<const TypedQuestion> questions);

// What a test's question pictures share besides their type sizes.
struct QuestionStyle {
    bool bold = true;
    // Otherwise each option is written as given, its number and any blank after it included.
    bool numberOptions = true;
};

// The least height of a digit in a question picture, subscripts included.
inline constexpr int kLeastDigitHeight = 7;

// Draws one JPEG and its twin of twice the pixels per asset that the test's pictures name.
// Picture i (from 0) stands in row i % 5 and shows question i + 1; a picture shown by several
// picture boxes is drawn once, its options placed to suit every box that shows it. Without
// rows the pictures have no options line. Complains (and says false), naming the picture,
// where no type fits it or where a digit came out smaller or blurred.
bool drawQuestionPictures(std::span<const QuestionPicturePlace> pictures,
                          const std::array<QuestionRowPlace, kQuestionRows> *rows,
                          std::span<const QuestionText> questions, const QuestionStyle &style,
                          const QDir &out);

// One line of the markup above in a given type, for pictures laid out otherwise: its width,
// and drawing it from its left end on a baseline, giving back where it ends.
struct MarkupType {
    double pointSize;
    bool bold = true;
};
qreal markupWidth(const QString &line, const MarkupType &type);
qreal drawMarkup(QPainter &p, const QString &line, QPointF start, const MarkupType &type);

} // namespace numsys::tools
