#pragma once

#include <QList>
#include <QStringList>

// The processes this process has started and not yet reaped, read from
// /proc (Linux). Used by the tests and by the benchmark harness.

namespace kestrova::testing {

QList<qint64> child_pids();
QStringList child_commands();

} // namespace kestrova::testing
