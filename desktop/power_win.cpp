// Windows: the shutdown privilege, then InitiateShutdownW or SetSuspendState.

#include "power_system.h"

#include "tools/file_system.h"

#include <QCoreApplication>

#include <windows.h>

#include <powrprof.h>

#include <utility>

namespace kestrova {

namespace {

// The shutdown privilege, which every user holds but no process has
// switched on by itself.
bool hold_shutdown_privilege()
{
    // The token is opened with the query right as well as the adjust right, and closed on each
    // path once it is open.
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token))
        return false;
    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    // AdjustTokenPrivileges also returns success when the token lacks the privilege; only
    // GetLastError then tells, so both are tested.
    const bool held = LookupPrivilegeValueW(nullptr, L"SeShutdownPrivilege", &privileges.Privileges[0].Luid)
                      && AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr)
                      && GetLastError() == ERROR_SUCCESS;
    CloseHandle(token);
    return held;
}

// Gives an empty string when Windows accepted the request, otherwise the reason in words. An
// action other than ShutDown goes to the suspend call.
QString system_call(PowerAction action)
{
    if (!hold_shutdown_privilege())
        return QCoreApplication::translate("kestrova::Power", "the shutdown privilege was refused (%1)")
            .arg(windows_error_text(GetLastError()));
    if (action == PowerAction::ShutDown) {
        // InitiateShutdownW returns its error code itself, while SetSuspendState leaves it to
        // GetLastError. The 0 is the grace period in seconds.
        const DWORD error = InitiateShutdownW(nullptr, nullptr, 0, SHUTDOWN_POWEROFF | SHUTDOWN_FORCE_OTHERS,
                                              SHTDN_REASON_MAJOR_APPLICATION | SHTDN_REASON_FLAG_PLANNED);
        return error == ERROR_SUCCESS ? QString() : windows_error_text(error);
    }
    // The first FALSE asks for sleep, not hibernation.
    return SetSuspendState(FALSE, FALSE, FALSE) ? QString() : windows_error_text(GetLastError());
}

} // namespace

void ask_the_system(PowerAction action, QObject *context, std::function<void(const QString &why)> done)
{
    report(context, std::move(done), system_call(action));
}

} // namespace kestrova
