// The correspondence rows of the three lessons that have them, as the learner sees them in
// every base.
#include "lessons/lesson_rules.h"
#include "tests/screen_fixture.h"

namespace numsys::testing {
namespace {

// Names one lesson screen and the boxes a run fills on it. secondNumber is null where the lesson
// takes a single number, and runIn() checks for that before writing.
struct Lesson {
    ScreenId id;
    const char *number; // the boxes a run needs, and the base box
    const char *secondNumber;
    const char *base;
};

const Lesson lessons[] = {
    {ScreenId::BaseToDecimal, "Text3", nullptr, "Text5"},
    {ScreenId::DecimalToBase, "Text1", nullptr, "Text4"},
    {ScreenId::Addition, "Text3", "Text1", "Text5"},
};

class LessonRowsTest : public ScreenTest, public ::testing::WithParamInterface<Lesson> {
protected:
    // Enters 1 for each number because 1 is a digit of every base from 2 up, so only the base
    // varies between runs.
    void runIn(Screen *s, int base)
    {
        const Lesson &lesson = GetParam();
        s->setTextOf(lesson.number, QStringLiteral("1"));
        if (lesson.secondNumber)
            s->setTextOf(lesson.secondNumber, QStringLiteral("1"));
        s->setTextOf(lesson.base, QString::number(base));
        press(child<Label>(s, "Label31"));
    }
};

TEST_P(LessonRowsTest, EveryEntryOfTheRowsShowsInEveryBase)
{
    Screen *s = open(GetParam().id);
    // Read before the first run, as the font the box starts with: it is the upper limit for every
    // base and the exact font expected up to base 16.
    const QFont own = child<TextBox>(s, "Text7")->font();
    for (int base = 2; base <= 32; ++base) {
        SCOPED_TRACE(base);
        runIn(s, base);
        // Declared anew for each base, since the call below appends to what the strings hold.
        std::u16string symbols, values;
        lesson::appendCorrespondenceRows(base, symbols, values);
        for (auto [name, text] : {std::pair{"Text6", symbols}, std::pair{"Text7", values}}) {
            SCOPED_TRACE(name);
            auto *row = child<TextBox>(s, name);
            ASSERT_EQ(row->text(), QString::fromStdU16String(text));
            EXPECT_GE(row->font().pointSizeF(), kSmallestFittedPoints);
            EXPECT_LE(row->font().pointSizeF(), own.pointSizeF());
            // Nothing scrolled off: the first character at the left edge, the last at the right.
            const int middle = row->height() / 2;
            EXPECT_EQ(row->cursorPositionAt(QPoint(3, middle)), 0);
            // The position after the last character is text().size(), so the row's whole end must
            // be in view.
            EXPECT_EQ(row->cursorPositionAt(QPoint(row->width() - 3, middle)), row->text().size())
                << "its last entry is cut off";
            // Base 16 gives 60 symbol characters and 54 value characters; base 32 gives 140 and
            // 118, where a smaller font is allowed.
            if (base <= 16) {
                EXPECT_EQ(row->font(), own) << "a row that fits keeps its box's font";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lessons, LessonRowsTest, ::testing::ValuesIn(lessons),
                         [](const ::testing::TestParamInfo<Lesson> &info) {
                             return std::string(screenName(info.param.id));
                         });

} // namespace
} // namespace numsys::testing
