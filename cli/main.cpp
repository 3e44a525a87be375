// kestrova-cli: the same batch as the window, for scripts, home servers and
// many machines at once. No window and no display: Qt Core only.

#include "cli_batch.h"
#include "cli_options.h"
#include "cli_report.h"
#include "cli_signals.h"

#include "tools/diagnostics.h"
#include "tools/ui_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <optional>

using namespace kestrova;

namespace {

// Qt's own warnings can name a folder (one a watch cannot follow): shown
// safely, as every other line on standard error.
void safe_messages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(escape_controls(qFormatLogMessage(type, context, message))));
    std::fflush(stderr);
    if (type == QtFatalMsg)
        std::abort();
}

int exit_early = exit_all_encoded;

// The batch the command line asks for, its folders made absolute and the
// output folder made; or nothing, with what to print printed and the exit
// status in *status (the help, the version, a usage error).
std::optional<CliOptions> batch_options(const QStringList &arguments, int *status)
{
    // The help, the usage errors, the messages on standard error and the
    // plain report are in the user's language. The JSON report stays in
    // English, its reasons and closing text too, whatever the locale: scripts
    // read it.
    use_ui_language();
    const CliRequest request = parse_cli(arguments);
    if (!request.options) {
        // A usage error repeats what it was given, which may hold anything.
        const bool help = request.status == exit_all_encoded;
        std::fprintf(help ? stdout : stderr, "%s\n", qUtf8Printable(help ? request.text : shown_lines(request.text)));
        *status = request.status;
        return std::nullopt;
    }
    CliOptions options = *request.options;
    if (options.json)
        use_ui_language(UiTexts::English);
    options.input = QDir(options.input).absolutePath();
    options.output = QDir(options.output).absolutePath();
    if (!QDir().mkpath(options.output)) {
        //: On standard error: %1 is the output folder given
        std::fprintf(stderr, "%s\n",
                     qUtf8Printable(QCoreApplication::translate("kestrova-cli",
                                                                "kestrova-cli: the output folder %1 cannot be made")
                                        .arg(embedded_name(shown_name(options.output)))));
        *status = exit_usage;
        return std::nullopt;
    }
    return options;
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(safe_messages);
    prepare_console();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kestrova-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KESTROVA_VERSION));
    const std::optional<CliOptions> options = batch_options(QCoreApplication::arguments(), &exit_early);
    if (!options)
        return exit_early;

    CliBatch batch(*options, interrupted, is_a_terminal(stdout), is_a_terminal(stderr));
    on_stop_request(
        &app, batch.state().abort_flag, batch.state().shutting_down, [&] { batch.stop(); },
        [&] { batch.stop_at_once(); });
    on_job_stop_request();
    batch.start();
    const int result = batch.exit_status(QCoreApplication::exec());
    end_the_program(result, batch.reader_gone());
    return result;
}
