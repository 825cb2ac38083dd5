// "Тест N2" and "Тест N3" on the multiple-choice engine: where their controls stand against
// "Тест N1" and at their own places, and their question pictures. Their rules are the
// session's, and their flow is played with every other test screen's.
#include <QLineEdit>
#include <QPixmap>
#include <map>
#include <set>

#include "app/twips.h"
#include "tests/test_screen_fixture.h"

namespace numsys::testing {
namespace {

QByteArray indexed(const char *array, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index).toUtf8();
}

// Both screens are laid out as "Тест N1" is, but for what each changes.
struct LayoutCase {
    const char *name;
    ScreenId id;
    QPoint shift; // of every control not named below
    std::map<QString, QRect> ownPlaces;
    std::set<QString> absent;
    std::set<QString> hiddenExtras; // held hidden, touched by no rule
};

void PrintTo(const LayoutCase &c, std::ostream *os) { *os << c.name; }

class TestLayouts : public ScreenTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(TestLayouts, StandAsTheFirstTestButForTheirOwnChanges)
{
    const LayoutCase &c = GetParam();
    Screen *first = open(ScreenId::Test1);
    Screen *s = open(c.id);
    int compared = 0;
    for (QWidget *w : first->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        const QString name = w->objectName();
        SCOPED_TRACE(name.toStdString());
        QWidget *own = s->control(name);
        if (c.absent.count(name)) {
            EXPECT_EQ(own, nullptr);
            continue;
        }
        ASSERT_NE(own, nullptr);
        const auto place = c.ownPlaces.find(name);
        EXPECT_EQ(own->geometry(),
                  place != c.ownPlaces.end() ? place->second : w->geometry().translated(c.shift));
        EXPECT_EQ(own->font(), w->font());
        EXPECT_EQ(own->isHidden(), w->isHidden());
        EXPECT_EQ(own->isEnabled(), w->isEnabled());
        EXPECT_EQ(own->property("BorderWidth"), w->property("BorderWidth"));
        EXPECT_EQ(own->property("ForeColor"), w->property("ForeColor"));
        if (auto *label = qobject_cast<QLabel *>(w)) {
            EXPECT_EQ(static_cast<QLabel *>(own)->alignment(), label->alignment());
        }
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            EXPECT_EQ(static_cast<QLineEdit *>(own)->alignment(), edit->alignment());
        }
        ++compared;
    }
    EXPECT_GE(compared, 50);
    for (const QString &name : c.hiddenExtras) {
        QWidget *extra = s->control(name);
        ASSERT_NE(extra, nullptr) << name.toStdString();
        EXPECT_TRUE(extra->isHidden()) << name.toStdString();
        EXPECT_EQ(first->control(name), nullptr) << name.toStdString();
    }
    EXPECT_EQ(s->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size(),
              first->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size()
                  - qsizetype(c.absent.size()) + qsizetype(c.hiddenExtras.size()))
        << "no control of its own beyond the first test's and its hidden extras";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, TestLayouts,
    ::testing::Values(
        LayoutCase{"Test2", ScreenId::Test2, {8, 8},
                   {{QStringLiteral("Command1"), twipsRect(120, 8280, 495, 435)}},
                   {QStringLiteral("Label7")},
                   {QStringLiteral("Picture1(0)"), QStringLiteral("Label1(0)"),
                    QStringLiteral("Text1(0)"), QStringLiteral("Text2(0)"), QStringLiteral("Text3(0)"),
                    QStringLiteral("Text4(0)"), QStringLiteral("Text5(0)"), QStringLiteral("Text5(5)")}},
        LayoutCase{"Test3", ScreenId::Test3, {0, 0},
                   {{QStringLiteral("Command1"), twipsRect(0, 8160, 495, 435)},
                    {QStringLiteral("Picture1(2)"), twipsRect(720, 1680, 8535, 1215)},
                    {QStringLiteral("Picture1(3)"), twipsRect(840, 3360, 8415, 1335)},
                    {QStringLiteral("Picture1(8)"), twipsRect(840, 3360, 8415, 1335)}},
                   {},
                   {}}),
    [](const auto &info) { return std::string(info.param.name); });

class TestsTwoAndThreeLook : public ScreenTest {};

