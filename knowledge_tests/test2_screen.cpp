// "Тест N2": sums, and one expression, of numbers written in bases 2, 8, 10 and 16, the
// result asked for in a named base, on two pages. It has no instruction label.
#include "app/captions.h"
#include "knowledge_tests/choice_test_screen.h"
#include "knowledge_tests/test2_content.h"
#include "knowledge_tests/test2_layout.h"
#include "knowledge_tests/test_screens.h"

#include <QPixmap>

namespace numsys {

namespace test2 {

namespace {

const ChoiceTestDescription &description()
{
    static const ChoiceTestDescription d{
        .id = ScreenId::Test2,
        .caption = paddedCaption(22),
        .clientWidth = 10500,
        .clientHeight = 8895,
        .rules = kRules,
        .pictures = {kPictures.begin(), kPictures.end()},
        .rows = kRows,
        .markLeft = 240,
        .counter = {9600, 5040, 375, 375},
        .score = {9720, 3600, 555, 555},
        .pageLabels = {{3000, 8520, 3015, 255}, {3000, 8520, 3135, 255}, {3120, 8520, 3015, 255}},
        .returnLeft = 120,
        .returnTop = 8280,
        .returnOrder = Screen::ReturnOrder::HideThenShow,
    };
    return d;
}

// The screen also holds elements that no rule reads, writes or shows: element 0 of the
// picture, mark and answer box arrays and a fifth box in row 5, all hidden.
class Test2Screen : public ChoiceTestScreen {
public:
    Test2Screen() : ChoiceTestScreen(test2::description())
    {
        const TwipsPlace &p = kHiddenPicture.box;
        PictureBox *picture = addPictureBox(QStringLiteral("Picture1(0)"), p.left, p.top,
                                            p.width, p.height);
        picture->setPicture(Picture::asset(QString::fromLatin1(kHiddenPicture.asset)));
        picture->hide();
        const ChoiceTestDescription &d = description();
        addLabel(QStringLiteral("Label1(0)"), QString(), d.markLeft, kRows[0].markTop, d.markWidth,
                 d.markHeight)
            ->hide();
        for (int r = 1; r <= kQuestionRows; ++r) {
            const QuestionRowPlace &row = kRows[size_t(r - 1)];
            const AnswerBoxPlace &first = row.boxes[0];
            addTextBox(QStringLiteral("Text%1(0)").arg(r), first.left, row.top, first.width,
                       first.height)
                ->hide();
        }
        const QuestionRowPlace &last = kRows[kQuestionRows - 1];
        const AnswerBoxPlace &fourth = last.boxes[kOptions - 1];
        addTextBox(QStringLiteral("Text5(5)"), fourth.left, last.top, fourth.width, fourth.height)
            ->hide();
    }
};

} // namespace

} // namespace test2

Screen *makeTest2Screen()
{
    return new test2::Test2Screen;
}

} // namespace numsys
