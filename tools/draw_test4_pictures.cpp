// The pictures of "Тест N4": ten question pictures of two or three lines of text, and the
// worked solution of a like task that the example label shows over the question rows.
#include <QPainter>
#include <vector>

#include "knowledge_tests/test4_content.h"
#include "knowledge_tests/test4_layout.h"
#include "tools/drawings.h"
#include "tools/question_drawing.h"

namespace numsys::tools {

namespace {

// Two or three lines of question and no options, each picture in its box of the row.
bool drawQuestions(const QDir &out)
{
    return drawQuestionPictures(test4::kPictures, nullptr, questionTexts(test4::kQuestions),
                                QuestionStyle{}, out);
}

// The worked example: a task like questions 1, 3, 6, 8 and 9, solved by trying the lengths
// of the number's form in base y. "_3" is the subscript of a base, `...` a formula.
// Its steps are laid out and checked as they come and painted afterwards, once per scale.
class ExampleSheet {
public:
    void line(const char16_t *text, qreal indent = 0)
    {
        y_ += kSpacing;
        const QString markup = QString::fromUtf16(text);
        check(kLeft + indent + markupWidth(markup, body_), markup);
        paintText(markup, {kLeft + indent, y_}, body_);
    }

    void gap(qreal pixels) { y_ += pixels; }

    void heading(const char16_t *text)
    {
        y_ += kSpacing + 14;
        const QString markup = QString::fromUtf16(text);
        const qreal w = markupWidth(markup, heading_);
        paintText(markup, {(kSize.width() - w) / 2, y_}, heading_);
        y_ += 8;
    }

    // The pairs of a two-digit form: base y and first digit x; a struck pair is shaded
    // red with its reason beside it.
    struct Pair {
        const char16_t *y, *x;
        bool struck;
    };
    void pairs(std::initializer_list<Pair> rows, const char16_t *struckReason)
    {
        constexpr qreal left = kLeft + 60, cell = 56, height = 22;
        qreal top = y_ + 8;
        auto row = [&](const char16_t *a, const char16_t *b, bool struck) {
            const QRectF first(left, top, cell, height), second(left + cell, top, cell, height);
            if (struck) {
                steps_.push_back([=](QPainter &p) { p.fillRect(first.united(second), QColor(255, 140, 140)); });
                const QString reason = QString::fromUtf16(struckReason);
                paintText(reason, {second.right() + 12, top + 16}, body_);
                check(second.right() + 12 + markupWidth(reason, body_), reason);
            }
            steps_.push_back([=](QPainter &p) {
                p.drawRect(first);
                p.drawRect(second);
            });
            for (const auto &[rect, cell] : {std::pair{first, a}, std::pair{second, b}}) {
                const QString markup = QString::fromUtf16(cell);
                paintText(markup, {rect.center().x() - markupWidth(markup, body_) / 2, top + 16}, body_);
            }
            top += height;
        };
        row(u"`y`", u"`x`", false);
        for (const Pair &pair : rows)
            row(pair.y, pair.x, pair.struck);
        y_ = top + 4;
    }

    bool write(const QDir &out)
    {
        if (y_ + 8 > kSize.height()) {
            qWarning("the example runs off its picture");
            ok_ = false;
        }
        return writePicture(kSize, [this](QPainter &p) {
            p.setRenderHint(QPainter::TextAntialiasing);
            p.setPen(Qt::black);
            for (const auto &step : steps_)
                step(p);
        }, out, QString::fromLatin1(test4::kExample.asset)) && ok_;
    }

private:
    static constexpr qreal kLeft = 10, kSpacing = 22;
    static constexpr QSize kSize{502, 444};

    void check(qreal right, const QString &what)
    {
        if (right <= kSize.width() - kLeft)
            return;
        qWarning("example: \"%s\" is wider than its picture", qPrintable(what));
        ok_ = false;
    }

    void paintText(const QString &markup, QPointF at, const MarkupType &type)
    {
        steps_.push_back([=](QPainter &p) { drawMarkup(p, markup, at, type); });
    }

    // Laid out and checked once, painted at every scale.
    std::vector<Painting> steps_;
    MarkupType body_{.pointSize = 9.75};
    MarkupType heading_{.pointSize = 12};
    qreal y_ = 0;
    bool ok_ = true;
};

bool drawExample(const QDir &out)
{
    ExampleSheet s;
    s.line(u"Укажите через запятую в порядке возрастания все основания систем");
    s.line(u"счисления, в которых запись числа 23 заканчивается на 2.");
    s.heading(u"Решение");
    s.line(u"Последняя цифра записи 2, поэтому основание `y` больше 2.");
    s.gap(4);
    s.line(u"1) Запись двузначная: `x2` в системе с основанием `y`. Тогда");
    s.line(u"`x·y + 2 = 23`,   `x·y = 21`,   и цифра `x` меньше основания: `y > x`.", 20);
    s.pairs({{u"21", u"1", false}, {u"7", u"3", false}, {u"3", u"7", true}}, u"уже нельзя");
    s.gap(4);
    s.line(u"2) Запись трёхзначная: `zx2`. Тогда");
    s.line(u"`z·y² + x·y + 2 = 23`,   `z·y² + x·y = 21`.", 20);
    s.line(u"При `y = 3`:   `9z + 3x = 21`,   `z = 2`,   `x = 1`,   то есть `23 = 212_3`.", 20);
    s.line(u"Значит, 3 тоже основание, но только трёхзначной записи.", 20);
    s.gap(16);
    s.line(u"Ответ: 3, 7, 21");
    return s.write(out);
}

} // namespace

bool drawTest4Pictures(const QDir &out)
{
    const bool ok = drawQuestions(out);
    return drawExample(out) && ok;
}

namespace {
const DrawingRegistration registration{"test 4 pictures", drawTest4Pictures};
} // namespace

} // namespace numsys::tools
