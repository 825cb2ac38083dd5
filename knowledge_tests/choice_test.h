#pragma once
// The multiple-choice test screen: question rows of four answer boxes under a question
// picture, an ok label per row, result marks, a running score and one or two question
// pages. Every such test is this one screen, given its own description.
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "app/screen.h"
#include "knowledge_tests/choice_test_layout.h"

namespace numsys {

struct ChoiceTestDescription {
    ScreenId id;
    QString caption;
    int clientWidth, clientHeight; // twips

    // Picture1(1) onwards, five to a page: element R is row R of page 1, R + 5 of page 2.
    std::vector<QuestionPicturePlace> pictures;
    std::array<QuestionRowPlace, kQuestionRows> rows;
    // One entry per key page: for rows 1 to 5 the index (1 to 4) of the row's key box.
    std::vector<std::array<int, kQuestionRows>> keys;

    int markLeft; // result marks Label1(R); their tops are the rows'
    int markWidth = 495, markHeight = 615;
    TwipsPlace counter; // Text6, hidden
    TwipsPlace score;   // Text7
    std::optional<TwipsPlace> instruction; // Label7, on the tests that have one

    // Label32, its frame Shape32 and Label6, on the tests of two pages.
    struct PageLabels {
        TwipsPlace continueLabel, frame, finishLabel;
    };
    std::optional<PageLabels> pageLabels;

    int returnLeft, returnTop; // Command1
    Screen::ReturnOrder returnOrder;

    int pages() const { return int(keys.size()); }
};

class ChoiceTestScreen : public Screen {
    Q_OBJECT
public:
    explicit ChoiceTestScreen(const ChoiceTestDescription &description);

    // The test reset.
    void load() override;

    const ChoiceTestDescription &description() const { return d_; }

protected:
    // A screen's own controls, put back by the test reset just before the first page is.
    virtual void resetOwnControls() {}

private:
    void testReset();
    void answerRow(int row);
    void continueTest();
    void finish();
    void back();

    void emptyRow(int row);
    void emptyAllRows();
    void hideMarks();
    void openRows();
    void showPage(int page);

    ChoiceTestDescription d_;
    std::array<std::array<TextBox *, kOptions>, kQuestionRows> boxes_{};
    std::array<Label *, kQuestionRows> okLabels_{};
    std::array<Label *, kQuestionRows> marks_{};
    std::vector<PictureBox *> pictures_;
    TextBox *counter_ = nullptr;
    TextBox *score_ = nullptr;
    Label *instruction_ = nullptr;
    Label *continue_ = nullptr;
    Label *finish_ = nullptr;
};

// The text a right answer writes into a test's score box: the number it holds plus 1, in
// the number display format. Nothing when the box reads beyond an 8-byte value, or when that
// text would: the program must always be able to read back a score it wrote itself.
std::optional<QString> nextScore(const QString &scoreText);

// The same for a right answer on a screen: refused, the learner is told the limit in an input
// error message and nothing is written.
std::optional<QString> raiseScore(QWidget *parent, const QString &scoreText);

} // namespace numsys
