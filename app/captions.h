#pragma once
// Window captions: the title of the aid padded with blanks, which the window system shows
// as a gap in the caption bar.
#include <QString>

namespace numsys {

inline QString paddedCaption(int blanks, const QString &tail = QString())
{
    return QStringLiteral("учебное пособие") + QString(blanks, QLatin1Char(' ')) + tail;
}

inline QString authorCaption()
{
    return paddedCaption(55, QStringLiteral("Квилдов К. К."));
}

} // namespace numsys
