// The two readers of an orlith-cli batch line against each other: whenever the reader of
// flat objects takes a line, QJsonDocument must read the same object from it (the same
// members in the same order, each with the same kind and text). The flat reader may
// decline any line; QJsonDocument then decides alone.

#include "cli/jsonline.h"
#include "fuzzinput.h"

using namespace Qt::StringLiterals;

namespace {

QString described(const QList<cli::JsonMember> &members)
{
    QString text;
    for (const cli::JsonMember &m : members)
        text += m.key + u" = "_s + QString::number(m.kind) + u' ' + m.text + u'\n';
    return text;
}

bool same(const QList<cli::JsonMember> &a, const QList<cli::JsonMember> &b)
{
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
                      [](const cli::JsonMember &x, const cli::JsonMember &y) {
                          return x.key == y.key && x.kind == y.kind && x.text == y.text;
                      });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::silenceQtWarnings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView line(reinterpret_cast<const char *>(data), qsizetype(size));
    QList<cli::JsonMember> flat, full;
    if (!cli::readFlatMembers(line, flat))
        return 0;
    const QString error = cli::readJsonMembers(line, full);
    if (!error.isEmpty())
        fuzz::fail("the flat reader took a line QJsonDocument refuses", error);
    if (!same(flat, full))
        fuzz::fail("the readers read different objects", described(flat) + u"--\n"_s + described(full));
    return 0;
}
