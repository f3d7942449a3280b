#include "output.h"

#include <QByteArray>
#include <cerrno>
#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace cli {
namespace {

int g_error = 0; // errno of the first failure

bool failed()
{
    if (!g_error)
        g_error = errno ? errno : EIO;
    return false;
}

} // namespace

bool writeOut(std::string_view bytes)
{
    if (g_error)
        return false;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size())
        return failed();
    return true;
}

bool flushOut()
{
    if (g_error)
        return false;
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return failed();
    return true;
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
