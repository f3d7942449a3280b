#include "output.h"

#include <QByteArray>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace cli {
namespace {

int g_error = 0; // errno of the first failure

// Standard output only ever receives whole lines: a signal that ends the tool while
// lines are being written waits until they are out. The state is a lock-free atomic,
// which a signal handler may touch.
enum OutputState : int { Idle, Writing, StopAfterWrite, Exiting };
std::atomic<int> g_state = Idle;
int g_exitStatus = 0;

void endOnSignal(int signal)
{
    int state = g_state.load();
    for (;;) {
        if (state == Idle && g_state.compare_exchange_weak(state, Exiting))
            _exit(128 + signal);
        if (state == Writing) {
            if (g_state.compare_exchange_weak(state, StopAfterWrite)) {
                g_exitStatus = 128 + signal;
                return;
            }
            continue;
        }
        if (state != Idle)
            return;
    }
}

bool writeAll(std::string_view bytes)
{
    const char *p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            g_error = n < 0 ? errno : EIO;
            return false;
        }
        p += n;
        left -= size_t(n);
    }
    return true;
}

} // namespace

void endOnSignalsAtLineEnds()
{
    struct sigaction action = {};
    action.sa_handler = endOnSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted writes resume, so a line in progress is finished first.
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

bool writeOut(std::string_view bytes)
{
    if (g_error)
        return false;
    int state = Idle;
    if (!g_state.compare_exchange_strong(state, Writing)) {
        // A signal is ending the tool this very moment: write nothing more.
        for (;;)
            pause();
    }
    const bool ok = writeAll(bytes);
    state = Writing;
    if (!g_state.compare_exchange_strong(state, Idle))
        _exit(g_exitStatus);
    return ok;
}

bool flushOut()
{
    // writeOut hands every byte to the system before it returns.
    return !g_error;
}

QString outputError()
{
    return u"cannot write the output: "_s + QString::fromLocal8Bit(std::strerror(g_error));
}

void printError(const QString &message)
{
    const QByteArray line = u"orlith-cli: "_s.toUtf8() + message.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

} // namespace cli
