// The pictures of "Тест N5": its five question pictures (three lines of question, then the
// options, each right above its answer box), the hint on reading colour codes and the
// picture of the help button.
#include <QFontMetricsF>
#include <QPainter>
#include <vector>

#include "app/fonts.h"
#include "knowledge_tests/test5_layout.h"
#include "tools/drawings.h"
#include "tools/question_drawing.h"

namespace numsys::tools {

namespace {

// Questions 2 to 5 share their lines but for the colour code; question 1 has its own first
// line and writes the attribute with the digit one in it. Latin letters: bgcolor, body, RGB,
// web and the codes. The second line continues "где в" of the first and has no quotation
// marks; only the first and third lines carry quotation marks of their own.
QuestionText question(const char16_t *first, const char16_t *third,
                      std::array<const char16_t *, kOptions> options, int width)
{
    return {{first,
             u"кавычках задаются шестнадцатеричные значения интенсивности цветовых компонент в "
             u"24-битной",
             third},
            options,
            test5::kPictureHeight,
            width};
}

const std::array<QuestionText, kQuestionRows> &questions()
{
    static const char16_t *const web =
        u"Для кодирования цвета фона web-страницы используется атрибут bgco1or=\"#XXXXXX\", где в";
    static const char16_t *const internet =
        u"Для кодирования цвета фона страницы Интернет используется атрибут bgcolor=\"#XXXXXX\", "
        u"где в";
    const auto &w = test5::kPictureWidths;
    static const std::array<QuestionText, kQuestionRows> q{{
        question(web, u"RGB-модели. Какой цвет будет у страницы, заданной тэгом <body bgco1or=\"#00FF00\">?",
                 {u"1) белый", u"2) зеленый", u"3) красный", u"4) синий"}, w[0]),
        question(internet, u"RGB-модели. Какой цвет будет у страницы, заданной тэгом <body bgcolor=\"#FFFFFF\">?",
                 {u"1) белый", u"2) зеленый", u"3)красный", u"4) синий"}, w[1]),
        question(internet, u"RGB-модели. Какой цвет будет у страницы, заданной тэгом <body bgcolor=\"#555555\">?",
                 {u"1) серый", u"2) зеленый", u"3)красный", u"4) синий"}, w[2]),
        question(internet, u"RGB-модели. Какой цвет будет у страницы, заданной тэгом <body bgcolor=\"#FFFF00\">?",
                 {u"1) серый", u"2)желтый", u"3)красный", u"4) синий"}, w[3]),
        question(internet, u"RGB-модели. Какой цвет будет у страницы, заданной тэгом <body bgcolor=\"#000000\">?",
                 {u"1) серый", u"2)желтый", u"3) б", u"4) черный"}, w[4]),
    }};
    return q;
}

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
    bool ok = drawQuestionPictures(test5::kPictures, &test5::kRows, questions(), kQuestionStyle, out);
    ok = drawHint(out) && ok;
    return drawHelp(out) && ok;
}

namespace {
const DrawingRegistration registration{"test 5 pictures", drawTest5Pictures};
} // namespace

} // namespace numsys::tools
