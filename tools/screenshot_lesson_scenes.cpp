#include "tools/screenshot_scenes.h"

namespace numsys::tools {

// Each lesson adds the states its tests reach.
std::vector<Scene> lessonScenes()
{
    return {};
}

} // namespace numsys::tools
