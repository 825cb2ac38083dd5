// "Тест N4": which bases make a number end in a given digit, which numbers up to a bound end
// in given digits in base 3 or 4, which base writes a number as a given digit string.
#include "knowledge_tests/test4_screen.h"

#include <QPixmap>

#include "app/captions.h"
#include "app/fonts.h"
#include "app/number_format.h"
#include "knowledge_tests/choice_test.h"
#include "knowledge_tests/test4_answers.h"
#include "knowledge_tests/test_screens.h"

namespace numsys {

namespace {

using namespace test4;

const QColor kAnswered{250, 0, 0};
const QColor kRight{0, 250, 0};
const QColor kScoreGround{0, 255, 0};
const QColor kWhite{255, 255, 255};

constexpr std::array<const char *, kQuestionRows> kOkLabels{"Label31", "Label2", "Label3", "Label4", "Label5"};
constexpr std::array<const char *, kQuestionRows> kOkFrames{"Shape31", "Shape1", "Shape2", "Shape3", "Shape4"};
// The order in which the rows open again; it shows nowhere but is kept as designed.
constexpr std::array<int, kQuestionRows> kOpeningOrder{1, 3, 2, 4, 5};

double valueOf(const QString &text)
{
    return leadingNumberValue(text.toStdU16String());
}

QString displayed(double value)
{
    return QString::fromStdU16String(displayFormat(value));
}

Picture asset(const char *name)
{
    return Picture::asset(QString::fromLatin1(name));
}

} // namespace

ShortAnswerTestScreen::ShortAnswerTestScreen()
    : Screen(ScreenId::Form9, paddedCaption(22), kLightOrange, kClientWidth, kClientHeight)
{
    // Labels and frames first: the picture boxes and text boxes lie above them, and the
    // example picture above everything but what it leaves uncovered.
    for (int r = 1; r <= kQuestionRows; ++r) {
        Label *mark = addLabel(QStringLiteral("Label1(%1)").arg(r), QString(), kMarkLeft,
                               kRows[size_t(r - 1)].markTop, kMarkWidth, kMarkHeight);
        mark->setBackColor(kAnswered);
        mark->hide();
        marks_[size_t(r - 1)] = mark;
    }
    for (int r = 1; r <= kQuestionRows; ++r) {
        const RowPlace &row = kRows[size_t(r - 1)];
        // A frame lies on its label's place: made first, it stays under the caption.
        addShape(QString::fromLatin1(kOkFrames[size_t(r - 1)]), row.okLeft, row.top, kOkSize,
                 kOkSize, kWhite, r == 1 ? 1 : 2);
        Label *ok = addLabel(QString::fromLatin1(kOkLabels[size_t(r - 1)]), QStringLiteral("ok"),
                             row.okLeft, row.top, kOkSize, kOkSize);
        ok->setForeColor(Qt::black);
        if (r == 1)
            ok->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        connect(ok, &Label::mouseDown, this, [this, r] { answerRow(r); });
        okLabels_[size_t(r - 1)] = ok;
    }
    addShape(QStringLiteral("Shape5"), kExampleLabel.left, kExampleLabel.top, kExampleLabel.width,
             kExampleLabel.height, palette().color(QPalette::WindowText), 2);
    Label *example = addLabel(QStringLiteral("Label7"), QStringLiteral("пример"), kExampleLabel.left,
                              kExampleLabel.top, kExampleLabel.width, kExampleLabel.height);
    example->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    connect(example, &Label::mouseDown, this, &ShortAnswerTestScreen::toggleExample);

    addShape(QStringLiteral("Shape32"), kPageLabelFrame.left, kPageLabelFrame.top,
             kPageLabelFrame.width, kPageLabelFrame.height, kWhite, 1);
    continue_ = addLabel(QStringLiteral("Label32"), QStringLiteral("продолжить тестирование"),
                         kContinueLabel.left, kContinueLabel.top, kContinueLabel.width,
                         kContinueLabel.height);
    continue_->setForeColor(kBlue);
    continue_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    continue_->setFont(sansSerif(9.75));
    connect(continue_, &Label::mouseDown, this, &ShortAnswerTestScreen::continueTest);

    finish_ = addLabel(QStringLiteral("Label6"), QStringLiteral("закончить тестирование"),
                       kFinishLabel.left, kFinishLabel.top, kFinishLabel.width,
                       kFinishLabel.height);
    finish_->setForeColor(kBlue);
    finish_->setFont(sansSerif(9.75));
    finish_->setEnabled(false);
    finish_->hide();
    connect(finish_, &Label::mouseDown, this, &ShortAnswerTestScreen::finish);

    for (size_t i = 0; i < kPictures.size(); ++i) {
        const QuestionPicturePlace &q = kPictures[i];
        PictureBox *box = addPictureBox(QStringLiteral("Picture1(%1)").arg(i + 1), q.box.left,
                                        q.box.top, q.box.width, q.box.height);
        box->setPicture(asset(q.asset));
        if (i >= size_t(kQuestionRows))
            box->hide();
        pictures_[i] = box;
    }
    for (int r = 1; r <= kQuestionRows; ++r) {
        const RowPlace &row = kRows[size_t(r - 1)];
        for (int k = 1; k <= kBoxesPerRow; ++k) {
            const AnswerBoxPlace &b = row.boxes[size_t(k - 1)];
            TextBox *box = addTextBox(QStringLiteral("Text%1(%2)").arg(r).arg(k), b.left, row.top,
                                      b.width, b.height);
            box->setAlignment(b.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
            boxes_[size_t(r - 1)][size_t(k - 1)] = box;
        }
    }
    writeExpectedAnswers();
    hideExpectedAnswers();
    score_ = addTextBox(QStringLiteral("Text7"), kScore.left, kScore.top, kScore.width,
                        kScore.height);
    score_->setText(QStringLiteral("0"));
    score_->setBackColor(kScoreGround);
    score_->setAlignment(Qt::AlignCenter);
    score_->setFont(sansSerif(18));
    counter_ = addTextBox(QStringLiteral("Text6"), kCounter.left, kCounter.top, kCounter.width,
                          kCounter.height);
    counter_->setText(QStringLiteral("0"));
    counter_->hide();
    toggles_ = addTextBox(QStringLiteral("Text8"), kToggleCounter.left, kToggleCounter.top,
                          kToggleCounter.width, kToggleCounter.height);
    toggles_->setText(QStringLiteral("1"));
    toggles_->hide();

    PictureButton *back = addReturnButton(kReturnLeft, kReturnTop);
    connect(back, &QAbstractButton::clicked, this, &ShortAnswerTestScreen::back);

    example_ = addPictureBox(QStringLiteral("Picture2"), kExample.box.left, kExample.box.top,
                             kExample.box.width, kExample.box.height);
    example_->setBackColor(kWhite);
    example_->setPicture(asset(kExample.asset));
    example_->hide();
}

void ShortAnswerTestScreen::load()
{
    testReset();
}

void ShortAnswerTestScreen::testReset()
{
    toggles_->setText(QStringLiteral("1"));
    for (int r = 1; r <= kQuestionRows; ++r)
        answerBox(r)->clear();
    example_->hide();
    writeExpectedAnswers();
    hideExpectedAnswers();
    score_->setText(QStringLiteral("0"));
    counter_->setText(QStringLiteral("0"));
    hideMarks();
    openRows();
    finish_->setEnabled(false);
    finish_->hide();
    showPage(1);
}

void ShortAnswerTestScreen::answerRow(int row)
{
    const QString answer = answerBox(row)->text();
    if (answer.isEmpty())
        return;

    const double answered = valueOf(counter_->text()) + 1;
    TextBox *expected = expectedBox(row, keyPage(answered));
    const bool right = isRightAnswer(answer.toStdU16String(), expected->text().toStdU16String());
    std::optional<QString> raised;
    if (right) {
        // Out of range, the press is refused before anything changed: the row stays open
        // with its answer, and the score box keeps what was typed, for the learner to correct.
        raised = raiseScore(this, score_->text());
        if (!raised)
            return;
    }

    okLabels_[size_t(row - 1)]->setEnabled(false);
    counter_->setText(displayed(answered));
    Label *mark = marks_[size_t(row - 1)];
    mark->show();
    mark->setBackColor(kAnswered);
    if (raised) {
        expected->show();
        score_->setText(*raised);
        mark->setBackColor(kRight);
    }
}

void ShortAnswerTestScreen::continueTest()
{
    for (int r = 1; r <= kQuestionRows; ++r)
        answerBox(r)->clear();
    // The second page no longer needs the first page's answers.
    for (int r = 1; r <= kQuestionRows; ++r)
        expectedBox(r, 1)->clear();
    hideExpectedAnswers();
    openRows();
    counter_->setText(displayed(5));
    showPage(2);
    hideMarks();
    continue_->setEnabled(false);
    continue_->hide();
    finish_->setEnabled(true);
    finish_->show();
}

void ShortAnswerTestScreen::finish()
{
    for (auto &row : boxes_)
        for (TextBox *box : row)
            box->clear();
    hideMarks();
    openRows();
    counter_->setText(QStringLiteral("0"));
    showPage(1);
    score_->setText(QStringLiteral("0"));
    // A new attempt on the first page: without its expected answers written back no answer
    // could ever be right again, and a revealed one would stand there empty.
    writeExpectedAnswers();
    hideExpectedAnswers();
    Navigator::instance().show(ScreenId::Form2);
}

void ShortAnswerTestScreen::toggleExample()
{
    const double toggles = valueOf(toggles_->text()) + 1;
    toggles_->setText(displayed(toggles));
    example_->setVisible(exampleShown(toggles));
}

void ShortAnswerTestScreen::back()
{
    returnToContents(ReturnOrder::HideThenShow);
    testReset();
}

// Page 1 for rows 1 to 5, then page 2.
void ShortAnswerTestScreen::writeExpectedAnswers()
{
    for (int page = 1; page <= kPages; ++page)
        for (int r = 1; r <= kQuestionRows; ++r)
            expectedBox(r, page)->setText(QString::fromStdU16String(
                std::u16string(kExpectedAnswers[size_t(page - 1)][size_t(r - 1)])));
}

void ShortAnswerTestScreen::hideExpectedAnswers()
{
    for (int page = 1; page <= kPages; ++page)
        for (int r = 1; r <= kQuestionRows; ++r)
            expectedBox(r, page)->hide();
}

void ShortAnswerTestScreen::hideMarks()
{
    for (Label *mark : marks_)
        mark->hide();
}

void ShortAnswerTestScreen::openRows()
{
    for (int r : kOpeningOrder)
        okLabels_[size_t(r - 1)]->setEnabled(true);
}

// The pictures of the other page go first, then the page's own.
void ShortAnswerTestScreen::showPage(int page)
{
    const size_t first = size_t(page - 1) * kQuestionRows;
    for (size_t i = 0; i < pictures_.size(); ++i)
        if (i < first || i >= first + kQuestionRows)
            pictures_[i]->hide();
    for (size_t i = first; i < first + kQuestionRows; ++i)
        pictures_[i]->show();
}

Screen *makeForm9()
{
    return new ShortAnswerTestScreen();
}

} // namespace numsys
