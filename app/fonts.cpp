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

// Cyrillic coverage matters more than exact metrics: every family here carries it.
constexpr std::array<Substitute, 6> kSubstitutes{{
    {"MS Sans Serif", "Liberation Sans", QFont::Normal},
    {"Arial", "Liberation Sans", QFont::Normal},
    {"Arial Black", "DejaVu Sans", QFont::Black},
    {"Arial Unicode MS", "DejaVu Sans", QFont::Normal},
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
        font.setWeight(s->weight); // a family that is heavy by design stays heavy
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
