#include "tools/question_drawing.h"

#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

#include "app/fonts.h"
#include "app/qt_text.h"
#include "app/twips.h"
#include "tools/drawings.h"

namespace numsys::tools {

namespace {

constexpr double kSubscriptScale = 0.7;
constexpr qreal kOptionGap = 6; // the least blank between two options
constexpr qreal kTextLeft = 4;
constexpr qreal kTextRight = 3;  // blank kept at the right of what a box shows
constexpr qreal kTop = 2, kBottom = 2;
constexpr qreal kLineClearance = 2;    // between the ink of two question lines
constexpr qreal kOptionsClearance = 4; // between the question and the options
// Sizes tried, in pixels, from the largest down. Whole pixels: the glyphs of a size are
// drawn at a whole pixel size, and twice it in the twin, so both show one layout.
constexpr int kLargestSize = 21, kSmallestSize = 8;
// Options may be set larger than the question where their line has room, but not so much
// larger that the picture falls apart into two texts.
constexpr double kOptionsAtMost = 1.4; // times the question's size
// Black text on white stays crisp at this quality: every digit keeps its shape.
constexpr int kQuestionQuality = 95;
// How far a decoded pixel of a digit may lie from the drawn one before the digit reads as
// blurred, on a scale of 0 to 255.
constexpr int kBlurTolerance = 48;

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

constexpr double points(int pixels) { return pixels * 0.75; } // at 96 dots per inch

// The formula typeface is a serif, set a little larger so that it matches the sans-serif.
QFont runFont(const Run &run, double pointSize, bool bold, double formulaLarger = 1)
{
    if (run.formula)
        return makeFont(QStringLiteral("Times New Roman"), pointSize + formulaLarger, bold, run.italic);
    return makeFont(QStringLiteral("Arial"), pointSize, bold, run.italic);
}

// Rows of an area holding a pixel at least half black.
int inkHeight(const QImage &image, const QRect &area)
{
    const QRect r = area.intersected(image.rect());
    int first = -1, last = -1;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return first < 0 ? 0 : last - first + 1;
}

// The least height of a typeface's digits at a pixel size, each drawn alone on a whole-pixel
// baseline as the pictures draw them, at a scale.
int digitHeight(const QFont &font, int scale)
{
    QImage image = whitePicture(QSize(40, 40), scale);
    QPainter p(&image);
    p.setPen(Qt::black);
    p.setFont(font);
    int least = image.height();
    for (char digit = '0'; digit <= '9'; ++digit) {
        p.fillRect(QRect(0, 0, 40, 40), Qt::white);
        p.drawText(QPointF(4, 30), QString(QLatin1Char(digit)));
        least = std::min(least, inkHeight(image, image.rect()));
    }
    return least;
}

// The smallest pixel size of a typeface whose digits come out at least the least digit height
// high, and twice that in the twin.
int leastDigitSize(const Run &kind, bool bold)
{
    static std::map<std::tuple<bool, bool, bool>, int> known;
    const auto key = std::make_tuple(kind.formula, kind.italic, bold);
    if (auto it = known.find(key); it != known.end())
        return it->second;
    int size = kLeastDigitHeight;
    while (digitHeight(runFont(kind, points(size), bold, 0), 1) < kLeastDigitHeight
           || digitHeight(runFont(kind, points(size), bold, 0), kTwinScale)
                  < kLeastDigitHeight * kTwinScale)
        ++size;
    return known[key] = size;
}

// The type of one kind of line: its size, and the size of its subscripts, which on a question
// picture is never so small that a subscript digit falls short of the least digit height.
class Type {
public:
    // A question picture's type: whole pixels, its subscripts legible.
    static Type ofQuestion(int pixels, bool bold) { return Type(pixels, points(pixels), bold, true); }
    // Another picture's type, in the points it is given in.
    static Type ofPoints(double pointSize, bool bold) { return Type(0, pointSize, bold, false); }

    QFont fontOf(const Run &run) const
    {
        if (!forQuestions_) {
            const double size = run.subscript ? pointSize_ * kSubscriptScale : pointSize_;
            return runFont(run, size, bold_);
        }
        // The serif is a pixel larger.
        if (!run.subscript)
            return runFont(run, pointSize_, bold_, points(1));
        const int subscript = std::max(int(std::lround(pixels_ * kSubscriptScale)),
                                       leastDigitSize(run, bold_));
        return runFont(run, points(subscript), bold_, 0);
    }

