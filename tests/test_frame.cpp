// The frame: start-up, the navigation between screens, the close question and the hover
// frames of the title and contents screens.
#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "app/contents_screen.h"
#include "tests/screen_fixture.h"

namespace numsys::testing {
namespace {

using dialogs::Answer;
using dialogs::Kind;

// Drives the screens as a user would, by presses and pointer moves on named controls, and reads
// back visibility, recorded messages and the quit count from the shared fixture. Most tests start
// at contents(), which leaves the title screen made but hidden.
class FrameTest : public ScreenTest {
protected:
    // Goes through the title's own label instead of opening the contents directly, so the title
    // exists and is hidden afterwards. The tests that look at hidden screens depend on that.
    Screen *contents()
    {
        Screen *title = open(ScreenId::Title);
        press(child<Label>(title, "Label31"));
        return screen(ScreenId::Contents);
    }
    // A control without this property would read as 0, which matches none of the widths expected
    // below.
    static int width(Screen *s, const char *shape) { return child<Shape>(s, shape)->property("BorderWidth").toInt(); }
};

TEST_F(FrameTest, StartsOnTheTitleScreenAlone)
{
    Screen *title = open(ScreenId::Title);
    EXPECT_TRUE(title->isVisible());
    // Screens are made on demand, so at start-up the others must not merely be hidden but not
    // exist at all.
    for (ScreenId id : allScreenIds()) {
        if (id != ScreenId::Title) {
            EXPECT_FALSE(nav().exists(id)) << screenName(id);
        }
    }
}

TEST_F(FrameTest, TitleOkOpensContentsWithAnyButtonAndHidesTitle)
{
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        Screen *title = open(ScreenId::Title);
        press(child<Label>(title, "Label31"), button);
        EXPECT_TRUE(shown(ScreenId::Contents)) << button;
        EXPECT_FALSE(title->isVisible()) << button;
        // Drops the contents and the hidden title, so the next button starts from no screens
        // again.
        nav().destroyAll();
    }
}

TEST_F(FrameTest, ClosingTheTitleScreenEndsTheProgramWithoutAQuestion)
{
    Screen *title = open(ScreenId::Title);
    // close() returns true only when the screen accepts the close event. With a question pending
    // or refused it would be false.
    EXPECT_TRUE(title->close());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(nav().ending());
}

// One row of the contents: the label pressed and the screen it must open.
struct EntryCase {
    const char *label;
    ScreenId opens;
};

TEST_F(FrameTest, EveryContentsEntryOpensItsScreenAndEveryReturnComesBack)
{
    const EntryCase cases[] = {
        {"Label39", ScreenId::BaseToDecimal}, {"Label35", ScreenId::DecimalToBase},
        {"Label34", ScreenId::Addition},      {"Label36", ScreenId::BinaryGroups},
        {"Label40", ScreenId::Test1},         {"Label33", ScreenId::Test2},
        {"Label38", ScreenId::Test3},         {"Label21", ScreenId::Test4},
        {"Label31", ScreenId::Test5},         {"Label37", ScreenId::Author},
    };
    Screen *hub = contents();
    for (const EntryCase &c : cases) {
        SCOPED_TRACE(c.label);
        // Holds for each row because no screen appears twice in the table and opening one doesn't
        // make another.
        EXPECT_FALSE(nav().exists(c.opens)) << "made before it was opened";
        press(child<Label>(hub, c.label), Qt::RightButton);
        Screen *target = screen(c.opens);
        ASSERT_NE(target, nullptr);
        EXPECT_TRUE(target->isVisible());
        EXPECT_FALSE(hub->isVisible());
        // The return button has another name on the author page than on the lessons and tests.
        const char *back = c.opens == ScreenId::Author ? "Command3" : "Command1";
        click(child<QAbstractButton>(target, back));
        EXPECT_FALSE(target->isVisible());
        EXPECT_TRUE(hub->isVisible());
    }
    // Each return leads to the contents, so the title must have stayed hidden throughout.
    EXPECT_FALSE(screen(ScreenId::Title)->isVisible());
}

TEST_F(FrameTest, PressingOutsideAnEntryLabelButInsideItsFrameDoesNothing)
{
    Screen *hub = contents();
    // Through the window system, so each press finds its control by where it lands.
    auto pressAt = [hub](int leftTwips, int topTwips) {
        // Positions are in twips, 15 to a pixel: 800, 7600 becomes the point 53, 506. Events sent
        // to the window rather than to a widget go through Qt's own search for the widget under
        // the point.
        const QPoint at(leftTwips / 15, topTwips / 15);
        QTest::mousePress(hub->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(hub->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    };
    // Entry 9's label starts 360 twips right of its frame; entry 5's 120 twips below its frame.
    pressAt(800, 7600);
    pressAt(3000, 4470);
    EXPECT_TRUE(hub->isVisible());
    EXPECT_FALSE(nav().exists(ScreenId::Test5));
    EXPECT_FALSE(nav().exists(ScreenId::Test1));
    // The counterpart of the first press: only the horizontal position differs, so the earlier
    // press failed because of where it landed and not because presses don't arrive.
    pressAt(1200, 7600);
    EXPECT_TRUE(shown(ScreenId::Test5)) << "the same row inside the label opens the entry";
}

TEST_F(FrameTest, TitleOkFrameThickensUnderThePointerAndRestsOnlyOverTheBackground)
{
    Screen *title = open(ScreenId::Title);
    EXPECT_EQ(width(title, "Shape31"), 1);
    moveOver(child<Label>(title, "Label31"));
    EXPECT_EQ(width(title, "Shape31"), 3);
    // Only the background sets the frame back to its resting width. Another label under the
    // pointer leaves it as it is.
    moveOver(child<Label>(title, "Label1(0)"));
    EXPECT_EQ(width(title, "Shape31"), 3) << "a move over a title text changes nothing";
    moveTo(title, 100, 8400);
    EXPECT_EQ(width(title, "Shape31"), 1);
}

TEST_F(FrameTest, ContentsFramesThickenPerEntryAndAllRestOverTheBackground)
{
    Screen *hub = contents();
    for (const auto &e : ContentsScreen::entries())
        EXPECT_EQ(width(hub, e.frame), 1) << e.frame;
    // Going straight from one label to the next never touches the background, so the first frame
    // isn't reset. The thick width also differs per entry: 4 for Shape33 and 3 for Shape38.
    moveOver(child<Label>(hub, "Label33"));
    moveOver(child<Label>(hub, "Label38"));
    EXPECT_EQ(width(hub, "Shape33"), 4);
    EXPECT_EQ(width(hub, "Shape38"), 3) << "a quick move leaves two frames thick";
    // Inside entry 9's frame but left of its label counts as background.
    moveTo(hub, 800, 7600);
    // One move over the background must reset every frame, not just the one thickened last.
    for (const auto &e : ContentsScreen::entries())
        EXPECT_EQ(width(hub, e.frame), 1) << e.frame;
}

TEST_F(FrameTest, ThePressedEntryIsStillThickWhenTheContentsComeBack)
{
    Screen *hub = contents();
    Label *author = child<Label>(hub, "Label37");
    // The hover comes first because that is what thickens the frame. Hiding and showing the
    // contents sends no move over their background, so nothing thins it again.
    moveOver(author);
    press(author);
    click(child<QAbstractButton>(screen(ScreenId::Author), "Command3"));
    EXPECT_TRUE(hub->isVisible());
    EXPECT_EQ(width(hub, "Shape37"), 3);
}

TEST_F(FrameTest, ExitConfirmationNoKeepsEverythingAndAsksAgain)
{
    Screen *hub = contents();
    press(child<Label>(hub, "Label37"));
    Screen *author = screen(ScreenId::Author);
    // One answer for each expected question: a refused close must not be remembered, so the second
    // attempt asks again.
    exitAnswers = {Answer::No, Answer::No};
    EXPECT_FALSE(author->close());
    EXPECT_FALSE(author->close());
    // An ASSERT, because the lines below index into the list and would read past its end if no
    // question had been recorded.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].kind, Kind::ExitConfirmation);
    EXPECT_EQ(messages[0].title, QStringLiteral("Выход."));
    EXPECT_EQ(messages[0].text, QStringLiteral("Вы уверены?"));
    EXPECT_TRUE(author->isVisible());
    EXPECT_EQ(quits, 0);
    EXPECT_FALSE(nav().ending());
}

TEST_F(FrameTest, ExitConfirmationYesClosesEveryScreenHiddenOnesIncludedWithoutAskingAgain)
{
    // Sets up the mix the test needs: title, contents and the first lesson made but hidden, and
    // Test1 visible.
    Screen *hub = contents();
    press(child<Label>(hub, "Label39"));
    click(child<QAbstractButton>(screen(ScreenId::BaseToDecimal), "Command1"));
    press(child<Label>(hub, "Label40"));
    Screen *test = screen(ScreenId::Test1);
    // Just one answer is supplied, for the one question that may be asked.
    exitAnswers = {Answer::Yes};
    EXPECT_TRUE(test->close());
    EXPECT_EQ(messages.size(), 1u) << "the other screens close without a question";
    EXPECT_EQ(quits, 1);
    // The screens are hidden by the close but not destroyed, so they can still be looked up here.
    for (ScreenId id :
         {ScreenId::Title, ScreenId::Contents, ScreenId::BaseToDecimal, ScreenId::Test1})
        EXPECT_FALSE(screen(id)->isVisible()) << screenName(id);
    EXPECT_EQ(nav().show(ScreenId::Contents), nullptr) << "nothing opens once the program ends";
}

TEST_F(FrameTest, TheExitQuestionBoxHasNoIconRussianButtonsAndYesAsDefault)
{
    // makeBox only builds the box. It is inspected without being shown, so no modal loop waits for
    // an answer.
    auto box = dialogs::makeBox({Kind::ExitConfirmation, "Выход.", "Вы уверены?"}, nullptr);
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Выход."));
    EXPECT_EQ(box->button(QMessageBox::Yes)->text(), QStringLiteral("Да"));
    EXPECT_EQ(box->button(QMessageBox::No)->text(), QStringLiteral("Нет"));
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);

    auto error = dialogs::makeBox({Kind::InputError, "Ошибка ввода!", "Введите число!"}, nullptr);
    EXPECT_EQ(error->icon(), QMessageBox::NoIcon);
    // Must hold before front() is used, which is undefined on an empty list.
    ASSERT_EQ(error->buttons().size(), 1);
    EXPECT_EQ(error->buttons().front()->text(), QStringLiteral("OK"));
}

// One message box to measure. The texts are UTF-8 literals and are converted with fromUtf8 before
// use.
struct BoxCase {
    Kind kind;
    const char *title;
    const char *text;
};

TEST_F(FrameTest, EveryMessageBoxLeavesRoomForItsWholeTitleBesideTheTitleBarButtons)
{
    const BoxCase cases[] = {
        {Kind::InputError, "Ошибка ввода!", "Введите число!"},
        {Kind::Step, "Целая часть", "Эх раз, еще раз! "},
        {Kind::Step, "Первый этап.", "Еще разок! "},
        {Kind::Step, "Дробная часть", "Умножаем"},
        {Kind::Step, "Ответ", "Посмотрим!"},
        {Kind::ExitConfirmation, "Выход.", "Вы уверены?"},
        // Its text is wider than its title needs: the box is as Qt makes it.
        {Kind::Step, "Ответ.", "В ответ остатки, обратно порядку их получения."},
    };
    Screen *lesson = open(ScreenId::DecimalToBase);
    // The bold application font is the measure for the title's width; the required room is that
    // width plus 110 pixels.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    for (const BoxCase &c : cases) {
        SCOPED_TRACE(c.title);
        const QString title = QString::fromUtf8(c.title);
        const QString text = QString::fromUtf8(c.text);
        const int least = QFontMetrics(titleFont).horizontalAdvance(title) + 110;
        auto box = dialogs::makeBox({c.kind, title, text}, lesson);
        // Taken before the box is shown, to prove later that making room for the title neither
        // adds, removes nor reorders buttons.
        const QList<QAbstractButton *> buttons = box->buttons();
        box->show();
        EXPECT_GE(box->width(), least);
        // QMessageBox works out its size anew on a layout request and could shrink back to its
        // text. The event queue owns the posted event and deletes it.
        QCoreApplication::postEvent(box.get(), new QEvent(QEvent::LayoutRequest));
        QCoreApplication::processEvents();
        EXPECT_GE(box->width(), least) << "Qt sizing the box again keeps the room";
        EXPECT_EQ(box->text(), text);
        EXPECT_EQ(box->buttons(), buttons);

        // An ordinary box with the same title, text and parent is the yardstick. If Qt already
        // makes it wide enough, the widths must be equal; otherwise the program's box must be the
        // wider one.
        QMessageBox plain(QMessageBox::NoIcon, title, text, QMessageBox::Ok, lesson);
        plain.show();
        if (plain.width() >= least)
            EXPECT_EQ(box->width(), plain.width()) << "a box wide enough already stays as it is";
        else
            EXPECT_GT(box->width(), plain.width()) << "wider than Qt makes it for its text";
        // Qt's guess of a window frame not yet known may differ by a pixel or two.
        EXPECT_LE(std::abs(box->geometry().center().x() - plain.geometry().center().x()), 4)
            << "centred on its screen as Qt centres any box";
        plain.close();
        box->close();
    }
}

// The window state put on the lesson, and the state expected once it has been shown again.
struct MinimisedCase {
    Qt::WindowStates before;
    Qt::WindowStates after;
};

TEST_F(FrameTest, AMinimisedScreenShownAgainIsRestoredKeepingItsMaximisedState)
{
    const MinimisedCase cases[] = {
        {Qt::WindowMinimized, Qt::WindowNoState},
        {Qt::WindowMinimized | Qt::WindowMaximized, Qt::WindowMaximized},
    };
    // Label32 has to be pressed on the test screen before Label6 is used to bring up the lesson.
    Screen *hub = contents();
    press(child<Label>(hub, "Label40"));
    Screen *test = screen(ScreenId::Test1);
    press(child<Label>(test, "Label32"));
    for (const MinimisedCase &c : cases) {
        SCOPED_TRACE(int(c.before));
        // The finish shows the first lesson while the learner has it minimised.
        press(child<Label>(test, "Label6"));
        // The first press of Label6 makes sure that the lesson exists and is shown. It is then
        // minimised, and the second press is the one being tested.
        Screen *lesson = screen(ScreenId::BaseToDecimal);
        ASSERT_NE(lesson, nullptr);
        lesson->setWindowState(c.before);
        press(child<Label>(test, "Label6"));
        // Whether the window is active depends on the window system, so that flag is masked out.
        // Minimised and maximised together must come back as maximised, not as a normal window.
        EXPECT_EQ(lesson->windowState() & ~Qt::WindowActive, c.after);
        EXPECT_TRUE(lesson->isVisible());
    }
}

TEST_F(FrameTest, EveryReturnButtonIsReachedByTabAmongTheBoxesAndPressedBySpace)
{
    Screen *hub = contents();
    for (const ContentsScreen::Entry &e : ContentsScreen::entries()) {
        SCOPED_TRACE(screenName(e.opens));
        press(child<Label>(hub, e.label));
        Screen *target = screen(e.opens);
        // Until the window is active the application has no focus widget, and the search by Tab
        // below would have nowhere to start.
        ASSERT_TRUE(QTest::qWaitForWindowActive(target));
        auto *back = child<QAbstractButton>(target, e.opens == ScreenId::Author ? "Command3"
                                                                                : "Command1");
        // The limit of 100 lets a focus chain that never reaches the button end in the ASSERT
        // below instead of looping forever.
        for (int tabs = 0; tabs < 100 && QApplication::focusWidget() != back; ++tabs) {
            QWidget *focus = QApplication::focusWidget();
            EXPECT_EQ(qobject_cast<QLabel *>(focus), nullptr) << "a label took the focus";
            // With no focus widget yet, the key goes to the screen itself, which moves the focus
            // to its first control.
            QTest::keyClick(focus ? focus : target, Qt::Key_Tab);
        }
        ASSERT_EQ(QApplication::focusWidget(), back);
        // A button answers to Space when the key is released; keyClick sends both the press and
        // the release.
        QTest::keyClick(back, Qt::Key_Space);
        EXPECT_FALSE(target->isVisible());
        EXPECT_TRUE(hub->isVisible());
    }
}

TEST_F(FrameTest, AuthorPageShowsContentsBeforeHidingItself)
{
    Screen *hub = contents();
    press(child<Label>(hub, "Label37"));
    Screen *author = screen(ScreenId::Author);
    // Starts as false, so the test also fails if the contents never receive a Show event.
    bool authorVisibleWhenHubShown = false;
    // Notes whether the author page is still visible at the moment the contents are shown. The end
    // state is the same for either order, so only a look during the switch can tell them apart.
    struct Watch : QObject {
        Screen *author;
        bool *seen;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Show)
                *seen = author->isVisible();
            // False passes the event on, so watching doesn't change how the contents are shown.
            return false;
        }
    } watch;
    watch.author = author;
    watch.seen = &authorVisibleWhenHubShown;
    hub->installEventFilter(&watch);
    click(child<QAbstractButton>(author, "Command3"));
    hub->removeEventFilter(&watch);
    EXPECT_TRUE(authorVisibleWhenHubShown);
    EXPECT_FALSE(author->isVisible());
    EXPECT_TRUE(child<Label>(author, "Label1")->text().startsWith(
        QStringLiteral("     Мечта каждого учителя иметь хороший учебник, а учителя информатики еще и интерактивный.")));
}

