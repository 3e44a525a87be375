/*
 * Derives the names a video output goes by on disk and refuses those that would make a batch write
 * over its own files. An output's final name gives its hidden temporary name, and that gives the
 * lock's name. For comparison, a path is split into a resolved folder and a file name, which is
 * case-folded only where the folder's drive ignores case. OutputGuard checks such pairs against
 * the batch's sources and the names already claimed, and remembers folders, drive answers and
 * claims between calls. A name that was claimed stays taken until it is released.
 */
#include "output_names.h"

#include "tools/ui_language.h"

#include <QCoreApplication>

#include "tools/file_system.h"

#include <QCryptographicHash>

#include <algorithm>
#include <iterator>
#include <string_view>
#include <system_error>

namespace kestrova {

namespace fs = std::filesystem;

Path output_name(const Path &name)
{
    using string = fs::path::string_type;
    const string &s = name.native().native();
    string::size_type leading_dots = 0;
    while (leading_dots < s.size() && s[leading_dots] == '.')
        ++leading_dots;
    const string::size_type dot = s.rfind('.');
    // The last dot starts an extension only past the leading run: "..a.mkv" has two leading dots
    // and its last dot at 3, so the stem is "..a". A name with no dot, or of dots alone, is kept
    // whole.
    string stem = dot != string::npos && dot >= leading_dots ? s.substr(0, dot) : s;
    // The ending is ASCII, so widening it one character at a time is right for both char and
    // wchar_t paths.
    for (const char c : output_ending)
        stem.push_back(string::value_type(c));
    return Path(fs::path(std::move(stem)));
}

// Tries the readable name first, then percent-encoding, then a hash. Each step depends on the
// output's name alone, never on a counter or the time, so the result can be worked out again
// later.
Path temporary_output(const Path &output)
{
    Path name = output.file_name();
    if (!name.text_is_exact()) {
        // ffmpeg is handed this name as text: spell undecodable bytes in
        // ASCII, the same way every time so a later batch finds it again.
        name = Path::from_text(
            QString::fromLatin1(QByteArray::fromStdString(name.native().string()).toPercentEncoding(" ")));
    }
    Path temporary = Path::from_text(QLatin1Char('.') + name.text() + QStringLiteral(".part"));
    // The lock's name is measured because it is five characters longer than the temporary one and
    // both must fit. The size is in the path's native units: bytes on POSIX, UTF-16 units on
    // Windows.
    if (qsizetype(output_lock(temporary).native().native().size()) > name_limit) {
        // Percent-encoding triples the bytes it spells, and a long name was
        // near the limit already; a hash of the real name is short and as
        // stable as the name itself.
        const Path output_name = output.file_name();
        // The hash covers the output's real name, not the percent-encoded one. This is a reference
        // into output_name, which therefore has to stay a named local.
        const auto &native = output_name.native().native();
        const QByteArray bytes(reinterpret_cast<const char *>(native.data()),
                               qsizetype(native.size() * sizeof(native[0])));
        // 24 hex digits keep 96 bits of the hash. The name is then 10 + 24 + 5 = 39 characters, or
        // 44 with the lock's ending, however long the output's name was.
        temporary = Path::from_text(
            QStringLiteral(".kestrova-%1.part")
                .arg(QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(24))));
    }
    return output.parent() / temporary;
}

Path output_lock(const Path &temporary)
{
    // Works on a copy of the whole native path, so the folder stays in front and bytes that are
    // not valid text survive.
    auto name = temporary.native().native();
    for (const char c : std::string_view(".lock"))
        name.push_back(decltype(name)::value_type(c));
    return Path(fs::path(std::move(name)));
}

fs::path folder_key(const Path &folder)
{
    std::error_code error;
    // weakly_canonical accepts a path whose last parts do not exist yet, so a folder still to be
    // created gets a key too.
    fs::path key = fs::weakly_canonical(fs::absolute(folder.native(), error), error);
    // When the path cannot be resolved it is only tidied as text ("a/../b" becomes "b"), so
    // callers get a key in any case, but links in it are not followed.
    if (error)
        key = folder.native().lexically_normal();
    return key;
}

QByteArray name_bytes(const Path &name)
{
#ifdef Q_OS_WIN
    return QString::fromStdWString(name.native().generic_wstring()).toUtf8();
#else
    const std::string &native = name.native().native();
    return QByteArray(native.data(), qsizetype(native.size()));
#endif
}

