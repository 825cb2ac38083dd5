#pragma once
// The multiple-choice test screen: question rows of four answer boxes under a question
// picture, an ok label per row, result marks, a running score and one or two question
// pages. Every such test is this one screen, given its own description; its rules are the
// session's.
#include <QString>
#include <array>
#include <vector>

#include "knowledge_tests/choice_test_layout.h"
#include "knowledge_tests/test_session_screen.h"

namespace numsys {

struct ChoiceTestDescription {
    ScreenId id;
    QString caption;
    int clientWidth, clientHeight; // twips
    TestRules rules;

    // Picture1(1) onwards, five to a page: element R is row R of page 1, R + 5 of page 2.
    std::vector<QuestionPicturePlace> pictures;
    std::array<QuestionRowPlace, kQuestionRows> rows;

    int markLeft; // result marks Label1(R); their tops are the rows'
    int markWidth = 495, markHeight = 615;
    TwipsPlace counter; // Text6, hidden
    TwipsPlace score;   // Text7
    TwipsPlace instruction{}; // Label7, on a test whose rules have one

    // Label32, its frame Shape32 and Label6, on a test of two pages.
    struct PageLabels {
        TwipsPlace continueLabel, frame, finishLabel;
    };
    PageLabels pageLabels{};

    // On a test whose rules have a toggle: its hidden counter Text8, the picture Picture2 it
    // shows and hides, and the button Command2 that counts it up.
    struct Help {
        TwipsPlace counter;
        QuestionPicturePlace picture;
        TwipsPlace button;
        const char *buttonAsset;
    };
    Help help{};

    int returnLeft, returnTop; // Command1
    Screen::ReturnOrder returnOrder;
};

class ChoiceTestScreen : public TestSessionScreen {
    Q_OBJECT
public:
    explicit ChoiceTestScreen(const ChoiceTestDescription &description);

    const ChoiceTestDescription &description() const { return d_; }

private:
    ChoiceTestDescription d_;
};

} // namespace numsys
