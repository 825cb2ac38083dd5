// The pictures of "Тест N5": its five question pictures (three lines of question, then the
// options, each right above its answer box), the hint on reading colour codes and the
// picture of the help button.
#include <QFontMetricsF>
#include <QPainter>
#include <vector>

#include "app/fonts.h"
#include "knowledge_tests/test5_content.h"
#include "knowledge_tests/test5_layout.h"
#include "tools/drawings.h"
#include "tools/question_drawing.h"

namespace numsys::tools {

namespace {

// Regular sans-serif; each option is written with its own number.
constexpr QuestionStyle kQuestionStyle{.bold = false, .numberOptions = false};

constexpr qreal kHintLeft = 8;

// One line of a picture in one font; complains when it does not fit the picture's width.
struct TextLine {
    QFont font;
    QString text;
    QPointF at;
};

bool drawLines(const std::vector<TextLine> &lines, QSize size, const QDir &out, const char *asset)
{
    bool ok = true;
    for (const TextLine &line : lines)
        if (line.at.x() + QFontMetricsF(line.font).horizontalAdvance(line.text) > size.width() - 2) {
            qWarning("\"%s\" is wider than its picture", qPrintable(line.text));
            ok = false;
        }
    return writePicture(size, [&](QPainter &p) {
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setPen(Qt::black);
        for (const TextLine &line : lines) {
            p.setFont(line.font);
            p.drawText(line.at, line.text);
        }
    }, out, QString::fromLatin1(asset)) && ok;
}

bool drawHint(const QDir &out)
{
    // The second dash is the longer one.
    return drawLines({{makeFont(QStringLiteral("Times New Roman"), 12),
                       QStringLiteral("RGB (255, 0, 0) - красный, RGB (0, 255, 0) \u2013 зеленый, "
                                      "RGB (0, 0, 255) - синий"),
                       {kHintLeft, 33}},
                      {makeFont(QStringLiteral("Arial"), 12),
                       QStringLiteral("=\"#FFFFFF\">? представьте =\"#FF,FF,FF\">?"),
                       {kHintLeft, 69}}},
                     QSize(test5::kHintWidth, test5::kHintHeight), out, test5::kHintAsset);
}

// The help button shows its picture centred inside its edge, which cuts off a pixel or
// two above and below: the word stands in the middle.
bool drawHelp(const QDir &out)
{
    const QSize size(test5::kHelpWidth, test5::kHelpHeight);
    const QFont font = makeFont(QStringLiteral("Times New Roman"), 12, true);
    const QFontMetricsF metrics(font);
    const QString word = QStringLiteral("справка");
    const QPointF at((size.width() - metrics.horizontalAdvance(word)) / 2,
                     (size.height() - metrics.height()) / 2 + metrics.ascent());
    return drawLines({{font, word, at}}, size, out, test5::kHelpAsset);
}

} // namespace

bool drawTest5Pictures(const QDir &out)
{
    std::vector<QuestionText> questions = questionTexts(test5::kQuestions);
    for (size_t i = 0; i < questions.size(); ++i) {
        questions[i].width = test5::kPictureWidths[i];
        questions[i].height = test5::kPictureHeight;
    }
    bool ok = drawQuestionPictures(test5::kPictures, &test5::kRows, questions, kQuestionStyle, out);
    ok = drawHint(out) && ok;
    return drawHelp(out) && ok;
}

namespace {
const DrawingRegistration registration{"test 5 pictures", drawTest5Pictures};
} // namespace

} // namespace numsys::tools
