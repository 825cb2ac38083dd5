/*
 * Builds a multiple-choice test from its description and runs it. The controls themselves hold the
 * session's state: the hidden counter box tells which page's key applies, the score box holds the
 * points, and a disabled ok label marks a row already answered. An ok press goes through
 * answerRow, which reads the row's boxes, compares them with the key and writes the counter, mark
 * and score. Moving between pages, finishing and resetting all rewrite these same controls, so the
 * counter and the page in view have to change together.
 */
#include "knowledge_tests/choice_test.h"

#include <QPixmap>
#include <cmath>

#include "app/dialogs.h"
#include "app/fonts.h"
#include "app/number_format.h"

namespace numsys {

namespace {

const QColor kAnswered{250, 0, 0};
const QColor kRight{0, 250, 0};
const QColor kScoreGround{0, 255, 0};
const QColor kWhite{255, 255, 255};

constexpr int kOkSize = 255;
// The order in which the rows open again; it shows nowhere but is kept as designed.
constexpr std::array<int, kQuestionRows> kOpeningOrder{1, 3, 2, 4, 5};

QString okLabelName(int row)
{
    return row == 1 ? QStringLiteral("Label31") : QStringLiteral("Label%1").arg(row);
}

// Row 1 has a name outside the run. For rows 2 to 5 the frame's number is one behind the row,
// Shape1 to Shape4, while the ok labels use the row number itself, Label2 to Label5.
QString okFrameName(int row)
{
    return row == 1 ? QStringLiteral("Shape31") : QStringLiteral("Shape%1").arg(row - 1);
}

double valueOf(const QString &text)
{
    return leadingNumberValue(text.toStdU16String());
}

QString displayed(double value)
{
    return QString::fromStdU16String(displayFormat(value));
}

QString instructionCaption()
{
    return QStringLiteral(" Введите любой символ в соотвествующее поле, выбранного вами ответа и "
                          "нажмите \"ok\".");
}

} // namespace

std::optional<QString> nextScore(const QString &scoreText)
{
    const double score = valueOf(scoreText);
    if (!std::isfinite(score))
        return std::nullopt;
    // Fifteen digits round the largest values up past the range: 1.7976931348623157E308
    // would be written as 1.79769313486232E+308.
    const QString written = displayed(score + 1);
    if (!std::isfinite(valueOf(written)))
        return std::nullopt;
    return written;
}

std::optional<QString> raiseScore(QWidget *parent, const QString &scoreText)
{
    std::optional<QString> written = nextScore(scoreText);
    if (!written)
        dialogs::inputError(parent, QStringLiteral("В поле счёта должно быть число, не "
                                                   "превышающее по модулю примерно 1,8·10^308."));
    return written;
}

// The base class is built before d_, so it has to read the parameter; the body then uses the
// screen's own copy. The constructor only creates and connects controls, and load brings them to
// their starting state through testReset.
ChoiceTestScreen::ChoiceTestScreen(const ChoiceTestDescription &description)
    : Screen(description.id, description.caption, kLightOrange, description.clientWidth,
             description.clientHeight),
      d_(description)
{
    // Labels and frames first: picture boxes and text boxes lie above them.
    for (int r = 1; r <= kQuestionRows; ++r) {
        const QuestionRowPlace &row = d_.rows[r - 1];
        Label *mark = addLabel(QStringLiteral("Label1(%1)").arg(r), QString(), d_.markLeft,
                               row.markTop, d_.markWidth, d_.markHeight);
        mark->setBackColor(kAnswered);
        mark->hide();
        marks_[r - 1] = mark;
    }
    for (int r = 1; r <= kQuestionRows; ++r) {
        const QuestionRowPlace &row = d_.rows[r - 1];
        // The frame lies on its label's place: made first, it stays under the caption.
        addShape(okFrameName(r), row.okLeft, row.top, kOkSize, kOkSize, kWhite, r == 1 ? 1 : 2);
        Label *ok = addLabel(okLabelName(r), QStringLiteral("ok"), row.okLeft, row.top, kOkSize,
                             kOkSize);
        ok->setFont(sansSerif(8.25));
        if (r == 1) {
            ok->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            ok->setForeColor(Qt::black);
        }
        // r is captured by value, as the loop variable no longer exists when the label is pressed.
        connect(ok, &Label::mouseDown, this, [this, r] { answerRow(r); });
        okLabels_[r - 1] = ok;
    }
    if (d_.instruction) {
        const TwipsPlace &p = *d_.instruction;
        instruction_ = addLabel(QStringLiteral("Label7"), instructionCaption(), p.left, p.top,
                                p.width, p.height);
        instruction_->setBackColor(kLightOrange);
        instruction_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        instruction_->setFont(sansSerif(8.25));
    }
    // Without page labels continue_ and finish_ stay null, which is why testReset checks finish_.
    // continueTest needs no check, since only a press on continue_ reaches it.
    if (d_.pageLabels) {
        const auto &p = *d_.pageLabels;
        addShape(QStringLiteral("Shape32"), p.frame.left, p.frame.top, p.frame.width,
                 p.frame.height, kWhite, 1);
        continue_ = addLabel(QStringLiteral("Label32"), QStringLiteral("продолжить тестирование"),
                             p.continueLabel.left, p.continueLabel.top, p.continueLabel.width,
                             p.continueLabel.height);
        continue_->setForeColor(kBlue);
        continue_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        continue_->setFont(sansSerif(9.75));
        connect(continue_, &Label::mouseDown, this, &ChoiceTestScreen::continueTest);

        finish_ = addLabel(QStringLiteral("Label6"), QStringLiteral("закончить тестирование"),
                           p.finishLabel.left, p.finishLabel.top, p.finishLabel.width,
                           p.finishLabel.height);
        finish_->setForeColor(kBlue);
        finish_->setFont(sansSerif(9.75));
        finish_->setEnabled(false);
        finish_->hide();
        connect(finish_, &Label::mouseDown, this, &ChoiceTestScreen::finish);
    }
    for (size_t i = 0; i < d_.pictures.size(); ++i) {
        const QuestionPicturePlace &q = d_.pictures[i];
        PictureBox *box = addPictureBox(QStringLiteral("Picture1(%1)").arg(i + 1), q.box.left,
                                        q.box.top, q.box.width, q.box.height);
        if (q.whiteGround)
            box->setBackColor(kWhite);
        box->setPicture(Picture::asset(QString::fromLatin1(q.asset)));
        // Here i counts from 0, so pictures 0 to 4 belong to the first page and those from 5 on
        // wait hidden for showPage.
        if (i >= size_t(kQuestionRows))
            box->hide();
        pictures_.push_back(box);
    }
    for (int r = 1; r <= kQuestionRows; ++r) {
        const QuestionRowPlace &row = d_.rows[r - 1];
        for (int k = 1; k <= kOptions; ++k) {
            const AnswerBoxPlace &b = row.boxes[k - 1];
            TextBox *box = addTextBox(QStringLiteral("Text%1(%2)").arg(r).arg(k), b.left, row.top,
                                      b.width, b.height);
            box->setFont(sansSerif(8.25));
            box->setAlignment(b.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
            boxes_[r - 1][k - 1] = box;
        }
    }
    counter_ = addTextBox(QStringLiteral("Text6"), d_.counter.left, d_.counter.top,
                          d_.counter.width, d_.counter.height);
    counter_->setText(QStringLiteral("0"));
    counter_->hide();
    score_ = addTextBox(QStringLiteral("Text7"), d_.score.left, d_.score.top, d_.score.width,
                        d_.score.height);
    score_->setText(QStringLiteral("0"));
    score_->setBackColor(kScoreGround);
    score_->setAlignment(Qt::AlignCenter);
    score_->setFont(sansSerif(18));

    PictureButton *back = addReturnButton(d_.returnLeft, d_.returnTop);
    connect(back, &QAbstractButton::clicked, this, &ChoiceTestScreen::back);
}

void ChoiceTestScreen::load()
{
    testReset();
}

void ChoiceTestScreen::testReset()
{
    emptyAllRows();
    score_->setText(QStringLiteral("0"));
    counter_->setText(QStringLiteral("0"));
    hideMarks();
    openRows();
    if (finish_) {
        finish_->setEnabled(false);
        finish_->hide();
    }
    if (instruction_)
        instruction_->show();
    resetOwnControls();
    showPage(1);
}

void ChoiceTestScreen::answerRow(int row)
{
    if (row == 1 && instruction_)
        instruction_->hide();

    const auto &boxes = boxes_[row - 1];
    int filled = 0;
    for (TextBox *box : boxes)
        filled += box->text().isEmpty() ? 0 : 1;
    // A row counts only with exactly one box filled. With none, or with two or more, it is emptied
    // and stays open, and neither counter nor score moves. The text itself does not matter: even a
    // single space makes a box filled.
    if (filled != 1) {
        emptyRow(row);
        return;
    }

    // The key page follows from the counter, not from the pictures in view. A counter of 4 makes
    // this the fifth answer, marked by the first key page; a counter of 5 makes it the sixth,
    // marked by the second.
    const double answered = valueOf(counter_->text()) + 1;
    const int keyPage = answered < 6 ? 1 : 2;
    bool right = false;
    // Keeps the index inside keys when the description has a single key page; an answer beyond it
    // would count as wrong.
    if (keyPage <= d_.pages()) {
        // Keys run from 1 to 4, so a key of 3 looks at boxes[2]. As exactly one box is filled by
        // now, testing the key's box alone settles the answer.
        const int key = d_.keys[keyPage - 1][row - 1];
        right = !boxes[key - 1]->text().isEmpty();
    }
    std::optional<QString> raised;
    if (right) {
        // Out of range, the press is refused before anything changed: the row stays open
        // with its answer, and the score box keeps what was typed, for the learner to correct.
        raised = raiseScore(this, score_->text());
        if (!raised)
            return;
    }

    // The label stays disabled until openRows, so an accepted row cannot be counted a second time.
    // This comes after the score check because a refused press must leave the row open.
    okLabels_[row - 1]->setEnabled(false);
    counter_->setText(displayed(answered));
    Label *mark = marks_[row - 1];
    mark->show();
    // hideMarks leaves the colour alone, so a mark may still be green from an earlier answer. It
    // is set to red here and turns green only when a raised score exists.
    mark->setBackColor(kAnswered);
    if (raised) {
        score_->setText(*raised);
        mark->setBackColor(kRight);
    }
}

void ChoiceTestScreen::continueTest()
{
    emptyAllRows();
    hideMarks();
    openRows();
    // The first page counts as five answers even if some rows were left open. The next accepted
    // press then becomes the sixth and is marked by the second key page. The score is left as it
    // is and carries over.
    counter_->setText(displayed(5));
    showPage(2);
    continue_->setEnabled(false);
    continue_->hide();
    finish_->setEnabled(true);
    finish_->show();
}

void ChoiceTestScreen::finish()
{
    emptyAllRows();
    hideMarks();
    openRows();
    // Zero goes with the return to page 1: left at 5 or more, the counter would have the first
    // page's questions marked by the second page's key.
    counter_->setText(QStringLiteral("0"));
    showPage(1);
    score_->setText(QStringLiteral("0"));
    Navigator::instance().show(ScreenId::Form2);
}

void ChoiceTestScreen::back()
{
    returnToContents(d_.returnOrder);
    testReset();
}

void ChoiceTestScreen::emptyRow(int row)
{
    for (TextBox *box : boxes_[row - 1])
        box->clear();
}

void ChoiceTestScreen::emptyAllRows()
{
    for (int r = 1; r <= kQuestionRows; ++r)
        emptyRow(r);
}

void ChoiceTestScreen::hideMarks()
{
    for (Label *mark : marks_)
        mark->hide();
}

void ChoiceTestScreen::openRows()
{
    for (int r : kOpeningOrder)
        okLabels_[r - 1]->setEnabled(true);
}

// The pictures of the other page go first, then the page's own.
void ChoiceTestScreen::showPage(int page)
{
    // Page 2 gives first = 5, so pictures 5 to 9 are shown and the rest hidden. The second loop
    // also stops at the end of the list, so a page with fewer than five pictures is allowed.
    const size_t first = size_t(page - 1) * kQuestionRows;
    for (size_t i = 0; i < pictures_.size(); ++i)
        if (i < first || i >= first + kQuestionRows)
            pictures_[i]->hide();
    for (size_t i = first; i < first + kQuestionRows && i < pictures_.size(); ++i)
        pictures_[i]->show();
}

} // namespace numsys
