#pragma once
// The screens name their font families; each is drawn with a free family of similar shape
// and metrics. Every font of the program comes through here.
#include <QFont>
#include <QString>

namespace numsys {

// The family that stands in for a named one; unknown names pass through unchanged.
QString substituteFamily(const QString &family);

QFont makeFont(const QString &family, double pointSize, bool bold = false, bool italic = false);

// "MS Sans Serif", the font most controls name, bold unless told otherwise.
QFont sansSerif(double pointSize, bool bold = true);

// The font of a window that names none, and of the controls that name none.
QFont defaultWindowFont();

} // namespace numsys