int utf8_sequence_length(const QByteArray &bytes, qsizetype at)
{
    // Reading past the end gives 0, which is in no continuation range, so a sequence cut short
    // fails the ordinary checks below.
    const auto byte = [&](qsizetype i) { return i < bytes.size() ? quint8(bytes[i]) : 0; };
    const auto follows = [&](qsizetype i, int low = 0x80, int high = 0xbf) {
        return byte(i) >= low && byte(i) <= high;
    };
    if (at >= bytes.size())
        return 0;
    const int lead = byte(at);
    if (lead < 0x80)
        return 1;
    // 0xc0 and 0xc1 are left out: they could only spell ASCII in two bytes, an overlong form UTF-8
    // forbids.
    if (lead >= 0xc2 && lead <= 0xdf)
        return follows(at + 1) ? 2 : 0;
    if (lead >= 0xe0 && lead <= 0xef) {
        // After 0xe0 a second byte below 0xa0 would be overlong (under U+0800); after 0xed one
        // above 0x9f would spell a surrogate, U+D800 to U+DFFF.
        const int low = lead == 0xe0 ? 0xa0 : 0x80, high = lead == 0xed ? 0x9f : 0xbf;
        return follows(at + 1, low, high) && follows(at + 2) ? 3 : 0;
    }
    if (lead >= 0xf0 && lead <= 0xf4) {
        // After 0xf0 a second byte below 0x90 would be overlong (under U+10000); after 0xf4 one
        // above 0x8f would pass U+10FFFF.
        const int low = lead == 0xf0 ? 0x90 : 0x80, high = lead == 0xf4 ? 0x8f : 0xbf;
        return follows(at + 1, low, high) && follows(at + 2) && follows(at + 3) ? 4 : 0;
    }
    // Continuation bytes with no lead, 0xc0, 0xc1 and 0xf5 upwards end here.
    return 0;
}