    // A subscript stands below the baseline by about half the main text's x-height.
    qreal drop(const Run &run) const
    {
        if (!run.subscript)
            return 0;
        Run main = run;
        main.subscript = false;
        const qreal drop = QFontMetricsF(fontOf(main)).xHeight() * 0.55;
        return forQuestions_ ? std::round(drop) : drop;
    }

private:
    Type(int pixels, double pointSize, bool bold, bool forQuestions)
        : pixels_(pixels), pointSize_(pointSize), bold_(bold), forQuestions_(forQuestions) {}

    int pixels_;
    double pointSize_;
    bool bold_;
    bool forQuestions_;
};

// One run of text where it stands: the baseline of a subscript is its own, dropped one.
struct PlacedRun {
    QString text;
    QFont font;
    QPointF origin;
};

// A line of markup set in a type from a point on its baseline.
struct SetLine {
    std::vector<PlacedRun> runs;
    qreal width = 0;
    QRectF ink; // relative to the start, the baseline at 0
};

SetLine setLine(const QString &markup, const Type &type)
{
    SetLine line;
    for (const Run &run : parse(markup)) {
        const QFont font = type.fontOf(run);
        const QFontMetricsF metrics(font);
        const QPointF origin(line.width, type.drop(run));
        line.runs.push_back({run.text, font, origin});
        const QRectF ink = metrics.tightBoundingRect(run.text).translated(origin);
        line.ink = line.ink.isNull() ? ink : line.ink.united(ink);
        line.width += metrics.horizontalAdvance(run.text);
    }
    return line;
}

void place(std::vector<PlacedRun> &into, const SetLine &line, QPointF start)
{
    for (PlacedRun run : line.runs) {
        run.origin += start;
        into.push_back(std::move(run));
    }
}

QString optionLine(int k, std::u16string_view value, bool numbered)
{
    if (!numbered)
        return qt(value);
    return QStringLiteral("%1) ").arg(k) + qt(value);
}

bool sameText(const QuestionText &a, const QuestionText &b)
{
    return a.height == b.height && a.width == b.width && a.lines == b.lines
        && a.options == b.options;
}

QuestionText linesOf(const QuestionLines &lines)
{
    QuestionText question;
    for (std::u16string_view line : lines)
        if (!line.empty())
            question.lines.push_back(line);
    return question;
}

// One picture box showing the picture, with the answer boxes of its row.
struct Placement {
    const TwipsPlace *box;
    const QuestionRowPlace *row; // none: no options

    // The box shows its picture inside a one-pixel border and cuts off the rest.
    qreal pictureLeft() const { return px(box->left) + 1; }
    qreal boxLeft(int k) const { return px(row->boxes[size_t(k - 1)].left) - pictureLeft(); }
};

// One picture to draw: its question and every box that shows it.
struct Picture {
    QString fileName;
    int number; // of the question, from 1
    const QuestionText *question;
    std::vector<Placement> placements;

    bool hasOptions() const { return placements.front().row != nullptr; }

    // What every box shows of the picture; a picture smaller than its box shows all of itself.
    QSizeF visible() const
    {
        QSizeF size(question->width, question->height);
        for (const Placement &at : placements)
            size = size.boundedTo(QSizeF(px(at.box->width) - 2, px(at.box->height) - 2));
        return size;
    }

    QString option(int k, const QuestionStyle &style) const
    {
        return optionLine(k, question->options[size_t(k - 1)], style.numberOptions);
    }

