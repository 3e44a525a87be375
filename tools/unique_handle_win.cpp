/*
 * Closes Windows HANDLEs on UniqueHandle's behalf.
 */
#include "unique_handle.h"

#include <windows.h>

namespace kestrova {

UniqueHandle::Native UniqueHandle::none()
{
    return nullptr;
}

bool UniqueHandle::holds(Native native)
{
    // CreateFile fails with INVALID_HANDLE_VALUE, CreateEvent with null, so neither is closed.
    return native != nullptr && native != INVALID_HANDLE_VALUE;
}

void UniqueHandle::close_native(Native native)
{
    CloseHandle(native);
}

} // namespace kestrova