namespace {

// Unicode 14's full case foldings that are longer than one character (the
// "F" lines of CaseFolding.txt), which Qt's one-for-one folding leaves out;
// every other character folds as QChar::toCaseFolded says. By code point.
struct FullFolding {
    char16_t from;
    char16_t to[3]; // ended early by 0
};
// Must stay sorted by from, since full_case_fold searches it by halving. What an entry gives is
// not folded again, so it has to be in folded form already.
constexpr FullFolding full_foldings[] = {
    {0x00DF, {0x0073, 0x0073, 0x0000}}, {0x0130, {0x0069, 0x0307, 0x0000}}, {0x0149, {0x02BC, 0x006E, 0x0000}},
    {0x01F0, {0x006A, 0x030C, 0x0000}}, {0x0390, {0x03B9, 0x0308, 0x0301}}, {0x03B0, {0x03C5, 0x0308, 0x0301}},
    {0x0587, {0x0565, 0x0582, 0x0000}}, {0x1E96, {0x0068, 0x0331, 0x0000}}, {0x1E97, {0x0074, 0x0308, 0x0000}},
    {0x1E98, {0x0077, 0x030A, 0x0000}}, {0x1E99, {0x0079, 0x030A, 0x0000}}, {0x1E9A, {0x0061, 0x02BE, 0x0000}},
    {0x1E9E, {0x0073, 0x0073, 0x0000}}, {0x1F50, {0x03C5, 0x0313, 0x0000}}, {0x1F52, {0x03C5, 0x0313, 0x0300}},
    {0x1F54, {0x03C5, 0x0313, 0x0301}}, {0x1F56, {0x03C5, 0x0313, 0x0342}}, {0x1F80, {0x1F00, 0x03B9, 0x0000}},
    {0x1F81, {0x1F01, 0x03B9, 0x0000}}, {0x1F82, {0x1F02, 0x03B9, 0x0000}}, {0x1F83, {0x1F03, 0x03B9, 0x0000}},
    {0x1F84, {0x1F04, 0x03B9, 0x0000}}, {0x1F85, {0x1F05, 0x03B9, 0x0000}}, {0x1F86, {0x1F06, 0x03B9, 0x0000}},
    {0x1F87, {0x1F07, 0x03B9, 0x0000}}, {0x1F88, {0x1F00, 0x03B9, 0x0000}}, {0x1F89, {0x1F01, 0x03B9, 0x0000}},
    {0x1F8A, {0x1F02, 0x03B9, 0x0000}}, {0x1F8B, {0x1F03, 0x03B9, 0x0000}}, {0x1F8C, {0x1F04, 0x03B9, 0x0000}},
    {0x1F8D, {0x1F05, 0x03B9, 0x0000}}, {0x1F8E, {0x1F06, 0x03B9, 0x0000}}, {0x1F8F, {0x1F07, 0x03B9, 0x0000}},
    {0x1F90, {0x1F20, 0x03B9, 0x0000}}, {0x1F91, {0x1F21, 0x03B9, 0x0000}}, {0x1F92, {0x1F22, 0x03B9, 0x0000}},
    {0x1F93, {0x1F23, 0x03B9, 0x0000}}, {0x1F94, {0x1F24, 0x03B9, 0x0000}}, {0x1F95, {0x1F25, 0x03B9, 0x0000}},
    {0x1F96, {0x1F26, 0x03B9, 0x0000}}, {0x1F97, {0x1F27, 0x03B9, 0x0000}}, {0x1F98, {0x1F20, 0x03B9, 0x0000}},
    {0x1F99, {0x1F21, 0x03B9, 0x0000}}, {0x1F9A, {0x1F22, 0x03B9, 0x0000}}, {0x1F9B, {0x1F23, 0x03B9, 0x0000}},
    {0x1F9C, {0x1F24, 0x03B9, 0x0000}}, {0x1F9D, {0x1F25, 0x03B9, 0x0000}}, {0x1F9E, {0x1F26, 0x03B9, 0x0000}},
    {0x1F9F, {0x1F27, 0x03B9, 0x0000}}, {0x1FA0, {0x1F60, 0x03B9, 0x0000}}, {0x1FA1, {0x1F61, 0x03B9, 0x0000}},
    {0x1FA2, {0x1F62, 0x03B9, 0x0000}}, {0x1FA3, {0x1F63, 0x03B9, 0x0000}}, {0x1FA4, {0x1F64, 0x03B9, 0x0000}},
    {0x1FA5, {0x1F65, 0x03B9, 0x0000}}, {0x1FA6, {0x1F66, 0x03B9, 0x0000}}, {0x1FA7, {0x1F67, 0x03B9, 0x0000}},
    {0x1FA8, {0x1F60, 0x03B9, 0x0000}}, {0x1FA9, {0x1F61, 0x03B9, 0x0000}}, {0x1FAA, {0x1F62, 0x03B9, 0x0000}},
    {0x1FAB, {0x1F63, 0x03B9, 0x0000}}, {0x1FAC, {0x1F64, 0x03B9, 0x0000}}, {0x1FAD, {0x1F65, 0x03B9, 0x0000}},
    {0x1FAE, {0x1F66, 0x03B9, 0x0000}}, {0x1FAF, {0x1F67, 0x03B9, 0x0000}}, {0x1FB2, {0x1F70, 0x03B9, 0x0000}},
    {0x1FB3, {0x03B1, 0x03B9, 0x0000}}, {0x1FB4, {0x03AC, 0x03B9, 0x0000}}, {0x1FB6, {0x03B1, 0x0342, 0x0000}},
    {0x1FB7, {0x03B1, 0x0342, 0x03B9}}, {0x1FBC, {0x03B1, 0x03B9, 0x0000}}, {0x1FC2, {0x1F74, 0x03B9, 0x0000}},
    {0x1FC3, {0x03B7, 0x03B9, 0x0000}}, {0x1FC4, {0x03AE, 0x03B9, 0x0000}}, {0x1FC6, {0x03B7, 0x0342, 0x0000}},
    {0x1FC7, {0x03B7, 0x0342, 0x03B9}}, {0x1FCC, {0x03B7, 0x03B9, 0x0000}}, {0x1FD2, {0x03B9, 0x0308, 0x0300}},
    {0x1FD3, {0x03B9, 0x0308, 0x0301}}, {0x1FD6, {0x03B9, 0x0342, 0x0000}}, {0x1FD7, {0x03B9, 0x0308, 0x0342}},
    {0x1FE2, {0x03C5, 0x0308, 0x0300}}, {0x1FE3, {0x03C5, 0x0308, 0x0301}}, {0x1FE4, {0x03C1, 0x0313, 0x0000}},
    {0x1FE6, {0x03C5, 0x0342, 0x0000}}, {0x1FE7, {0x03C5, 0x0308, 0x0342}}, {0x1FF2, {0x1F7C, 0x03B9, 0x0000}},
    {0x1FF3, {0x03C9, 0x03B9, 0x0000}}, {0x1FF4, {0x03CE, 0x03B9, 0x0000}}, {0x1FF6, {0x03C9, 0x0342, 0x0000}},
    {0x1FF7, {0x03C9, 0x0342, 0x03B9}}, {0x1FFC, {0x03C9, 0x03B9, 0x0000}}, {0xFB00, {0x0066, 0x0066, 0x0000}},
    {0xFB01, {0x0066, 0x0069, 0x0000}}, {0xFB02, {0x0066, 0x006C, 0x0000}}, {0xFB03, {0x0066, 0x0066, 0x0069}},
    {0xFB04, {0x0066, 0x0066, 0x006C}}, {0xFB05, {0x0073, 0x0074, 0x0000}}, {0xFB06, {0x0073, 0x0074, 0x0000}},
    {0xFB13, {0x0574, 0x0576, 0x0000}}, {0xFB14, {0x0574, 0x0565, 0x0000}}, {0xFB15, {0x0574, 0x056B, 0x0000}},
    {0xFB16, {0x057E, 0x0576, 0x0000}}, {0xFB17, {0x0574, 0x056D, 0x0000}},
};

QString full_case_fold(const QString &text)
{
    QString folded;
    folded.reserve(text.size());
    const auto append = [&folded](char32_t c) {
        if (QChar::requiresSurrogates(c)) {
            folded.append(QChar(QChar::highSurrogate(c)));
            folded.append(QChar(QChar::lowSurrogate(c)));
        } else {
            folded.append(QChar(char16_t(c)));
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // A surrogate pair is joined into one code point before folding; the extra step of i skips
        // its second half.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        const auto full = std::lower_bound(std::begin(full_foldings), std::end(full_foldings), c,
                                           [](const FullFolding &f, char32_t code) { return f.from < code; });
        // lower_bound gives the first entry not below c, which may be a later character or the
        // end, so both are ruled out before the entry is used.
        if (full != std::end(full_foldings) && full->from == c) {
            for (const char16_t to : full->to) {
                if (to != 0)
                    append(to);
            }
        } else {
            append(QChar::toCaseFolded(c));
        }
    }
    return folded;
}

// The key of a run of valid UTF-8.
QByteArray caseless_text(const QByteArray &utf8)
{
    // Needs valid UTF-8, as bad bytes would all turn into the same replacement character. The
    // second normalization matters because folding can split characters: U+0390 folds to U+03B9
    // U+0308 U+0301, while its capital form U+03AA U+0301 folds to U+03CA U+0301. Only composing
    // again makes both U+0390.
    return full_case_fold(QString::fromUtf8(utf8).normalized(QString::NormalizationForm_C))
        .normalized(QString::NormalizationForm_C)
        .toUtf8();
}

fs::path folded(const Path &name)
{
    const QByteArray key = caseless_name(name);
#ifdef Q_OS_WIN
    return fs::path(QString::fromUtf8(key).toStdWString());
#else
    return fs::path(key.toStdString());
#endif
}

} // namespace

