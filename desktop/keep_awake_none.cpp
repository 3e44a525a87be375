#include "keep_awake.h"

// A system with no request to make: the machine does as it likes.

namespace kestrova {

void KeepAwake::request() {}
void KeepAwake::release() {}

} // namespace kestrova