TEST_F(FrameTest, AScreenShownAgainComesBackWhereItWasLeft)
{
    Screen *hub = contents();
    press(child<Label>(hub, "Label37"));
    Screen *author = screen(ScreenId::Author);
    author->move(author->pos() + QPoint(37, 21));
    // Read back after the move instead of computed, since the window system may not place the
    // window exactly where asked.
    const QPoint where = author->pos();
    click(child<QAbstractButton>(author, "Command3"));
    press(child<Label>(hub, "Label37"));
    EXPECT_EQ(author->pos(), where);
}

// The expected look of one window. blanks is the number of spaces after the caption's words, and
// -1 marks the screen whose caption is just "Form3". The sizes are in twips.
struct WindowCase {
    ScreenId id;
    const char *name; // its objectName, which the tests and the screenshots find it by
    int blanks;
    int widthTwips, heightTwips;
    bool blue;
};

TEST_F(FrameTest, WindowsHaveTheirNameCaptionColourAndClientArea)
{
    const WindowCase cases[] = {
        {ScreenId::Title, "Form1", 55, 10950, 8580, true},
        {ScreenId::Contents, "Form10", 44, 10755, 9210, true},
        {ScreenId::Author, "Form11", 22, 11325, 9150, true},
        {ScreenId::BaseToDecimal, "Form2", 48, 10830, 9195, false},
        {ScreenId::DecimalToBase, "Form3", -1, 10890, 9090, false},
        {ScreenId::Addition, "Form4", 22, 10740, 9030, false},
        {ScreenId::BinaryGroups, "Form5", 22, 10875, 8655, false},
        {ScreenId::Test1, "Form6", 22, 10920, 8880, false},
        {ScreenId::Test2, "Form7", 22, 10500, 8895, false},
        {ScreenId::Test3, "Form8", 22, 10275, 8730, false},
        {ScreenId::Test4, "Form9", 22, 11070, 8955, false},
        {ScreenId::Test5, "Form14", 55, 10845, 8805, false},
    };
    for (const WindowCase &c : cases) {
        Screen *s = open(c.id);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(s->objectName(), QString::fromLatin1(c.name));
        QString caption = c.blanks < 0 ? QStringLiteral("Form3")
                                       : QStringLiteral("учебное пособие") + QString(c.blanks, ' ');
        // These two screens carry a name after their blanks, so the spaces in between are part of
        // the comparison.
        if (c.id == ScreenId::Title || c.id == ScreenId::Test5)
            caption += QStringLiteral("Квилдов К. К.");
        EXPECT_EQ(s->windowTitle(), caption);
        // size() leaves out the window frame, so this is the client area. Every size in the table
        // divides by 15 without remainder: 10950 by 8580 twips is 730 by 572 pixels.
        EXPECT_EQ(s->size(), QSize(c.widthTwips / 15, c.heightTwips / 15));
        EXPECT_EQ(s->palette().color(QPalette::Window),
                  c.blue ? QColor(0, 0, 255) : QColor(255, 192, 128));
        EXPECT_FALSE(s->windowIcon().isNull());
    }
}

} // namespace
} // namespace numsys::testing
