// The two readers of an orlith-cli batch line: the reader of flat objects that runs
// first, and QJsonDocument, which takes every line the first one declines. Both read
// the same 10,000 lines of the shape bench/cli-batch.sh writes (a person with a name,
// a birth date, a forecast date and options; some names with accents and escapes), and
// the figures are the time per line and how many times faster the flat reader is. The
// batch's whole budget is about 14 µs a person (70,000 persons/s).
//
//   bench_jsonline [--raw]

#include "benchfigures.h"

#include "cli/jsonline.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace {

QByteArrayList batchLines(int count)
{
    const QByteArrayList first{"Anna",  "Maria", "John", "Kevin",       "Yvonne",
                               "Lowry", "Wendy", "Zoe",  "Ren\\u00e9e", "Jos\xc3\xa9"};
    const QByteArrayList last{"Lee", "Smith", "Garcia", "Kowalski", "Nguyen", "O\\\"Vance", "Young"};
    const QByteArrayList options{"11011", "10011", "11111", "00000"};
    QRandomGenerator random(7);
    QByteArrayList lines;
    for (int i = 0; i < count; ++i) {
        QByteArray name;
        for (int w = random.bounded(1, 4); w > 0; --w)
            name += first.at(random.bounded(first.size())) + ' ';
        name += last.at(random.bounded(last.size()));
        lines << R"({"full": ")" + name + R"(", "birth": ")" + QByteArray::number(random.bounded(1900, 2021)) + "-0"
                     + QByteArray::number(random.bounded(1, 10)) + "-1" + QByteArray::number(random.bounded(0, 10))
                     + R"(", "forecast": "2026-12-15", "options": ")" + options.at(random.bounded(options.size()))
                     + R"(", "chaldean": false})";
    }
    return lines;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    bench::takeRawFlag(app.arguments());
    const QByteArrayList lines = batchLines(10000);
    QList<cli::JsonMember> members;
    qsizetype flat = 0;
    for (const QByteArray &line : lines)
        flat += cli::readFlatMembers(line, members) ? 1 : 0;
    if (!bench::rawOutput())
        std::printf("%lld of %lld lines take the flat reader\n", static_cast<long long>(flat),
                    static_cast<long long>(lines.size()));

    // Each sample reads all lines with one reader and then with the other, so that the
    // machine's load weighs on both alike; the figures are per line.
    const auto readAll = [&](bool flatFirst) {
        QElapsedTimer timer;
        timer.start();
        for (const QByteArray &line : lines) {
            if (!flatFirst || !cli::readFlatMembers(line, members))
                cli::readJsonMembers(line, members);
        }
        return double(timer.nsecsElapsed());
    };
    std::vector<double> flatFirst, qjsonAlone, speedup;
    for (int i = -3; i < 40; ++i) { // 3 unmeasured rounds first
        const double f = readAll(true), q = readAll(false);
        if (i < 0)
            continue;
        flatFirst.push_back(f);
        qjsonAlone.push_back(q);
        speedup.push_back(q / f);
    }
    const double perLine = 1e3 * double(lines.size()); // nanoseconds of all lines -> µs per line
    bench::print("jsonline_flat", "batch line, flat reader first (as the batch reads)", flatFirst, "us", perLine);
    bench::print("jsonline_qjson", "batch line, QJsonDocument alone", qjsonAlone, "us", perLine);
    bench::print("jsonline_speedup", "batch line, QJsonDocument time / flat reader time", speedup, "x");
    return 0;
}
