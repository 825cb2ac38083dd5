#pragma once
// Where a screen opens the first time it is shown.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace numsys {

// The top-left corner of the window's frame, for a client area of the given size inside
// the window manager's frame: centred on the available area, then moved as little as needed
// to keep the whole title bar inside it. A window larger than the area keeps its title bar
// and its left edge in view, where the learner can still reach the window's buttons and
// drag it.
QPoint firstPlacement(const QRect &available, const QMargins &frame, const QSize &client);

} // namespace numsys