    // Shown by several boxes, an option starts where it suits them all best.
    qreal optionLeft(int k) const
    {
        qreal x = 0;
        for (const Placement &at : placements)
            x += at.boxLeft(k);
        return x / qreal(placements.size());
    }
};

bool questionLinesFit(const Picture &picture, const Type &type)
{
    for (std::u16string_view line : picture.question->lines)
        if (kTextLeft + setLine(qt(line), type).width
            > picture.visible().width() - kTextRight)
            return false;
    return true;
}

bool optionsFit(const Picture &picture, const Type &type, const QuestionStyle &style)
{
    for (int k = 1; k <= kOptions; ++k) {
        const qreal end = picture.optionLeft(k) + setLine(picture.option(k, style), type).width;
        for (const Placement &at : picture.placements) {
            const qreal limit = k < kOptions ? at.boxLeft(k + 1) - kOptionGap
                                             : picture.visible().width() - kTextRight;
            if (end > limit)
                return false;
        }
    }
    return true;
}

// The lines one above the other in the part of the picture that shows: the question from the
// top, the options at the bottom, nearest their boxes. Nothing when they do not fit.
std::optional<std::vector<PlacedRun>> layOut(const Picture &picture, const Type &question,
                                             const Type &options, const QuestionStyle &style)
{
    std::vector<SetLine> lines;
    for (std::u16string_view line : picture.question->lines)
        lines.push_back(setLine(qt(line), question));
    // Whole-pixel baselines keep the strokes of every line crisp.
    qreal spacing = std::round(QFontMetricsF(question.fontOf(Run{})).lineSpacing());
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        spacing = std::max(spacing, std::ceil(lines[i].ink.bottom() - lines[i + 1].ink.top()
                                              + kLineClearance));
    std::vector<PlacedRun> runs;
    qreal baseline = std::ceil(kTop - lines.front().ink.top());
    qreal bottom = 0; // of the question's ink
    for (const SetLine &line : lines) {
        place(runs, line, {kTextLeft, baseline});
        bottom = baseline + line.ink.bottom();
        baseline += spacing;
    }
    const qreal height = picture.visible().height();
    if (!picture.hasOptions())
        return bottom + kBottom <= height ? std::optional(runs) : std::nullopt;

    std::vector<SetLine> row;
    qreal inkTop = 0, inkBottom = 0;
    for (int k = 1; k <= kOptions; ++k) {
        row.push_back(setLine(picture.option(k, style), options));
        inkTop = std::min(inkTop, row.back().ink.top());
        inkBottom = std::max(inkBottom, row.back().ink.bottom());
    }
    const qreal optionsBaseline = std::floor(height - kBottom - inkBottom);
    if (optionsBaseline + inkTop - bottom < kOptionsClearance)
        return std::nullopt;
    for (int k = 1; k <= kOptions; ++k)
        place(runs, row[size_t(k - 1)], {picture.optionLeft(k), optionsBaseline});
    return runs;
}

void paintRuns(QPainter &p, const std::vector<PlacedRun> &runs)
{
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    for (const PlacedRun &run : runs) {
        p.setFont(run.font);
        p.drawText(run.origin, run.text);
    }
}

// Every digit as the picture's file holds it: at least the least digit height high (times
// the scale), and no pixel of it far from the drawing.
bool digitsReadable(const Picture &picture, const std::vector<PlacedRun> &runs, const QDir &out)
{
    bool ok = true;
    for (int scale : {1, kTwinScale}) {
        const QString fileName = scale == 1 ? picture.fileName : twinFileName(picture.fileName);
        const QImage written = QImageReader(out.filePath(fileName)).read();
        QImage drawn = whitePicture(QSize(picture.question->width, picture.question->height), scale);
        QPainter p(&drawn);
        paintRuns(p, runs);
        p.end();
        if (written.size() != drawn.size()) {
            qWarning("%s: cannot read it back", qPrintable(fileName));
            return false;
        }
        for (const PlacedRun &run : runs) {
            const QFontMetricsF metrics(run.font);
            for (qsizetype i = 0; i < run.text.size(); ++i) {
                const QChar c = run.text[i];
                if (c < u'0' || c > u'9')
                    continue;
                const QPointF at = run.origin + QPointF(metrics.horizontalAdvance(run.text.left(i)), 0);
                const QRectF glyph = metrics.tightBoundingRect(QString(c)).translated(at);
                // A pixel more above and below: the drawn ink may reach past the outline.
                const QRect area = QRectF(glyph.left() * scale, (glyph.top() - 1) * scale,
                                          glyph.width() * scale, (glyph.height() + 2) * scale)
                                       .toAlignedRect()
                                       .intersected(drawn.rect());
                const int height = inkHeight(written, area);
                int worst = 0;
                for (int y = area.top(); y <= area.bottom(); ++y)
                    for (int x = area.left(); x <= area.right(); ++x)
                        worst = std::max(worst, std::abs(qGray(written.pixel(x, y))
                                                         - qGray(drawn.pixel(x, y))));
                if (height < kLeastDigitHeight * scale || worst > kBlurTolerance) {
                    qWarning("%s, question %d: the digit %c of \"%s\" is %d px high and off by up "
                             "to %d of 255",
                             qPrintable(fileName), picture.number, char(c.unicode()),
                             qPrintable(run.text), height, worst);
                    ok = false;
                }
            }
        }
    }
    return ok;
}

// The largest pixel size, from the given one down, at which a test passes.
template <typename Fits>
std::optional<int> largestSize(int from, Fits fits)
{
    for (int size = from; size >= kSmallestSize; --size)
        if (fits(size))
            return size;
    return std::nullopt;
}

} // namespace

std::vector<QuestionText> questionTexts(std::span<const ChoiceQuestion> questions)
{
    std::vector<QuestionText> texts;
    for (const ChoiceQuestion &q : questions) {
        texts.push_back(linesOf(q.lines));
        texts.back().options = q.options;
    }
    return texts;
}

std::vector<QuestionText> questionTexts(std::span<const TypedQuestion> questions)
{
    std::vector<QuestionText> texts;
    for (const TypedQuestion &q : questions)
        texts.push_back(linesOf(q.lines));
    return texts;
}

bool drawQuestionPictures(std::span<const QuestionPicturePlace> places,
                          const std::array<QuestionRowPlace, kQuestionRows> *rows,
                          std::span<const QuestionText> questions, const QuestionStyle &style,
                          const QDir &out)
{
    if (questions.size() != places.size()) {
        qWarning("%zu questions for %zu pictures", questions.size(), places.size());
        return false;
    }
    bool ok = true;
    std::vector<Picture> pictures;
    for (size_t i = 0; i < places.size(); ++i) {
        const QString fileName = QString::fromLatin1(places[i].asset);
        auto drawn = std::find_if(pictures.begin(), pictures.end(),
                                  [&](const Picture &p) { return p.fileName == fileName; });
        if (drawn == pictures.end()) {
            pictures.push_back({fileName, int(i + 1), &questions[i], {}});
            drawn = pictures.end() - 1;
        } else if (!sameText(*drawn->question, questions[i])) {
            qWarning("%s: questions %d and %zu share it but differ", qPrintable(fileName),
                     drawn->number, i + 1);
            ok = false;
        }
        drawn->placements.push_back({&places[i].box, rows ? &(*rows)[i % kQuestionRows] : nullptr});
    }

    auto type = [&](int size) { return Type::ofQuestion(size, style.bold); };
    auto everyPicture = [&](auto fits) {
        return std::all_of(pictures.begin(), pictures.end(), fits);
    };
    // Names each picture that does not fit even the smallest type.
    auto complain = [&](auto fitsAtSmallest, const char *what) {
        for (const Picture &p : pictures)
            if (!fitsAtSmallest(p))
                qWarning("%s, question %d: %s", qPrintable(p.fileName), p.number, what);
        return false;
    };
    const auto questionSize = largestSize(kLargestSize, [&](int size) {
        return everyPicture([&](const Picture &p) { return questionLinesFit(p, type(size)); });
    });
    if (!questionSize)
        return complain([&](const Picture &p) { return questionLinesFit(p, type(kSmallestSize)); },
                        "a question line is wider than its picture box in any type");
    int optionsSize = *questionSize;
    if (rows) {
        const int largest = int(*questionSize * kOptionsAtMost);
        const auto fitting = largestSize(largest, [&](int size) {
            return everyPicture([&](const Picture &p) { return optionsFit(p, type(size), style); });
        });
        if (!fitting)
            return complain([&](const Picture &p) { return optionsFit(p, type(kSmallestSize), style); },
                            "an option runs into the next one in any type");
        optionsSize = *fitting;
    }

    // Where the lines do not fit one above the other, the larger type gives way.
    int q = *questionSize, o = optionsSize;
    auto standing = [&](const Picture &p) { return layOut(p, type(q), type(o), style).has_value(); };
    while (!everyPicture(standing)) {
        --(o > q ? o : q);
        if (std::min(q, o) < kSmallestSize) {
            for (const Picture &p : pictures)
                if (!standing(p))
                    qWarning("%s, question %d: its lines do not fit one above the other",
                             qPrintable(p.fileName), p.number);
            return false;
        }
    }

    for (const Picture &picture : pictures) {
        const std::vector<PlacedRun> runs = *layOut(picture, type(q), type(o), style);
        const QSize size(picture.question->width, picture.question->height);
        ok = writePicture(size, [&](QPainter &p) { paintRuns(p, runs); }, out, picture.fileName,
                          kQuestionQuality)
            && digitsReadable(picture, runs, out) && ok;
    }
    return ok;
}

qreal markupWidth(const QString &line, const MarkupType &type)
{
    return setLine(line, Type::ofPoints(type.pointSize, type.bold)).width;
}

qreal drawMarkup(QPainter &p, const QString &line, QPointF start, const MarkupType &type)
{
    const SetLine set = setLine(line, Type::ofPoints(type.pointSize, type.bold));
    std::vector<PlacedRun> runs;
    place(runs, set, start);
    for (const PlacedRun &run : runs) {
        p.setFont(run.font);
        p.drawText(run.origin, run.text);
    }
    return start.x() + set.width;
}

} // namespace numsys::tools
