// ffmpeg's last messages are outside text: the reason picked from them must
// be one of them, and the plain words always say something.

#include "tools/ffmpeg_tools.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromLocal8Bit(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList messages = text.split(u'\n');
    const QString line = kestrova::telling_line(messages);
    bool found = line.isEmpty();
    for (const QString &message : messages)
        found = found || message.trimmed() == line;
    if (!found)
        std::abort();
    const int status = size > 0 ? int(data[0]) : 1;
    if (kestrova::encoder_failure(status, messages, QStringLiteral("/out/.a_encoded.mp4.part")).isEmpty())
        std::abort();
    return 0;
}
