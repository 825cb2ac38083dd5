#include "app/fonts.h"

#include <array>
#include <utility>

namespace numsys {

namespace {

struct Substitute {
    const char *named;
    const char *family;
    QFont::Weight weight; // the weight a bold request gets; Normal keeps the family's own
};

// Every family here carries Cyrillic. Liberation Sans has Arial's metrics, so texts set in
// either Arial keep their widths. Inter has a true black face, italic too, and is broad and
// heavy as a black sans should be; bold DejaVu only looked half as dark.
constexpr std::array<Substitute, 6> kSubstitutes{{
    {"MS Sans Serif", "Liberation Sans", QFont::Normal},
    {"Arial", "Liberation Sans", QFont::Normal},
    {"Arial Black", "Inter", QFont::Black},
    {"Arial Unicode MS", "Liberation Sans", QFont::Normal},
    {"Georgia", "DejaVu Serif", QFont::Normal},
    // The serif of the question pictures' formulas and the hint picture.
    {"Times New Roman", "Liberation Serif", QFont::Normal},
}};

const Substitute *find(const QString &family)
{
    for (const auto &s : kSubstitutes)
        if (family.compare(QLatin1String(s.named), Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

} // namespace

QString substituteFamily(const QString &family)
{
    const Substitute *s = find(family);
    return s ? QString::fromLatin1(s->family) : family;
}

QFont makeFont(const QString &family, double pointSize, bool bold, bool italic)
{
    QFont font(substituteFamily(family));
    font.setPointSizeF(pointSize);
    font.setItalic(italic);
    const Substitute *s = find(family);
    if (s && s->weight != QFont::Normal)
        font.setWeight(s->weight); // a family that is heavy in itself stays heavy
    else if (bold)
        font.setBold(true);
    return font;
}

QFont sansSerif(double pointSize, bool bold)
{
    return makeFont(QStringLiteral("MS Sans Serif"), pointSize, bold);
}

QFont defaultWindowFont()
{
    return makeFont(QStringLiteral("MS Sans Serif"), 8.25);
}

} // namespace numsys
