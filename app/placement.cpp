#include "app/placement.h"

#include <algorithm>

namespace numsys {

namespace {

// The start of a span of the given length centred in [low, low + room), kept inside it
// where it fits and at its start where it does not.
int centredWithin(int low, int room, int length, int visibleLength)
{
    const int centred = low + (room - length) / 2;
    return std::max(low, std::min(centred, low + room - visibleLength));
}

} // namespace

QPoint firstPlacement(const QRect &available, const QMargins &frame, const QSize &client)
{
    const QSize outer = client.grownBy(frame);
    // Across, the title bar is as wide as the frame; down, only the title bar must show.
    return {centredWithin(available.left(), available.width(), outer.width(), outer.width()),
            centredWithin(available.top(), available.height(), outer.height(), frame.top())};
}

} // namespace numsys
