// "Тест N4": which bases make a number end in a given digit, which numbers up to a bound end
// in given digits in base 3 or 4, which base writes a number as a given digit string.
#include "knowledge_tests/test4_screen.h"

#include "app/captions.h"
#include "knowledge_tests/test4_content.h"
#include "knowledge_tests/test4_layout.h"
#include "knowledge_tests/test_screens.h"

namespace numsys {

using namespace test4;

ShortAnswerTestScreen::ShortAnswerTestScreen()
    : TestSessionScreen(ScreenId::Test4, paddedCaption(22), kClientWidth, kClientHeight, kRules,
                        ReturnOrder::HideThenShow)
{
    // Labels and frames first: the picture boxes and text boxes lie above them, and the
    // example picture above everything but what it leaves uncovered.
    std::array<int, kQuestionRows> markTops{};
    for (size_t r = 0; r < kQuestionRows; ++r)
        markTops[r] = kRows[r].markTop;
    addMarks(kMarkLeft, markTops, kMarkWidth, kMarkHeight);
    for (int r = 1; r <= kQuestionRows; ++r) {
        const RowPlace &row = kRows[size_t(r - 1)];
        Label *ok = addOkLabel(r, row.okLeft, row.top);
        ok->setForeColor(Qt::black);
        if (r == 1)
            ok->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    addShape(QStringLiteral("Shape5"), kExampleLabel.left, kExampleLabel.top, kExampleLabel.width,
             kExampleLabel.height, palette().color(QPalette::WindowText), 2);
    Label *example = addLabel(QStringLiteral("Label7"), QStringLiteral("пример"), kExampleLabel.left,
                              kExampleLabel.top, kExampleLabel.width, kExampleLabel.height);
    example->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    connect(example, &Label::mouseDown, this, &ShortAnswerTestScreen::toggle);

    addPageLabels(kContinueLabel, kPageLabelFrame, kFinishLabel);
    addQuestionPictures(kPictures);
    for (int r = 1; r <= kQuestionRows; ++r) {
        const RowPlace &row = kRows[size_t(r - 1)];
        for (int k = 1; k <= kBoxesPerRow; ++k)
            addRowBox(r, k, row.top, row.boxes[size_t(k - 1)]);
    }
    addScore(kScore);
    addCounter(kCounter);
    addToggleCounter(kToggleCounter);
    addReturn(kReturnLeft, kReturnTop);
    addTogglePicture(kExample);
    showSession();
}

Screen *makeTest4Screen()
{
    return new ShortAnswerTestScreen();
}

} // namespace numsys
