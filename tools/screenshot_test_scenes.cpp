#include "tools/screenshot_scenes.h"

namespace numsys::tools {

// Each test screen adds the states its tests reach.
std::vector<Scene> testScenes()
{
    return {};
}

} // namespace numsys::tools
