// "Тест N5": the multiple-choice engine with one page and no page labels, plus the help
// button, its hidden toggle counter and the hint picture it switches.
#include "knowledge_tests/test5_screen.h"

#include <QPixmap>
#include <cmath>

#include "app/captions.h"
#include "app/number_format.h"
#include "app/twips.h"
#include "knowledge_tests/test5_layout.h"
#include "knowledge_tests/test_screens.h"

namespace numsys {

namespace test5 {

const ChoiceTestDescription &description()
{
    static const ChoiceTestDescription d{
        .id = ScreenId::Form14,
        .caption = authorCaption(),
        .clientWidth = 10845,
        .clientHeight = 8805,
        .pictures = {kPictures.begin(), kPictures.end()},
        .rows = kRows,
        .keys = {{2, 1, 1, 2, 4}},
        .markLeft = 120,
        .counter = {9600, 6600, 375, 375},
        .score = {0, 3120, 435, 555},
        .instruction = std::nullopt,
        .pageLabels = std::nullopt,
        .returnLeft = 0,
        .returnTop = 8280,
        .returnOrder = Screen::ReturnOrder::ShowThenHide,
    };
    return d;
}

HelpPress pressHelp(const QString &toggleCounter)
{
    double read = leadingNumberValue(toggleCounter.toStdU16String());
    // Only the program writes the hidden counter, so it never leaves the small whole
    // numbers; should it ever read beyond the double range, counting starts over.
    if (!std::isfinite(read))
        read = 0;
    const double t = read + 1;
    return {QString::fromStdU16String(displayFormat(t)), std::fmod(t, 2.0) == 1.0};
}

namespace {

const QColor kWhite{255, 255, 255};

class Test5Screen : public ChoiceTestScreen {
public:
    Test5Screen() : ChoiceTestScreen(test5::description())
    {
        toggles_ = addTextBox(QStringLiteral("Text8"), 9600, 5880, 375, 375);
        toggles_->setText(QStringLiteral("0"));
        toggles_->hide();

        // Made last, so it stands in front of the first question and its answer boxes.
        hint_ = addPictureBox(QStringLiteral("Picture2"), kHintBox.left, kHintBox.top,
                              kHintBox.width, kHintBox.height);
        hint_->setBackColor(kWhite);
        hint_->setPicture(Picture::asset(QString::fromLatin1(kHintAsset)));
        hint_->hide();

        auto *help = new PictureButton(this);
        help->setObjectName(QStringLiteral("Command2"));
        help->setGeometry(twipsRect(kHelpButton.left, kHelpButton.top, kHelpButton.width,
                                    kHelpButton.height));
        help->setPictures(Picture::asset(QString::fromLatin1(kHelpAsset)), Picture());
        connect(help, &QAbstractButton::clicked, this, &Test5Screen::help);
    }

protected:
    void resetOwnControls() override
    {
        toggles_->setText(QStringLiteral("0"));
        hint_->hide();
    }

private:
    void help()
    {
        const HelpPress press = pressHelp(toggles_->text());
        toggles_->setText(press.counter);
        hint_->setVisible(press.hintShown);
    }

    TextBox *toggles_ = nullptr;
    PictureBox *hint_ = nullptr;
};

} // namespace

} // namespace test5

Screen *makeForm14()
{
    return new test5::Test5Screen;
}

} // namespace numsys
