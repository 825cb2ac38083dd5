#pragma once
// A test screen as a view of one TestSession. Every press hands the session what the boxes
// hold now, lets it apply its rule and shows what it left: texts, marks, open rows, the page
// shown, the page labels and the toggled picture. A screen built on it only makes its
// controls, through the helpers below, in the order that stacks them as the screen needs.
#include <QString>
#include <array>
#include <span>
#include <vector>

#include "app/screen.h"
#include "knowledge_tests/choice_test_layout.h"
#include "knowledge_tests/test_session.h"

namespace numsys {

class TestSessionScreen : public Screen {
    Q_OBJECT
public:
    // The test reset.
    void load() override;

protected:
    TestSessionScreen(ScreenId id, const QString &caption, int clientWidth, int clientHeight,
                      const TestRules &rules, ReturnOrder returnOrder);

    // The result marks Label1(1) to Label1(5), hidden.
    void addMarks(int left, const std::array<int, kQuestionRows> &tops, int width, int height);
    // The ok label of a row over its frame, the frame made first so that it stays under the
    // caption; the screen gives the label its look.
    Label *addOkLabel(int row, int left, int top);
    // The instruction label Label7, on a test whose rules have one.
    Label *addInstruction(const TwipsPlace &place);
    // The continue label Label32 in its frame Shape32, and the finish label Label6 that
    // takes its place, on a test of two pages.
    void addPageLabels(const TwipsPlace &continueLabel, const TwipsPlace &frame,
                       const TwipsPlace &finishLabel);
    // Picture1(1) onwards, five to a page.
    void addQuestionPictures(std::span<const QuestionPicturePlace> pictures);
    // TextR(index) of a row: the option boxes of a choice test; on a typed test the answer
    // box (1) and the expected answers of pages 1 and 2 (2 and 3).
    TextBox *addRowBox(int row, int index, int top, const AnswerBoxPlace &place);
    void addCounter(const TwipsPlace &place); // Text6, hidden
    void addScore(const TwipsPlace &place);   // Text7
    void addToggleCounter(const TwipsPlace &place); // Text8, hidden
    // Picture2, switched by the toggle counter.
    PictureBox *addTogglePicture(const QuestionPicturePlace &picture);
    void addReturn(int left, int top);

    // The handler of the label or button that counts the toggle counter up.
    void toggle();

    // Shows what the session holds; a screen calls it once all its controls exist.
    void showSession();

private:
    void answerRow(int row);
    void continueTest();
    void finish();
    void back();
    void readBoxes();

    TestSession session_;
    ReturnOrder returnOrder_;
    std::array<std::vector<TextBox *>, kQuestionRows> answers_;
    std::array<std::vector<TextBox *>, kQuestionRows> expected_;
    std::array<Label *, kQuestionRows> okLabels_{};
    std::array<Label *, kQuestionRows> marks_{};
    std::vector<PictureBox *> pictures_;
    TextBox *counter_ = nullptr;
    TextBox *score_ = nullptr;
    TextBox *toggles_ = nullptr;
    PictureBox *togglePicture_ = nullptr;
    Label *instruction_ = nullptr;
    Label *continue_ = nullptr;
    Label *finish_ = nullptr;
};

} // namespace numsys
