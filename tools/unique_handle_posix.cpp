/*
 * Closes POSIX file descriptors on UniqueHandle's behalf.
 */
#include "unique_handle.h"

#include <unistd.h>

namespace kestrova {

UniqueHandle::Native UniqueHandle::none()
{
    return -1;
}

bool UniqueHandle::holds(Native native)
{
    // Descriptor 0 is a valid one, so it counts as held.
    return native >= 0;
}

void UniqueHandle::close_native(Native native)
{
    ::close(native);
}

} // namespace kestrova
