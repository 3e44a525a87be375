// ffmpeg's lists of its decoders and encoders are outside text: whatever a
// build (or a stand-in of one) prints must read as codecs or as nothing, and
// an answer read as what ffmpeg can do always names something it can.

#include "tools/ffmpeg_tools.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray answer(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const kestrova::ListedCodec &codec : kestrova::read_codec_list(answer)) {
        if (codec.name.isEmpty() || codec.codec.isEmpty() || !QStringLiteral("VAS").contains(codec.kind))
            std::abort();
    }
    // The first half as the decoders' list, the rest as the encoders'.
    const qsizetype half = answer.size() / 2;
    const std::optional<kestrova::CodecSupport> support = kestrova::codec_support(answer.left(half), answer.mid(half));
    if (support && (support->decodes.isEmpty() || support->encoders.isEmpty()))
        std::abort();
    return 0;
}
