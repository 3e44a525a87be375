#include "output_names.h"

#include "tools/file_system.h"

#include <QCryptographicHash>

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
    string stem = dot != string::npos && dot >= leading_dots ? s.substr(0, dot) : s;
    for (const char c : output_ending)
        stem.push_back(string::value_type(c));
    return Path(fs::path(std::move(stem)));
}

Path temporary_output(const Path &output)
{
    Path name = output.file_name();
    if (!name.text_is_exact()) {
        // ffmpeg is handed this name as text: spell undecodable bytes in
        // ASCII, the same way every time so a later batch finds it again.
        name = Path::from_text(QString::fromLatin1(
            QByteArray::fromStdString(name.native().string()).toPercentEncoding(" ")));
    }
    Path temporary = Path::from_text(QLatin1Char('.') + name.text() + QStringLiteral(".part"));
    if (qsizetype(output_lock(temporary).native().native().size()) > name_limit) {
        // Percent-encoding triples the bytes it spells, and a long name was
        // near the limit already; a hash of the real name is short and as
        // stable as the name itself.
        const Path output_name = output.file_name();
        const auto &native = output_name.native().native();
        const QByteArray bytes(reinterpret_cast<const char *>(native.data()),
                               qsizetype(native.size() * sizeof(native[0])));
        temporary = Path::from_text(
            QStringLiteral(".kestrova-%1.part")
                .arg(QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(24))));
    }
    return output.parent() / temporary;
}

Path output_lock(const Path &temporary)
{
    auto name = temporary.native().native();
    for (const char c : std::string_view(".lock"))
        name.push_back(decltype(name)::value_type(c));
    return Path(fs::path(std::move(name)));
}

fs::path folder_key(const Path &folder)
{
    std::error_code error;
    fs::path key = fs::weakly_canonical(fs::absolute(folder.native(), error), error);
    if (error)
        key = folder.native().lexically_normal();
    return key;
}

namespace {

fs::path folded(const Path &name)
{
    return Path::from_text(name.text().toCaseFolded()).native();
}

} // namespace

OutputGuard::OutputGuard(const Path &input_folder, const QList<Path> &names, IgnoresCase ignores_case)
    : ask_(std::move(ignores_case))
    , input_folder_(input_folder)
    , source_names_(names)
{
}

bool OutputGuard::ignores_case(const fs::path &folder)
{
    const auto known = ignores_case_.find(folder);
    if (known != ignores_case_.end())
        return known->second;
    // A folder nothing can be written to gets no output either; the
    // platform's usual drives decide then.
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    constexpr bool usual = true;
#else
    constexpr bool usual = false;
#endif
    const bool answer = (ask_ ? ask_(Path(folder)) : std::nullopt).value_or(usual);
    ignores_case_.emplace(folder, answer);
    return answer;
}

OutputGuard::Key OutputGuard::key(const Path &path)
{
    fs::path folder = folder_key(path.parent());
    const Path name = path.file_name();
    const bool fold = ignores_case(folder);
    return {std::move(folder), fold ? folded(name) : name.native()};
}

std::optional<QString> OutputGuard::claim(const Path &output_path)
{
    const Key output = key(output_path);
    const QString name = output_path.file_name().text();
    // Only an output written into a folder of sources can land on one.
    if (!source_folders_) {
        source_folders_.emplace();
        std::map<fs::path, fs::path> keys; // a folder of the tree, once each
        for (const Path &source : std::as_const(source_names_)) {
            const fs::path subfolder = source.parent().native();
            auto known = keys.find(subfolder);
            if (known == keys.end()) {
                const Path folder = subfolder.empty() ? input_folder_ : input_folder_ / Path(subfolder);
                known = keys.emplace(subfolder, folder_key(folder)).first;
            }
            (*source_folders_)[known->second].append(source.file_name());
        }
    }
    if (const auto folder = source_folders_->find(output.folder); folder != source_folders_->end()) {
        auto names = sources_.find(output.folder);
        if (names == sources_.end()) {
            const bool fold = ignores_case(output.folder);
            std::set<fs::path> compared;
            for (const Path &source : std::as_const(folder->second))
                compared.insert(fold ? folded(source) : source.native());
            names = sources_.emplace(output.folder, std::move(compared)).first;
        }
        if (names->second.count(output.name))
            return QStringLiteral("would overwrite %1, which this batch also encodes").arg(name);
    }
    if (!outputs_[output.folder].insert(output.name).second)
        return QStringLiteral("would overwrite %1, which an earlier file of this batch wrote").arg(name);
    return std::nullopt;
}

void OutputGuard::release(const Path &output_path)
{
    const Key output = key(output_path);
    if (const auto folder = outputs_.find(output.folder); folder != outputs_.end())
        folder->second.erase(output.name);
}

} // namespace kestrova
