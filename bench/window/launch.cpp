// Launch to a painted window, measured from outside: the converter's window
// and a bare Qt window of the same widgets (see bare.h), each started as a
// process of its own, in interleaved rounds (the order turning every round);
// the time from the start of the process to the end of the window's first
// paint, and the process's peak memory. Prints the medians and their ratios.
//
//   bench_launch [ROUNDS]        ROUNDS pairs of launches (default 31)
//
// Under the platform Qt is given (QT_QPA_PLATFORM; offscreen when unset).
#include "bench/window/bare.h"
#include "mesurane/formconvert.h"
#include "mesurane/qt/start.h"
#include "system/system.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QTemporaryFile>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long long now_ns()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

// Once the window has been painted the first time, the process writes the
// time and ends.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Queued: after this paint and the window's flush have run.
            QMetaObject::invokeMethod(
                this,
                [] {
                    std::printf("%lld\n", now_ns());
                    std::fflush(stdout);
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool seen_ = false;
};

// The program as it starts, its first paint watched.
int run_form(int argc, char** argv)
{
    FirstPaint paint;
    return mesurane::run(argc, argv, &paint);
}

int run_bare(int argc, char** argv, const char* description)
{
    QApplication app(argc, argv);
    QFile file(description);
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    std::unique_ptr<QWidget> window(bare::build(bare::read(file)));
    FirstPaint paint;
    window->installEventFilter(&paint);
    window->show();
    return app.exec();
}

struct Launch {
    double ms;     // from the start to the end of the first paint
    double cpu_ms; // the processor time the whole process took, user and system
    long peak_kb;
};

// Starts this program in the given mode and waits for it.
Launch launch(const char* self, const std::vector<std::string>& args)
{
    int out[2];
    if (pipe(out) != 0)
        std::exit(1);
    std::vector<char*> argv{const_cast<char*>(self)};
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const long long start = now_ns();
    pid_t child = fork();
    if (child == 0) {
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        execv(self, argv.data());
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[64];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) {
        std::fprintf(stderr, "bench_launch: %s %s failed\n", self, args.front().c_str());
        std::exit(1);
    }
    auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return {double(std::stoll(text) - start) / 1e6, ms(usage.ru_utime) + ms(usage.ru_stime), usage.ru_maxrss};
}

// The value a fraction q of the values lie under (0.5: the median).
double quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    const double at = q * double(v.size() - 1);
    const size_t i = size_t(at);
    return i + 1 < v.size() ? v[i] + (v[i + 1] - v[i]) * (at - double(i)) : v[i];
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 2 && std::string(argv[1]) == "--form")
        return run_form(1, argv);
    if (argc >= 3 && std::string(argv[1]) == "--bare")
        return run_bare(1, argv, argv[2]);

    const int rounds = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 31;
    // The bare window's description, from the loaded form.
    QTemporaryFile description;
    {
        int one = 1;
        QApplication app(one, argv);
        sys::init_runtime_locale();
        Formconvert form;
        form.load();
        if (!description.open())
            return 1;
        bare::write(bare::describe(form), description);
        description.close();
    }
    const std::string path = description.fileName().toStdString();
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return 1;
    self[n] = 0;

    std::vector<double> form_ms, bare_ms, form_cpu, bare_cpu, form_kb, bare_kb, ratio_ms, ratio_cpu, ratio_kb;
    launch(self, {"--form"}); // the first launch of all reads the libraries from disk: not counted
    for (int r = 0; r < rounds; ++r) {
        Launch f{}, b{};
        if (r % 2 == 0) {
            f = launch(self, {"--form"});
            b = launch(self, {"--bare", path});
        } else {
            b = launch(self, {"--bare", path});
            f = launch(self, {"--form"});
        }
        form_ms.push_back(f.ms);
        bare_ms.push_back(b.ms);
        form_cpu.push_back(f.cpu_ms);
        bare_cpu.push_back(b.cpu_ms);
        ratio_cpu.push_back(f.cpu_ms / b.cpu_ms);
        form_kb.push_back(double(f.peak_kb));
        bare_kb.push_back(double(b.peak_kb));
        ratio_ms.push_back(f.ms / b.ms);
        ratio_kb.push_back(double(f.peak_kb) / double(b.peak_kb));
    }
    std::printf("%d interleaved rounds, platform %s\n", rounds, qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("launch to painted window: converter %.1f ms, bare %.1f ms; ratio %.3f (quartiles %.3f-%.3f)\n",
                quantile(form_ms, 0.5), quantile(bare_ms, 0.5), quantile(ratio_ms, 0.5), quantile(ratio_ms, 0.25),
                quantile(ratio_ms, 0.75));
    std::printf("processor time: converter %.1f ms, bare %.1f ms; ratio %.3f (quartiles %.3f-%.3f)\n",
                quantile(form_cpu, 0.5), quantile(bare_cpu, 0.5), quantile(ratio_cpu, 0.5),
                quantile(ratio_cpu, 0.25), quantile(ratio_cpu, 0.75));
    std::printf("peak memory: converter %.0f KiB, bare %.0f KiB; ratio %.3f (quartiles %.3f-%.3f)\n",
                quantile(form_kb, 0.5), quantile(bare_kb, 0.5), quantile(ratio_kb, 0.5), quantile(ratio_kb, 0.25),
                quantile(ratio_kb, 0.75));
    std::printf("(medians; each ratio is the median of the rounds' own ratios)\n");
    return 0;
}
