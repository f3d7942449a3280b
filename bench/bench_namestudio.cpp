// Timing of the name studio, without a window:
//   - scoring and ranking every given name with its spelling variants against new
//     targets, the candidates already made: what the page runs when a target changes,
//   - the same after a change of the person's name: the candidates made again (own
//     names, the given names and their variants taken over, and their variants), then
//     scored and ranked: what the page runs while a name is typed,
//   - the growth of the process's memory over 2000 searches after the first ones.
//
//   bench_namestudio [--raw]

#include "benchfigures.h"

#include "studio/namestudio.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

StudioRequest request(int i)
{
    StudioRequest r;
    r.fullName = u"Anna Maria Lee"_s;
    r.birthDate = QDate(1990, 11, 29);
    r.sources = CandidateSource::Own | CandidateSource::Given | CandidateSource::Variant;
    r.targets.expression = {i % 9 + 1};
    r.targets.heartDesire = {(i * 7) % 9 + 1};
    r.targets.harmony = i % 2 == 0;
    r.targets.avoidDebts = i % 3 == 0;
    r.limit = 50;
    return r;
}

[[gnu::noinline]] int scoreAndRank(CNameStudio &studio, int i)
{
    return int(studio.search(request(i)).results.size());
}

[[gnu::noinline]] int newName(CNameStudio &studio, int i)
{
    StudioRequest r = request(i);
    // A different name every time, as when a letter is typed.
    r.fullName = i % 2 ? u"Anna Maria Lee"_s : u"Anna Maria Leigh"_s;
    return int(studio.search(r).results.size());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    bench::takeRawFlag(app.arguments());

    CNameStudio studio;
    const StudioOutcome first = studio.search(request(0));
    if (first.results.isEmpty()) {
        std::fprintf(stderr, "the studio found no names\n");
        return 1;
    }
    if (!bench::rawOutput())
        std::printf("candidates scored per search: %d (own names, given names and their spelling variants)\n",
                    first.candidates);

    int sink = 0;
    bench::print("studio_score", "name studio: score and rank all candidates",
                 bench::sample(300, 10, [&](int i) { sink += scoreAndRank(studio, i); }), "ms", 1e6);
    bench::print("studio_rebuild", "name studio: new name, candidates made, scored, ranked",
                 bench::sample(100, 4, [&](int i) { sink += newName(studio, i); }), "ms", 1e6);

    // Memory: caches are replaced, never grown, so many searches leave it where the
    // first few put it.
    const QString self = u"/proc/self/status"_s;
    for (int i = 0; i < 20; ++i)
        sink += newName(studio, i);
    const double before = bench::procKilobytes(self, "VmRSS");
    for (int i = 0; i < 2000; ++i)
        sink += i % 10 == 0 ? newName(studio, i) : scoreAndRank(studio, i);
    const double after = bench::procKilobytes(self, "VmRSS");
    bench::print("studio_memory_growth", "name studio: VmRSS growth over 2000 searches", {after - before}, "MB", 1024);
    if (!bench::rawOutput())
        std::printf("VmRSS %.1f MB (%d)\n", after / 1024, sink % 2);
    return 0;
}