// Splits the name into runs of valid UTF-8, which are folded, and single bytes that are not, which
// are copied: the bytes "A", 0xff, "B" give "a", 0xff, "b".
QByteArray caseless_name(const Path &name)
{
    const QByteArray bytes = name_bytes(name);
    QByteArray key;
    key.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        qsizetype end = at;
        // The run is taken as long as possible because a letter and its combining accent are
        // separate sequences and compose only when folded together.
        while (end < bytes.size()) {
            const int length = utf8_sequence_length(bytes, end);
            if (length == 0)
                break;
            end += length;
        }
        if (end > at)
            key += caseless_text(bytes.mid(at, end - at));
        // Taking the bad byte here moves the loop on even when the run was empty.
        if (end < bytes.size())
            key += bytes[end++]; // not UTF-8: kept as it is
        at = end;
    }
    return key;
}

OutputGuard::OutputGuard(const Path &input_folder, const QList<Path> &names, IgnoresCase ignores_case)
    : ask_(std::move(ignores_case))
    , input_folder_(input_folder)
    , source_names_(names)
{
}

// Expects a folder from folder_key, so that one folder reached by two paths is asked about once.
bool OutputGuard::ignores_case(const fs::path &folder, const IgnoresCase &asked)
{
    const auto known = ignores_case_.find(folder);
    if (known != ignores_case_.end())
        return known->second;
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    constexpr bool usual = true;
#else
    constexpr bool usual = false;
#endif
    // A folder nothing can be written to gets no output either; the
    // platform's usual drives decide then.
    const IgnoresCase &ask = asked ? asked : ask_;
    // With no function to ask, or no answer from it, the platform's usual behaviour counts.
    const bool answer = (ask ? ask(Path(folder)) : std::nullopt).value_or(usual);
    // The first answer holds for the guard's life, even a fallback one. Names stored for a folder
    // are all folded or all raw; a changed answer would mix the two and matches would be missed.
    ignores_case_.emplace(folder, answer);
    return answer;
}

