// The pictures of "Тест N5": its five question pictures (three lines of question, then the
// options, each right above its answer box), the hint on reading colour codes and the
// picture of the help button.
#include <QFontMetricsF>
#include <QPainter>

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

// Regular sans-serif at the size of the screens' own small type; the options line keeps a
// clear gap below the question.
QuestionStyle questionStyle()
{
    QuestionStyle style;
    style.pointSize = 8.25;
    style.firstBaseline = 14;
    style.lineSpacing = 15;
    style.optionsBaseline = 68;
    style.bold = false;
    style.numberOptions = false;
    return style;
}

constexpr qreal kHintLeft = 8;

// Says false when a line does not fit its picture.
bool drawText(QPainter &p, const QFont &font, const QString &text, QPointF at, int width)
{
    p.setFont(font);
    p.drawText(at, text);
    if (at.x() + QFontMetricsF(font).horizontalAdvance(text) <= width - 2)
        return true;
    qWarning("\"%s\" is wider than its picture", qPrintable(text));
    return false;
}

bool drawHint(const QDir &out)
{
    QImage image = whitePicture(test5::kHintWidth, test5::kHintHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    // The second dash is the longer one.
    bool ok = drawText(p, makeFont(QStringLiteral("Times New Roman"), 12),
                       QStringLiteral("RGB (255, 0, 0) - красный, RGB (0, 255, 0) \u2013 зеленый, "
                                      "RGB (0, 0, 255) - синий"),
                       {kHintLeft, 33}, image.width());
    ok = drawText(p, makeFont(QStringLiteral("Arial"), 12),
                  QStringLiteral("=\"#FFFFFF\">? представьте =\"#FF,FF,FF\">?"), {kHintLeft, 69},
                  image.width())
        && ok;
    p.end();
    return writeJpeg(image, out, QString::fromLatin1(test5::kHintAsset)) && ok;
}

// The help button shows its picture centred inside its edge, which cuts off a pixel or
// two above and below: the word stands in the middle.
bool drawHelp(const QDir &out)
{
    QImage image = whitePicture(test5::kHelpWidth, test5::kHelpHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    const QFont font = makeFont(QStringLiteral("Times New Roman"), 12, true);
    const QFontMetricsF metrics(font);
    const QString word = QStringLiteral("справка");
    const QPointF at((image.width() - metrics.horizontalAdvance(word)) / 2,
                     (image.height() - metrics.height()) / 2 + metrics.ascent());
    const bool ok = drawText(p, font, word, at, image.width());
    p.end();
    return writeJpeg(image, out, QString::fromLatin1(test5::kHelpAsset)) && ok;
}

} // namespace

bool drawTest5Pictures(const QDir &out)
{
    bool ok = drawQuestionPictures(test5::kPictures, test5::kRows, questions(), questionStyle(), out);
    ok = drawHint(out) && ok;
    return drawHelp(out) && ok;
}

namespace {
const DrawingRegistration registration{"test 5 pictures", drawTest5Pictures};
} // namespace

} // namespace numsys::tools
