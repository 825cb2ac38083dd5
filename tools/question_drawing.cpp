#include "tools/question_drawing.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "app/fonts.h"
#include "app/twips.h"
#include "tools/drawings.h"

namespace numsys::tools {

namespace {

constexpr double kSubscriptScale = 0.7;
constexpr qreal kOptionGap = 6; // the least blank between two options
constexpr qreal kTextLeft = 4;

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

class Typesetter {
public:
    Typesetter(double pointSize, bool bold) : pointSize_(pointSize), bold_(bold) {}

    QFont fontOf(const Run &run) const
    {
        const double size = run.subscript ? pointSize_ * kSubscriptScale : pointSize_;
        if (run.formula)
            return makeFont(QStringLiteral("Times New Roman"), size + 1, bold_, run.italic);
        return makeFont(QStringLiteral("Arial"), size, bold_, run.italic);
    }

    // A subscript stands below the baseline by about half the main text's x-height.
    qreal drop(const Run &run) const
    {
        if (!run.subscript)
            return 0;
        Run main = run;
        main.subscript = false;
        return QFontMetricsF(fontOf(main)).xHeight() * 0.55;
    }

    qreal widthOf(const QString &line) const
    {
        qreal w = 0;
        for (const Run &run : parse(line))
            w += QFontMetricsF(fontOf(run)).horizontalAdvance(run.text);
        return w;
    }

    qreal drawLine(QPainter &p, const QString &line, qreal x, qreal baseline) const
    {
        for (const Run &run : parse(line)) {
            p.setFont(fontOf(run));
            p.drawText(QPointF(x, baseline + drop(run)), run.text);
            x += QFontMetricsF(fontOf(run)).horizontalAdvance(run.text);
        }
        return x;
    }

private:
    double pointSize_;
    bool bold_;
};

QString optionLine(int k, const char16_t *value, bool numbered)
{
    if (!numbered)
        return QString::fromUtf16(value);
    return QStringLiteral("%1) ").arg(k) + QString::fromUtf16(value);
}

bool sameText(const QuestionText &a, const QuestionText &b)
{
    auto same = [](const char16_t *x, const char16_t *y) {
        return QString::fromUtf16(x) == QString::fromUtf16(y);
    };
    return a.height == b.height && a.width == b.width && a.lines.size() == b.lines.size()
        && std::equal(a.lines.begin(), a.lines.end(), b.lines.begin(), same)
        && std::equal(a.options.begin(), a.options.end(), b.options.begin(), same);
}

// One picture box showing the picture, with the answer boxes of its row.
struct Placement {
    const TwipsPlace *box;
    const QuestionRowPlace *row;

    // The box shows its picture inside a one-pixel border and cuts off the rest.
    qreal pictureLeft() const { return px(box->left) + 1; }
    qreal visibleWidth() const { return px(box->width) - 2; }
    qreal boxLeft(int k) const { return px(row->boxes[size_t(k - 1)].left) - pictureLeft(); }
};

bool drawPicture(int number, const QuestionText &q, const std::vector<Placement> &placements,
                 const QuestionStyle &style, const QDir &out, const QString &fileName)
{
    const Typesetter type(style.pointSize, style.bold);
    qreal visibleWidth = placements.front().visibleWidth();
    for (const Placement &at : placements)
        visibleWidth = std::min(visibleWidth, at.visibleWidth());
    // A picture narrower than its box shows all of itself.
    visibleWidth = std::min(visibleWidth, qreal(q.width));

    QImage image = whitePicture(q.width, q.height);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);

    bool ok = true;
    auto complain = [&](const char *what) {
        qWarning("%s, question %d: %s", qPrintable(fileName), number, what);
        ok = false;
    };
    qreal baseline = style.firstBaseline;
    for (const char16_t *text : q.lines) {
        const QString line = QString::fromUtf16(text);
        if (kTextLeft + type.widthOf(line) > visibleWidth)
            complain("a question line is wider than its picture box");
        type.drawLine(p, line, kTextLeft, baseline);
        baseline += style.lineSpacing;
    }
    if (baseline - style.lineSpacing / 2 > style.optionsBaseline - style.lineSpacing / 2)
        complain("the question runs into the options");

    for (int k = 1; k <= kOptions; ++k) {
        // Shown by several boxes, an option starts where it suits them all best.
        qreal x = 0;
        for (const Placement &at : placements)
            x += at.boxLeft(k);
        x /= qreal(placements.size());
        const QString option = optionLine(k, q.options[size_t(k - 1)], style.numberOptions);
        const qreal end = x + type.widthOf(option);
        for (const Placement &at : placements) {
            const qreal limit = k < kOptions ? at.boxLeft(k + 1) - kOptionGap
                                             : std::min(at.visibleWidth(), qreal(q.width));
            if (end > limit)
                complain("an option runs into the next one or off the picture box");
        }
        type.drawLine(p, option, x, style.optionsBaseline);
    }
    p.end();
    return writeJpeg(image, out, fileName) && ok;
}

} // namespace

QImage whitePicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    return image;
}

bool drawQuestionPictures(std::span<const QuestionPicturePlace> pictures,
                          const std::array<QuestionRowPlace, kQuestionRows> &rows,
                          std::span<const QuestionText> questions, const QuestionStyle &style,
                          const QDir &out)
{
    if (questions.size() != pictures.size()) {
        qWarning("%zu questions for %zu pictures", questions.size(), pictures.size());
        return false;
    }
    bool ok = true;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const QString fileName = QString::fromLatin1(pictures[i].asset);
        bool drawnBefore = false;
        for (size_t j = 0; j < i; ++j)
            drawnBefore = drawnBefore || fileName == QLatin1String(pictures[j].asset);
        if (drawnBefore)
            continue;
        std::vector<Placement> placements;
        for (size_t j = i; j < pictures.size(); ++j) {
            if (fileName != QLatin1String(pictures[j].asset))
                continue;
            if (!sameText(questions[i], questions[j])) {
                qWarning("%s: questions %zu and %zu share it but differ", qPrintable(fileName),
                         i + 1, j + 1);
                ok = false;
            }
            placements.push_back({&pictures[j].box, &rows[j % kQuestionRows]});
        }
        ok = drawPicture(int(i + 1), questions[i], placements, style, out, fileName) && ok;
    }
    return ok;
}

qreal markupWidth(const QString &line, const QuestionStyle &style)
{
    return Typesetter(style.pointSize, style.bold).widthOf(line);
}

qreal drawMarkup(QPainter &p, const QString &line, QPointF start, const QuestionStyle &style)
{
    return Typesetter(style.pointSize, style.bold).drawLine(p, line, start.x(), start.y());
}

} // namespace numsys::tools
