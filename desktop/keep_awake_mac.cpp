/*
 * Holds an IOKit assertion against idle system sleep from request to release; the display may
 * still sleep.
 */
#include "keep_awake.h"

#include "tools/diagnostics.h"

#include <QCoreApplication>

#include <IOKit/pwr_mgt/IOPMLib.h>

namespace kestrova {

void KeepAwake::request()
{
    IOPMAssertionID id = 0;
    const CFStringRef name = reason_.toCFString();
    if (IOPMAssertionCreateWithName(kIOPMAssertionTypePreventUserIdleSystemSleep, kIOPMAssertionLevelOn, name, &id)
        == kIOReturnSuccess)
        assertion_ = id;
    else
        write_line(
            QCoreApplication::translate("kestrova::KeepAwake", "Could not keep the machine awake during the batch"));
    // toCFString hands over ownership, so the name is released whether or not the assertion was
    // made.
    CFRelease(name);
}

void KeepAwake::release()
{
    // Zero means no assertion is held.
    if (assertion_)
        IOPMAssertionRelease(assertion_);
    assertion_ = 0;
}

} // namespace kestrova
