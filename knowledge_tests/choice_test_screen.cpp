/*
 * Builds a multiple-choice screen by passing the description's places to the inherited add
 * functions, in an order that settles what lies in front. The rules choose the optional parts:
 * instruction, page labels and toggle. Marking and page changes are not handled here.
 */
#include "knowledge_tests/choice_test_screen.h"

#include "app/fonts.h"
#include "app/twips.h"

namespace numsys {

ChoiceTestScreen::ChoiceTestScreen(const ChoiceTestDescription &description)
    : TestSessionScreen(description.id, description.caption, description.clientWidth,
                        description.clientHeight, description.rules, description.returnOrder),
      d_(description)
{
    // Labels and frames first: picture boxes and text boxes lie above them.
    std::array<int, kQuestionRows> markTops{};
    // addMarks takes all the tops in one array, while the description keeps each with its row.
    for (size_t r = 0; r < kQuestionRows; ++r)
        markTops[r] = d_.rows[r].markTop;
    addMarks(d_.markLeft, markTops, d_.markWidth, d_.markHeight);
    for (int r = 1; r <= kQuestionRows; ++r) {
        const QuestionRowPlace &row = d_.rows[size_t(r - 1)];
        Label *ok = addOkLabel(r, row.okLeft, row.top);
        ok->setFont(sansSerif(8.25));
        if (r == 1) {
            ok->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            ok->setForeColor(Qt::black);
        }
    }
    if (d_.rules.instruction)
        addInstruction(d_.instruction);
    // A test of one page may leave pageLabels at its zero default, so the places are read only
    // under this condition.
    if (d_.rules.pages > 1)
        addPageLabels(d_.pageLabels.continueLabel, d_.pageLabels.frame, d_.pageLabels.finishLabel);
    addQuestionPictures(d_.pictures);
    for (int r = 1; r <= kQuestionRows; ++r) {
        const QuestionRowPlace &row = d_.rows[size_t(r - 1)];
        for (int k = 1; k <= kOptions; ++k)
            addRowBox(r, k, row.top, row.boxes[size_t(k - 1)])->setFont(sansSerif(8.25));
    }
    addCounter(d_.counter);
    addScore(d_.score);
    addReturn(d_.returnLeft, d_.returnTop);

    // Without the toggle rule help may stay zeroed, with a null buttonAsset, so it is read only
    // inside this branch.
    if (d_.rules.toggle) {
        addToggleCounter(d_.help.counter);
        // In front of the first question and its answer boxes.
        addTogglePicture(d_.help.picture);
        auto *help = new PictureButton(this);
        help->setObjectName(QStringLiteral("Command2"));
        const TwipsPlace &b = d_.help.button;
        help->setGeometry(twipsRect(b.left, b.top, b.width, b.height));
        help->setPictures(Picture::asset(QString::fromLatin1(d_.help.buttonAsset)), Picture());
        connect(help, &QAbstractButton::clicked, this, &ChoiceTestScreen::toggle);
    }
    // Comes last, once all the controls have been added.
    showSession();
}

} // namespace numsys
