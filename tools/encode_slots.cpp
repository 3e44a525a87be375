#include "encode_slots.h"

#include <QCryptographicHash>
#include <QDir>

namespace kestrova {

EncodeSlots::EncodeSlots(int count, const QString &processors, const QString &folder)
    : count_(std::max(1, count))
{
    const QString root = folder.isEmpty() ? encode_slots_folder() : folder;
    if (root.isEmpty())
        return;
    // The processors' name may be long (a list of a hundred numbers): the
    // folder is named by its digest.
    const QString pool = QStringLiteral("slots-")
                         + QString::fromLatin1(
                             QCryptographicHash::hash(processors.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
    // Made as the folder it is in lets it (only the user may enter that).
    if (!QDir(root).exists(pool) && !QDir(root).mkdir(pool))
        return;
    folder_ = QDir(root).filePath(pool);
}

std::optional<EncodeSlot> EncodeSlots::take() const
{
    if (!counted())
        return EncodeSlot{};
    for (int slot = 0; slot < count_; ++slot) {
        if (UniqueHandle held = lock_slot_file(QDir(folder_).filePath(QString::number(slot))))
            return EncodeSlot(std::move(held));
    }
    return std::nullopt;
}

} // namespace kestrova
