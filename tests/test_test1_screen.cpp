// The multiple-choice test on its first screen, "Тест N1": where its controls stand, what
// they say and the pictures they show. Its rules are the session's, and its flow is played
// with every other test screen's.
#include <QLineEdit>
#include <QPixmap>

#include "tests/test_screen_fixture.h"

namespace numsys::testing {
namespace {

class Test1ScreenTest : public TestScreenTest {
protected:
    ScreenId testId() const override { return ScreenId::Test1; }
};

TEST_F(Test1ScreenTest, ControlsStandWhereTheScreenPutsThem)
{
    Screen *s = test();
    EXPECT_EQ(s->size(), QSize(728, 592));
    EXPECT_EQ(child(s, "Text1(1)")->geometry(), QRect(112, 88, 23, 20));
    EXPECT_EQ(child(s, "Text5(4)")->geometry(), QRect(472, 536, 23, 19));
    EXPECT_EQ(child(s, "Label5")->geometry(), QRect(552, 536, 17, 17));
    EXPECT_EQ(child(s, "Shape31")->property("BorderWidth").toInt(), 1);
    EXPECT_EQ(child(s, "Shape4")->property("BorderWidth").toInt(), 2);
    EXPECT_EQ(child(s, "Label1(5)")->geometry(), QRect(8, 464, 33, 41));
    EXPECT_EQ(child(s, "Text7")->geometry(), QRect(640, 232, 37, 37));
    EXPECT_EQ(child(s, "Label7")->geometry(), QRect(616, 72, 105, 129));
    EXPECT_EQ(child(s, "Label6")->geometry(), QRect(200, 560, 201, 17));
    EXPECT_EQ(child(s, "Command1")->geometry(), QRect(8, 552, 33, 29));
    EXPECT_EQ(label("Label7")->text(),
              QStringLiteral(" Введите любой символ в соотвествующее поле, выбранного вами ответа и "
                             "нажмите \"ok\"."));
    EXPECT_EQ(label("Label32")->text(), QStringLiteral("продолжить тестирование"));
    EXPECT_EQ(label("Label6")->text(), QStringLiteral("закончить тестирование"));
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(picture(i)->geometry(), QRect(56, 112 * ((i - 1) % 5), 561, 81));
        const QPixmap &p = child<PictureBox>(s, QStringLiteral("Picture1(%1)").arg(i).toUtf8().constData())->picture();
        EXPECT_EQ(p.size(), QSize(580, i == 9 ? 90 : 80)) << "question picture missing";
    }
}

} // namespace
} // namespace numsys::testing
