// The question pictures of "Тест N1": the question on the top line (two lines for
// question 5), the four options on the line below, each option starting right above the
// answer box that stands for it on the screen.
//
// A line is written with a small markup: "_" and the digits after it are a subscript (the
// base of a number), "*...*" is italic, "`...`" is the formula typeface.
#include "tools/drawings.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <array>
#include <vector>

#include "app/fonts.h"
#include "app/twips.h"
#include "knowledge_tests/test1_layout.h"

namespace numsys::tools {

namespace {

struct Question {
    std::vector<const char16_t *> lines;
    std::array<const char16_t *, kOptions> options;
    int height = 80;
};

// Latin letters: a, b, c and the hexadecimal digits; all other letters are Cyrillic.
const std::array<Question, 10> &questions()
{
    static const std::array<Question, 10> q{{
        {{u"Как представлено число 263 в восьмеричной системе счисления?"},
         {u"301_8", u"650_8", u"407_8", u"777_8"}},
        {{u"Как записывается число 567_8 в двоичной системе счисления?"},
         {u"1011101_2", u"100110111_2", u"101110111_2", u"11110111_2"}},
        {{u"Как записывается число A87_16 в восьмеричной системе счисления?"},
         {u"435_8", u"1577_8", u"5207_8", u"6400_8"}},
        {{u"Как записывается число 754_8 в шестнадцатеричной системе счисления?"},
         {u"738_16", u"1A4_16", u"1EC_16", u"A56_16"}},
        {{u"*Дано:* `a = D7_16` и `b = 331_8`. *Какое из чисел c*, записанных в двоичной системе",
          u"счисления, удовлетворяет *неравенству a < c < b?*"},
         {u"11011001_2", u"11011100_2", u"11010111_2", u"11011000_2"}},
        {{u"Как представлено число 83_10 в двоичной системе счисления?"},
         {u"1001011_2", u"1100101_2", u"1010011_2", u"101001_2"}},
        {{u"Сколько единиц в двоичной записи числа 195?"}, {u"5", u"2", u"3", u"4"}},
        {{u"Сколько единиц в двоичной записи числа 173?"}, {u"7", u"5", u"6", u"4"}},
        {{u"Как представлено число 25 в двоичной системе счисления?"},
         {u"1001_2", u"11001_2", u"10011_2", u"11010_2"},
         90},
        {{u"Как представлено число 82 в двоичной системе счисления?"},
         {u"1010010_2", u"1010011_2", u"100101_2", u"1000100_2"}},
    }};
    return q;
}

constexpr double kPointSize = 10.5;
constexpr double kSubscriptScale = 0.7;
constexpr qreal kFirstBaseline = 16;
constexpr qreal kLineSpacing = 18;
constexpr qreal kOptionsBaseline = 62;
constexpr qreal kOptionGap = 6; // the least blank between two options

struct Run {
    QString text;
    bool italic = false;
    bool formula = false;
    bool subscript = false;
};

std::vector<Run> parse(const QString &line)
{
    std::vector<Run> runs(1);
    bool italic = false, formula = false;
    auto start = [&](bool subscript) {
        if (!runs.back().text.isEmpty())
            runs.emplace_back();
        runs.back() = Run{{}, italic, formula, subscript};
    };
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'*' || c == u'`') {
            (c == u'*' ? italic : formula) = !(c == u'*' ? italic : formula);
            start(false);
        } else if (c == u'_') {
            start(true);
            while (i + 1 < line.size() && line[i + 1].isDigit())
                runs.back().text += line[++i];
            start(false);
        } else {
            runs.back().text += c;
        }
    }
    return runs;
}

QFont fontOf(const Run &run)
{
    const double size = run.subscript ? kPointSize * kSubscriptScale : kPointSize;
    if (run.formula)
        return makeFont(QStringLiteral("Liberation Serif"), size + 1, true, run.italic);
    return makeFont(QStringLiteral("Arial"), size, true, run.italic);
}

// A subscript stands below the baseline by a third of the main text's x-height.
qreal drop(const Run &run)
{
    if (!run.subscript)
        return 0;
    Run main = run;
    main.subscript = false;
    return QFontMetricsF(fontOf(main)).xHeight() * 0.55;
}

qreal widthOf(const QString &line)
{
    qreal w = 0;
    for (const Run &run : parse(line))
        w += QFontMetricsF(fontOf(run)).horizontalAdvance(run.text);
    return w;
}

qreal drawLine(QPainter &p, const QString &line, qreal x, qreal baseline)
{
    for (const Run &run : parse(line)) {
        p.setFont(fontOf(run));
        p.drawText(QPointF(x, baseline + drop(run)), run.text);
        x += QFontMetricsF(fontOf(run)).horizontalAdvance(run.text);
    }
    return x;
}

QString optionLine(int k, const char16_t *value)
{
    return QStringLiteral("%1) ").arg(k) + QString::fromUtf16(value);
}

bool drawQuestion(int number, const QDir &out)
{
    const Question &q = questions()[size_t(number - 1)];
    const QuestionPicturePlace &picture = test1::kPictures[size_t(number - 1)];
    const QuestionRowPlace &row = test1::kRows[size_t((number - 1) % kQuestionRows)];
    // The picture box shows its picture inside a one-pixel border and cuts off the rest.
    const qreal visibleWidth = px(picture.box.width) - 2;
    const qreal pictureLeft = px(picture.box.left) + 1;

    QImage image(580, q.height, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780); // 96 dots per inch, as the screens are laid out
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);

    bool ok = true;
    auto complain = [&](const char *what) {
        qWarning("question %d: %s", number, what);
        ok = false;
    };
    qreal baseline = kFirstBaseline;
    for (const char16_t *text : q.lines) {
        const QString line = QString::fromUtf16(text);
        if (4 + widthOf(line) > visibleWidth)
            complain("a question line is wider than its picture box");
        drawLine(p, line, 4, baseline);
        baseline += kLineSpacing;
    }
    if (baseline - kLineSpacing + kLineSpacing / 2 > kOptionsBaseline - kLineSpacing / 2)
        complain("the question runs into the options");

    for (int k = 1; k <= kOptions; ++k) {
        const qreal x = px(row.boxes[size_t(k - 1)].left) - pictureLeft;
        const qreal end = x + widthOf(optionLine(k, q.options[size_t(k - 1)]));
        const qreal limit = k < kOptions ? px(row.boxes[size_t(k)].left) - pictureLeft - kOptionGap
                                         : visibleWidth;
        if (end > limit)
            complain("an option runs into the next one or off the picture box");
        drawLine(p, optionLine(k, q.options[size_t(k - 1)]), x, kOptionsBaseline);
    }
    p.end();
    return writeJpeg(image, out, QString::fromLatin1(picture.asset)) && ok;
}

} // namespace

bool drawTest1Questions(const QDir &out)
{
    bool ok = true;
    for (int number = 1; number <= 10; ++number)
        ok = drawQuestion(number, out) && ok;
    return ok;
}

namespace {
const DrawingRegistration registration{"test 1 questions", drawTest1Questions};
} // namespace

} // namespace numsys::tools