OutputGuard::Key OutputGuard::key(const Path &path, const IgnoresCase &asked)
{
    fs::path folder = folder_key(path.parent());
    const Path name = path.file_name();
    // Asked before the return below moves folder away.
    const bool fold = ignores_case(folder, asked);
    return {std::move(folder), fold ? folded(name) : name.native()};
}

// Checks the sources first, then earlier outputs. The name is taken only in the last step, so a
// refusal leaves the guard's claims as they were.
std::optional<QString> OutputGuard::claim(const Path &output_path, const IgnoresCase &asked)
{
    const Key output = key(output_path, asked);
    const QString name = output_path.file_name().text();
    // Only an output written into a folder of sources can land on one.
    if (!source_folders_) {
        source_folders_.emplace();
        std::map<fs::path, fs::path> keys; // a folder of the tree, once each
        for (const Path &source : std::as_const(source_names_)) {
            const fs::path subfolder = source.parent().native();
            auto known = keys.find(subfolder);
            if (known == keys.end()) {
                // A source with no folder part lies in the input folder itself.
                const Path folder = subfolder.empty() ? input_folder_ : input_folder_ / Path(subfolder);
                // Subfolders that links lead to the same place get one key, and their sources end
                // up in one list.
                known = keys.emplace(subfolder, folder_key(folder)).first;
            }
            (*source_folders_)[known->second].append(source.file_name());
        }
    }
    if (const auto folder = source_folders_->find(output.folder); folder != source_folders_->end()) {
        auto names = sources_.find(output.folder);
        if (names == sources_.end()) {
            // key() above has already settled the answer for this folder, so sources and output
            // are compared in the same form.
            const bool fold = ignores_case(output.folder, asked);
            std::set<fs::path> compared;
            for (const Path &source : std::as_const(folder->second))
                compared.insert(fold ? folded(source) : source.native());
            names = sources_.emplace(output.folder, std::move(compared)).first;
        }
        // With sources "a.mkv" and "a_encoded.mp4", the output of "a.mkv" is refused here.
        if (names->second.count(output.name))
            //: Why a file is not encoded: its output's name %1 is the name of another source of the batch
            return QCoreApplication::translate("kestrova::OutputNames",
                                               "would overwrite %1, which this batch also encodes")
                .arg(embedded_name(name));
    }
    // insert both tests and claims: it reports false when the name is already held, and the
    // earlier claim stays in place.
    if (!outputs_[output.folder].insert(output.name).second)
        //: Why a file is not encoded: two sources would both make the output named %1
        return QCoreApplication::translate("kestrova::OutputNames",
                                           "would overwrite %1, which an earlier file of this batch wrote")
            .arg(embedded_name(name));
    return std::nullopt;
}

// Call only after a claim that returned nothing. Releasing after a refusal would free the name for
// which another file holds the claim.
void OutputGuard::release(const Path &output_path, const IgnoresCase &asked)
{
    // The key is worked out anew, so it matches the claim only while the folder still resolves to
    // the same place.
    const Key output = key(output_path, asked);
    // find, unlike operator[], adds no empty entry for a folder without claims; erasing a name
    // that is not there does nothing.
    if (const auto folder = outputs_.find(output.folder); folder != outputs_.end())
        folder->second.erase(output.name);
}

} // namespace kestrova
