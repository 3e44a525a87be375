// A stand-in for ffmpeg.exe and ffprobe.exe in the Windows tests (the Linux
// tests use shell scripts, which Windows has not). Built twice from this one
// source; what it does is set by files in the folder named by KESTROVA_FAKE:
//   probe.json   ffprobe prints it (missing: ffprobe fails)
//   probe_hang   ffprobe never answers
//   fail         ffmpeg says the source is not a video and exits 1
//   fail_text    ffmpeg prints this file's bytes as its error and exits 1
//   hold         ffmpeg, having reported progress and written its output,
//                waits until this file is gone ("started" says it waits,
//                and holds its process id; "started-<id>" is each one's,
//                holding the id of the thread that waits)
// ffmpeg appends each command line (UTF-8, one argument a line, a blank
// line after) to calls.txt, and writes "video from <input>" to its output.

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

std::wstring scenario(const wchar_t *name)
{
    const wchar_t *folder = _wgetenv(L"KESTROVA_FAKE");
    return folder ? std::wstring(folder) + L"\\" + name : std::wstring();
}

bool exists(const std::wstring &path)
{
    return !path.empty() && GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string utf8(const std::wstring &text)
{
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(std::size_t(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

void append(const std::wstring &path, const std::string &text)
{
    if (FILE *f = _wfopen(path.c_str(), L"ab")) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
}

int probe()
{
    if (exists(scenario(L"probe_hang")))
        for (;;)
            Sleep(1000);
    FILE *f = _wfopen(scenario(L"probe.json").c_str(), L"rb");
    if (!f)
        return 1;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        std::fwrite(buffer, 1, n, stdout);
    std::fclose(f);
    return 0;
}

int encode(const std::vector<std::wstring> &args)
{
    std::string call;
    for (const std::wstring &arg : args)
        call += utf8(arg) + "\n";
    append(scenario(L"calls.txt"), call + "\n");
    // The lists of its filters and codecs: none.
    if (args.size() == 2 && (args[1] == L"-filters" || args[1] == L"-decoders" || args[1] == L"-encoders"))
        return 0;
    std::wstring input;
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == L"-i")
            input = args[i + 1];
    }
    if (FILE *f = _wfopen(scenario(L"fail_text").c_str(), L"rb")) {
        char buffer[4096];
        const std::size_t n = std::fread(buffer, 1, sizeof buffer, f);
        std::fclose(f);
        std::fwrite(buffer, 1, n, stderr);
        return 1;
    }
    if (exists(scenario(L"fail"))) {
        std::fputs("source: Invalid data found when processing input\n", stderr);
        return 1;
    }
    std::fputs("frame=1 fps=0 size=1kB time=00:00:05.00 bitrate=1k speed=1x\r", stderr);
    std::fflush(stderr);
    std::wstring output = args.empty() ? std::wstring() : args.back();
    if (output.rfind(L"file:", 0) == 0)
        output = output.substr(5);
    if (FILE *f = _wfopen(output.c_str(), L"wb")) {
        const std::string text = "video from " + utf8(input);
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    } else {
        std::fputs("output: No such file or directory\n", stderr);
        return 1;
    }
    if (exists(scenario(L"hold"))) {
        // A file of its own as well: two encoders appending to one file at
        // once may write over each other's line (an append is a seek to the
        // end, then a write).
        append(scenario((L"started-" + std::to_wstring(GetCurrentProcessId())).c_str()),
               std::to_string(GetCurrentThreadId()));
        append(scenario(L"started"), std::to_string(GetCurrentProcessId()) + "\n");
        while (exists(scenario(L"hold")))
            Sleep(20);
    }
    std::fputs("frame=2 fps=0 size=2kB time=00:00:10.00 bitrate=1k speed=1x\r", stderr);
    return 0;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    std::vector<std::wstring> args(argv + 1, argv + argc);
    std::wstring self = argv[0];
    for (wchar_t &c : self)
        c = wchar_t(towlower(c));
    const bool is_probe = self.find(L"ffprobe") != std::wstring::npos;
    // Each answers the check before a batch as itself.
    if (args.size() == 1 && args[0] == L"-version") {
        std::puts(is_probe ? "ffprobe version kestrova-fake" : "ffmpeg version kestrova-fake");
        return 0;
    }
    return is_probe ? probe() : encode(args);
}
