#include "keep_awake.h"

#include "tools/diagnostics.h"

#include <QCoreApplication>

#include <windows.h>

namespace kestrova {

// The request belongs to the thread that makes it: the UI thread, which
// outlives every batch. A thread has one execution state, so busy and idle
// simply set it; one object, so nothing else sets it behind our back.
void KeepAwake::request()
{
    if (!SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED))
        write_line(
            QCoreApplication::translate("kestrova::KeepAwake", "Could not keep the machine awake during the batch"));
}

void KeepAwake::release()
{
    SetThreadExecutionState(ES_CONTINUOUS);
}

} // namespace kestrova
