/*
 * Turns paths into text and back; where that would change a path, argument() names it by a symlink
 * in a temporary folder instead. The folder is removed with its ToolPaths, which must therefore
 * outlive the use of any link.
 */
#include "path.h"

#include <QFile>
#include <QTemporaryDir>

#include <system_error>

namespace kestrova {

Path Path::from_text(const QString &text)
{
#ifdef Q_OS_WIN
    return Path(std::filesystem::path(text.toStdWString()));
#else
    return Path(std::filesystem::path(QFile::encodeName(text).toStdString()));
#endif
}

QString Path::text() const
{
#ifdef Q_OS_WIN
    return QString::fromStdWString(native_.native());
#else
    return QFile::decodeName(QByteArray::fromStdString(native_.native()));
#endif
}

bool Path::text_is_exact() const
{
    // Bytes that do not decode come back as different ones, and the comparison fails.
    return from_text(text()) == *this;
}

ToolPaths::ToolPaths() = default;
ToolPaths::~ToolPaths() = default;

QString ToolPaths::argument(const Path &source)
{
    if (source.text_is_exact())
        return source.text();
    if (!links_)
        links_ = std::make_unique<QTemporaryDir>(); // created 0700: only this user sees the links
    // An empty answer means that no link could be made.
    if (!links_->isValid())
        return {};
    // The link keeps the source's extension: ffmpeg guesses some formats by it.
    const QString extension = source.native().extension().empty() ? QString()
                                                                  : Path(source.native().extension()).text();
    const Path link = Path::from_text(links_->filePath(QStringLiteral("source-%1%2").arg(++made_).arg(extension)));
    std::error_code error;
    // A relative target would be looked up from the link's own folder, so the source is made
    // absolute.
    std::filesystem::create_symlink(std::filesystem::absolute(source.native(), error), link.native(), error);
    return error ? QString() : link.text();
}

} // namespace kestrova
