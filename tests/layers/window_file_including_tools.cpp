// A window file that reaches past the batch into the tools: the layer check
// must refuse it (tests/CMakeLists.txt runs the check on this file alone).
#include "batch/batch_state.h"
#include "tools/ffmpeg_tools.h"
