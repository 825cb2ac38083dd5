// The font table: every family a screen names is drawn with an installed free family that
// has the Cyrillic letters, the weight asked for and, where it matters, the same widths.
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QList>
#include <gtest/gtest.h>

#include "app/fonts.h"

namespace numsys::testing {
namespace {

struct FontCase {
    const char *named;
    double points;
    bool bold, italic;
    const char *family; // what the installed fonts give
    int weight;
};

TEST(Fonts, EveryNamedFamilyIsFoundWithItsWeightAndCyrillic)
{
    const FontCase cases[] = {
        {"MS Sans Serif", 8.25, true, false, "Liberation Sans", QFont::Bold},
        {"Arial", 14.25, true, false, "Liberation Sans", QFont::Bold},
        {"Arial Unicode MS", 14.25, true, false, "Liberation Sans", QFont::Bold},
        // The title screen's quotation and its attribution: black, not merely bold.
        {"Arial Black", 15.75, false, true, "Inter", QFont::Black},
        {"Georgia", 12, false, false, "DejaVu Serif", QFont::Normal},
        {"Times New Roman", 12, true, false, "Liberation Serif", QFont::Bold},
    };
    for (const FontCase &c : cases) {
        SCOPED_TRACE(c.named);
        const QFont font = makeFont(QString::fromLatin1(c.named), c.points, c.bold, c.italic);
        const QFontInfo found(font);
        EXPECT_EQ(found.family().toStdString(), c.family);
        EXPECT_EQ(found.weight(), c.weight);
        EXPECT_EQ(found.italic(), c.italic);
        EXPECT_EQ(QFontDatabase::weight(found.family(), found.styleName()), c.weight)
            << "a face of that weight, not an emboldened lighter one: " << found.styleName().toStdString();
        EXPECT_TRUE(QFontDatabase::writingSystems(found.family()).contains(QFontDatabase::Cyrillic));
        EXPECT_TRUE(QFontMetricsF(font).inFontUcs4(U'Ж'));
    }
}

TEST(Fonts, ArialUnicodeSetsTextInArialsWidths)
{
    const QString entry = QStringLiteral("Тест N5");
    EXPECT_EQ(QFontMetricsF(makeFont("Arial Unicode MS", 14.25, true)).horizontalAdvance(entry),
              QFontMetricsF(makeFont("Arial", 14.25, true)).horizontalAdvance(entry));
}

} // namespace
} // namespace numsys::testing
