#include "private_folder.h"

#include <QRandomGenerator>
#include <QRegularExpression>

// What every system's private folder shares; the steps on the drive are in
// private_folder_posix.cpp and private_folder_win.cpp.

namespace kestrova {

bool PrivateFolder::is_work_folder_name(const Path &name)
{
    static const QRegularExpression pattern(QStringLiteral("^\\.kestrova-[0-9a-z]+\\.work$"));
    return name.text_is_exact() && pattern.match(name.text()).hasMatch();
}

Path PrivateFolder::new_name()
{
    const QString token = QString::number(QRandomGenerator::system()->generate64(), 36);
    return Path::from_text(QStringLiteral(".kestrova-%1.work").arg(token));
}

} // namespace kestrova
