// Framed labels on every screen: a frame lies under the label it surrounds, so the label's
// whole caption shows and the frame shows around it.
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <set>
#include <vector>

#include "tests/screen_fixture.h"

namespace numsys::testing {
namespace {

// A frame paired with a label inside it. Both pointers are borrowed from the screen, which must
// outlive the pair.
struct FramedLabel {
    Shape *frame;
    Label *label;
};

// Every shown label that lies within a shown frame's rectangle.
std::vector<FramedLabel> framedLabels(Screen *s)
{
    // Taking direct children only keeps both rectangles in the screen's own coordinates, so they
    // can be compared. Labels without text are left out, having no caption to cover.
    std::vector<FramedLabel> found;
    for (Shape *frame : s->findChildren<Shape *>(QString(), Qt::FindDirectChildrenOnly))
        for (Label *label : s->findChildren<Label *>(QString(), Qt::FindDirectChildrenOnly))
            if (!frame->isHidden() && !label->isHidden() && !label->text().isEmpty()
                && frame->geometry().contains(label->geometry()))
                found.push_back({frame, label});
    return found;
}

// Place in the stacking order of the screen's controls, bottom first.
qsizetype stackPlace(Screen *s, QWidget *w)
{
    // Qt keeps child widgets in stacking order within children(), and raise() and lower() move
    // them there. Children that aren't widgets take no place in the count. A widget that isn't a
    // child of the screen gives -1.
    qsizetype place = 0;
    for (QObject *child : s->children()) {
        if (child == w)
            return place;
        if (child->isWidgetType())
            ++place;
    }
    return -1;
}

struct ScreenCase {
    ScreenId id;
    std::set<QString> framed; // the labels that lie in a frame when the screen opens
};

// Lets GoogleTest name the screen in its messages instead of dumping the bytes of the parameter.
void PrintTo(const ScreenCase &c, std::ostream *os) { *os << screenName(c.id); }

// Must stay above kScreens, which reads it through withRows() while being initialised. Within one
// source file such objects are initialised in the order they are written.
const std::set<QString> kTestRows{"Label31", "Label2", "Label3", "Label4", "Label5"};
std::set<QString> withRows(std::set<QString> more)
{
    more.insert(kTestRows.begin(), kTestRows.end());
    return more;
}

const ScreenCase kScreens[] = {
    {ScreenId::Title, {"Label31"}},
    {ScreenId::Contents,
     {"Label39", "Label35", "Label34", "Label36", "Label40", "Label33", "Label38", "Label21",
      "Label31", "Label37"}},
    {ScreenId::BaseToDecimal, {"Label31", "Label3"}},
    {ScreenId::DecimalToBase, {"Label31", "Label16"}},
    {ScreenId::Addition, {"Label31", "Label32"}},
    {ScreenId::BinaryGroups, {"Label1", "Label8", "Label21", "Label2", "Label6", "Label20"}},
    {ScreenId::Test1, withRows({"Label32"})},
    {ScreenId::Test2, withRows({"Label32"})},
    {ScreenId::Test3, withRows({"Label32"})},
    {ScreenId::Test4, withRows({"Label32", "Label7"})},
    {ScreenId::Test5, kTestRows},
};

class FramedLabels : public ScreenTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(FramedLabels, EachFrameLiesUnderItsLabelAndBothShowWhole)
{
    Screen *s = open(GetParam().id);
    const std::vector<FramedLabel> pairs = framedLabels(s);
    std::set<QString> found;
    for (const FramedLabel &p : pairs)
        found.insert(p.label->objectName());
    // Comparing whole sets catches both a label that lost its frame and one that unexpectedly lies
    // in a frame.
    EXPECT_EQ(found, GetParam().framed);
    for (const auto &[frame, label] : pairs) {
        SCOPED_TRACE((frame->objectName() + " around " + label->objectName()).toStdString());
        EXPECT_LT(stackPlace(s, frame), stackPlace(s, label));

        // What the learner should see: the frame, and the caption drawn over it.
        const QRect place = frame->geometry();
        // With the label hidden, the grab holds just the frame and what lies behind it.
        label->hide();
        QImage expected = s->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
        label->show();
        QImage caption(label->size(), QImage::Format_ARGB32_Premultiplied);
        caption.fill(Qt::transparent);
        // Leaving out DrawWindowBackground keeps the window background out of the image, so the
        // caption can be laid over the frame.
        label->render(&caption, QPoint(), QRegion(), QWidget::DrawChildren);
        // The grab starts at the frame's corner, so the label's position is shifted by it. The
        // temporary painter ends with the statement, before the image is read.
        QPainter(&expected).drawImage(label->geometry().topLeft() - place.topLeft(), caption);

        const QImage shown = s->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
        int wrong = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QColor a = shown.pixelColor(x, y), b = expected.pixelColor(x, y);
                // The comparison is applied last, so each pixel adds 0 or 1. Differences of 2, 2
                // and 2 sum to 6 and pass; 3, 2 and 2 make 7 and count as wrong.
                wrong += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green())
                                 + std::abs(a.blue() - b.blue()) > 6;
            }
        EXPECT_EQ(wrong, 0) << "pixels where the frame covers the caption";
    }
}

// Each test is named after its screen. GoogleTest needs these names to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, FramedLabels, ::testing::ValuesIn(kScreens),
                         [](const auto &info) { return std::string(screenName(info.param.id)); });

} // namespace
} // namespace numsys::testing