// The places as the screens' own tables give them, so a fault shared with the first test
// still shows.
TEST_F(TestsTwoAndThreeLook, ControlsStandAtTheirOwnPlaces)
{
    struct Place {
        ScreenId id;
        const char *control;
        QRect twips;
    };
    const Place places[] = {
        {ScreenId::Test2, "Picture1(1)", {960, 120, 8415, 1215}},
        {ScreenId::Test2, "Picture1(10)", {960, 6840, 8415, 1215}},
        {ScreenId::Test2, "Text1(1)", {1800, 1440, 345, 300}},
        {ScreenId::Test2, "Text2(4)", {7440, 3120, 300, 270}},
        {ScreenId::Test2, "Text5(2)", {3480, 8160, 345, 285}},
        {ScreenId::Test2, "Label2", {8520, 3120, 255, 255}},
        {ScreenId::Test2, "Shape3", {8400, 6480, 255, 255}},
        {ScreenId::Test2, "Label1(3)", {240, 3840, 495, 615}},
        {ScreenId::Test2, "Text6", {9600, 5040, 375, 375}},
        {ScreenId::Test2, "Text7", {9720, 3600, 555, 555}},
        {ScreenId::Test2, "Label32", {3000, 8520, 3015, 255}},
        {ScreenId::Test2, "Shape32", {3000, 8520, 3135, 255}},
        {ScreenId::Test2, "Label6", {3120, 8520, 3015, 255}},
        {ScreenId::Test3, "Picture1(7)", {840, 1680, 8415, 1215}},
        {ScreenId::Test3, "Text4(2)", {3360, 6360, 300, 285}},
        {ScreenId::Test3, "Label7", {9240, 1080, 1575, 1935}},
        {ScreenId::Test3, "Text7", {9600, 3480, 555, 555}},
    };
    for (const Place &p : places) {
        SCOPED_TRACE(p.control);
        Screen *s = open(p.id);
        const QRect &t = p.twips;
        EXPECT_EQ(child(s, p.control)->geometry(), twipsRect(t.x(), t.y(), t.width(), t.height()));
    }
    // Beyond the smaller window's right edge until the learner widens it.
    Screen *third = open(ScreenId::Test3);
    EXPECT_GT(child(third, "Label7")->geometry().right(), third->width());
    for (const char *tall : {"Picture1(3)", "Picture1(8)"}) {
        QWidget *w = child(third, tall);
        EXPECT_TRUE(w->autoFillBackground()) << tall;
        EXPECT_EQ(w->palette().color(QPalette::Window), QColor(255, 255, 255)) << tall;
    }
}

// Question pictures: each a 580 x 80 JPEG whose options stand above their answer boxes and
// whose text stays inside the part of the picture that its box shows.
TEST_F(TestsTwoAndThreeLook, QuestionPicturesStandTheirOptionsAboveTheirBoxes)
{
    auto dark = [](const QImage &image, int x, int y) { return qGray(image.pixel(x, y)) < 110; };
    for (ScreenId id : {ScreenId::Test2, ScreenId::Test3}) {
        Screen *s = open(id);
        for (int i = 1; i <= 10; ++i) {
            SCOPED_TRACE(::testing::Message() << screenName(id) << " picture " << i);
            auto *box = child<PictureBox>(s, indexed("Picture1", i).constData());
            const QImage image = box->picture().toImage();
            ASSERT_EQ(image.size(), QSize(580, 80));

            int lowest = -1, rightmost = -1; // the options line is the lowest line of text
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (dark(image, x, y)) {
                        lowest = y;
                        rightmost = std::max(rightmost, x);
                    }
            EXPECT_LT(rightmost, box->width() - 2) << "text beyond what the box shows";
            ASSERT_GT(lowest, 40);
            const int row = (i - 1) % 5 + 1;
            auto inkAt = [&](int x) {
                for (int y = lowest - 12; y <= lowest; ++y)
                    if (x >= 0 && dark(image, x, y))
                        return true;
                return false;
            };
            // Where an option's number begins: ink after a blank of four columns or more.
            auto optionStartsNear = [&](int left) {
                for (int x = left - 6; x <= left + 6; ++x)
                    if (inkAt(x) && !inkAt(x - 1) && !inkAt(x - 2) && !inkAt(x - 3) && !inkAt(x - 4))
                        return true;
                return false;
            };
            for (int k = 1; k <= 4; ++k) {
                const QWidget *answerBox =
                    child(s, QStringLiteral("Text%1(%2)").arg(row).arg(k).toUtf8().constData());
                const int left = answerBox->x() - box->x() - 1; // inside the box's border
                EXPECT_TRUE(optionStartsNear(left)) << "option " << k;
                if (k == 1) {
                    for (int x = 0; x < left - 6; ++x)
                        EXPECT_FALSE(inkAt(x)) << "nothing before option 1, column " << x;
                }
            }
        }
    }
    // The repeated questions of "Тест N3" show the very same pictures.
    Screen *third = open(ScreenId::Test3);
    auto image = [&](int i) {
        return child<PictureBox>(third, indexed("Picture1", i).constData())->picture().toImage();
    };
    EXPECT_EQ(image(7), image(2));
    EXPECT_EQ(image(8), image(3));
    EXPECT_NE(image(4), image(1)) << "its own picture, its options over row 4's boxes";
}

} // namespace
} // namespace numsys::testing
