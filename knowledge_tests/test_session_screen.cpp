/*
 * Keeps a test's controls and its TestSession in step. The add helpers make the controls and store
 * pointers to them; from then on a press copies the box texts into the session, lets the session
 * apply its rule and writes the outcome back to the controls. The row, counter and score controls
 * must all exist before load or a press, because their pointers are used without a null check,
 * while the page labels, the instruction and the toggle pair may be left out.
 */
#include "knowledge_tests/test_session_screen.h"

#include "app/dialogs.h"
#include "app/fonts.h"
#include "app/qt_text.h"

namespace numsys {

namespace {

// Ground of a shown mark in state Answered, and of every new mark while it is still hidden.
const QColor kAnswered{250, 0, 0};
const QColor kRight{0, 250, 0};
const QColor kScoreGround{0, 255, 0};
const QColor kWhite{255, 255, 255};

// Shared by the ok label and its frame, so that the two cover the same square.
constexpr int kOkSize = 255;

// Row 1 falls outside the number series: rows 1 to 5 give Label31, Label2, Label3, Label4 and
// Label5.
QString okLabelName(int row)
{
    return row == 1 ? QStringLiteral("Label31") : QStringLiteral("Label%1").arg(row);
}

// The number runs one behind the row, except in row 1: row 1 gives Shape31, row 2 gives Shape1 and
// row 5 gives Shape4.
QString okFrameName(int row)
{
    return row == 1 ? QStringLiteral("Shape31") : QStringLiteral("Shape%1").arg(row - 1);
}

// Only a text that changed is written: a write puts the cursor of a box at its end.
void write(TextBox *box, const std::u16string &text)
{
    const QString shown = qt(text);
    if (box->text() != shown)
        box->setText(shown);
}

} // namespace

// Makes no controls. The session is built here, before the derived screen adds any, because
// addRowBox asks it for the rules and addToggleCounter for its starting text.
TestSessionScreen::TestSessionScreen(ScreenId id, const QString &caption, int clientWidth,
                                     int clientHeight, const TestRules &rules,
                                     ReturnOrder returnOrder)
    : Screen(id, caption, kLightOrange, clientWidth, clientHeight),
      session_(rules),
      returnOrder_(returnOrder)
{
}

void TestSessionScreen::load()
{
    // The boxes are not read first: their texts are about to be replaced by those of the reset.
    session_.reset();
    showSession();
}

void TestSessionScreen::addMarks(int left, const std::array<int, kQuestionRows> &tops, int width,
                                 int height)
{
    // Control names count rows from 1 and the arrays from 0, so Label1(1) is kept in marks_[0].
    for (int r = 1; r <= kQuestionRows; ++r) {
        Label *mark = addLabel(QStringLiteral("Label1(%1)").arg(r), QString(), left,
                               tops[size_t(r - 1)], width, height);
        mark->setBackColor(kAnswered);
        mark->hide();
        marks_[size_t(r - 1)] = mark;
    }
}

Label *TestSessionScreen::addOkLabel(int row, int left, int top)
{
    addShape(okFrameName(row), left, top, kOkSize, kOkSize, kWhite, row == 1 ? 1 : 2);
    Label *ok = addLabel(okLabelName(row), QStringLiteral("ok"), left, top, kOkSize, kOkSize);
    // The row is captured by value, since the handler runs long after this call has returned.
    connect(ok, &Label::mouseDown, this, [this, row] { answerRow(row); });
    okLabels_[size_t(row - 1)] = ok;
    return ok;
}

Label *TestSessionScreen::addInstruction(const TwipsPlace &p)
{
    instruction_ = addLabel(QStringLiteral("Label7"),
                            QStringLiteral(" Введите любой символ в соотвествующее поле, выбранного "
                                           "вами ответа и нажмите \"ok\"."),
                            p.left, p.top, p.width, p.height);
    instruction_->setBackColor(kLightOrange);
    instruction_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    instruction_->setFont(sansSerif(8.25));
    return instruction_;
}

// Sets continue_ and finish_ together, which lets showSession test continue_ alone before it uses
// both.
void TestSessionScreen::addPageLabels(const TwipsPlace &c, const TwipsPlace &frame,
                                      const TwipsPlace &f)
{
    addShape(QStringLiteral("Shape32"), frame.left, frame.top, frame.width, frame.height, kWhite, 1);
    continue_ = addLabel(QStringLiteral("Label32"), QStringLiteral("продолжить тестирование"),
                         c.left, c.top, c.width, c.height);
    continue_->setForeColor(kBlue);
    continue_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    continue_->setFont(sansSerif(9.75));
    connect(continue_, &Label::mouseDown, this, &TestSessionScreen::continueTest);

    finish_ = addLabel(QStringLiteral("Label6"), QStringLiteral("закончить тестирование"), f.left,
                       f.top, f.width, f.height);
    finish_->setForeColor(kBlue);
    finish_->setFont(sansSerif(9.75));
    finish_->setEnabled(false);
    finish_->hide();
    connect(finish_, &Label::mouseDown, this, &TestSessionScreen::finish);
}

void TestSessionScreen::addQuestionPictures(std::span<const QuestionPicturePlace> pictures)
{
    for (size_t i = 0; i < pictures.size(); ++i) {
        const QuestionPicturePlace &q = pictures[i];
        PictureBox *box = addPictureBox(QStringLiteral("Picture1(%1)").arg(i + 1), q.box.left,
                                        q.box.top, q.box.width, q.box.height);
        if (q.whiteGround)
            box->setBackColor(kWhite);
        box->setPicture(Picture::asset(QString::fromLatin1(q.asset)));
        // The first five pictures belong to page 1 and stay visible; later ones wait hidden until
        // showSession finds their page current.
        if (i >= size_t(kQuestionRows))
            box->hide();
        pictures_.push_back(box);
    }
}

TextBox *TestSessionScreen::addRowBox(int row, int index, int top, const AnswerBoxPlace &b)
{
    TextBox *box = addTextBox(QStringLiteral("Text%1(%2)").arg(row).arg(index), b.left, top,
                              b.width, b.height);
    box->setAlignment(b.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    // On a typed test only index 1 is an answer box; indexes 2 and 3 join the expected answers at
    // positions 0 and 1. A box's position comes from the order of calls, not from its index, so a
    // row's boxes must be added in rising index order to match the session's texts.
    const bool answer = session_.rules().answering == Answering::Choice || index == 1;
    (answer ? answers_ : expected_)[size_t(row - 1)].push_back(box);
    return box;
}

void TestSessionScreen::addCounter(const TwipsPlace &p)
{
    counter_ = addTextBox(QStringLiteral("Text6"), p.left, p.top, p.width, p.height);
    counter_->setText(QStringLiteral("0"));
    counter_->hide();
}

void TestSessionScreen::addScore(const TwipsPlace &p)
{
    score_ = addTextBox(QStringLiteral("Text7"), p.left, p.top, p.width, p.height);
    score_->setText(QStringLiteral("0"));
    score_->setBackColor(kScoreGround);
    score_->setAlignment(Qt::AlignCenter);
    score_->setFont(sansSerif(18));
}

void TestSessionScreen::addToggleCounter(const TwipsPlace &p)
{
    toggles_ = addTextBox(QStringLiteral("Text8"), p.left, p.top, p.width, p.height);
    toggles_->setText(qt(session_.state().boxes.toggles));
    toggles_->hide();
}

// A screen that adds the toggle counter must add this picture too: showSession uses it whenever
// the counter exists.
PictureBox *TestSessionScreen::addTogglePicture(const QuestionPicturePlace &q)
{
    togglePicture_ = addPictureBox(QStringLiteral("Picture2"), q.box.left, q.box.top, q.box.width,
                                   q.box.height);
    togglePicture_->setBackColor(kWhite);
    togglePicture_->setPicture(Picture::asset(QString::fromLatin1(q.asset)));
    togglePicture_->hide();
    return togglePicture_;
}

void TestSessionScreen::addReturn(int left, int top)
{
    PictureButton *back = addReturnButton(left, top);
    connect(back, &QAbstractButton::clicked, this, &TestSessionScreen::back);
}

void TestSessionScreen::answerRow(int row)
{
    // Read before the session judges the row, so that it works on what the learner has typed since
    // the last press, the score box included.
    readBoxes();
    const AnswerResult result = session_.answer(row);
    // Shown before any message, so the screen already matches the session when the dialog opens.
    showSession();
    if (result == AnswerResult::ScoreRefused)
        dialogs::inputError(this, qt(kScoreLimitMessage));
}

void TestSessionScreen::continueTest()
{
    readBoxes();
    session_.continueTest();
    showSession();
}

void TestSessionScreen::finish()
{
    readBoxes();
    session_.finish();
    showSession();
    // In front of the test, which stays open behind it.
    Navigator::instance().show(ScreenId::BaseToDecimal);
}

void TestSessionScreen::toggle()
{
    readBoxes();
    session_.toggle();
    showSession();
}

void TestSessionScreen::back()
{
    returnToContents(returnOrder_);
    readBoxes();
    // The contents are asked for first and the test is cleared afterwards, leaving a fresh attempt
    // in this screen.
    session_.reset();
    showSession();
}

// Assigns into text slots the session already has, without a bounds check: a row must not have
// more boxes than the session has texts for it.
void TestSessionScreen::readBoxes()
{
    BoxTexts &boxes = session_.boxes();
    for (size_t r = 0; r < kQuestionRows; ++r) {
        for (size_t k = 0; k < answers_[r].size(); ++k)
            boxes.answers[r][k] = answers_[r][k]->text().toStdU16String();
        for (size_t p = 0; p < expected_[r].size(); ++p)
            boxes.expected[r][p] = expected_[r][p]->text().toStdU16String();
    }
    boxes.answered = counter_->text().toStdU16String();
    boxes.score = score_->text().toStdU16String();
    if (toggles_)
        boxes.toggles = toggles_->text().toStdU16String();
}

// Brings every stored control to the session's state. It can be called repeatedly, as it depends
// only on that state and write leaves unchanged texts alone.
void TestSessionScreen::showSession()
{
    const TestState &s = session_.state();
    for (size_t r = 0; r < kQuestionRows; ++r) {
        for (size_t k = 0; k < answers_[r].size(); ++k)
            write(answers_[r][k], s.boxes.answers[r][k]);
        for (size_t p = 0; p < expected_[r].size(); ++p) {
            write(expected_[r][p], s.boxes.expected[r][p]);
            // Hidden expected boxes still get their text above, so showing one later needs no
            // further write.
            expected_[r][p]->setVisible(s.expectedShown[r][p]);
        }
        okLabels_[r]->setEnabled(s.open[r]);
        Label *mark = marks_[r];
        mark->setVisible(s.marks[r] != Mark::Hidden);
        // A hidden mark keeps its old colour, which is set anew before it matters again.
        if (s.marks[r] != Mark::Hidden)
            mark->setBackColor(s.marks[r] == Mark::Right ? kRight : kAnswered);
    }
    write(counter_, s.boxes.answered);
    write(score_, s.boxes.score);
    // The pictures of the other page go first, then the page's own.
    const size_t first = size_t(s.page - 1) * kQuestionRows;
    // With five rows, page 1 covers indexes 0 to 4 and page 2 covers 5 to 9.
    auto onPage = [&](size_t i) { return i >= first && i < first + kQuestionRows; };
    for (size_t i = 0; i < pictures_.size(); ++i)
        if (!onPage(i))
            pictures_[i]->hide();
    for (size_t i = 0; i < pictures_.size(); ++i)
        if (onPage(i))
            pictures_[i]->show();
    // Null on a test without page labels.
    if (continue_) {
        continue_->setEnabled(s.continueOffered);
        continue_->setVisible(s.continueOffered);
        finish_->setEnabled(s.finishOffered);
        finish_->setVisible(s.finishOffered);
    }
    if (instruction_)
        instruction_->setVisible(s.instructionShown);
    if (toggles_) {
        write(toggles_, s.boxes.toggles);
        togglePicture_->setVisible(s.toggleShown);
    }
}

} // namespace numsys
