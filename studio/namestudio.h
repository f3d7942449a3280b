#pragma once

#include "engine/calcoptions.h"
#include "engine/numerology.h"
#include "studio/givennames.h"

#include <QDate>
#include <QFlags>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

/// Which of the person's names is being chosen: the short name (its numbers are the
/// minor expression, heart's desire and personality) or the full name.
enum class ChosenName : quint8 { ShortName, FullName };

/// How master numbers (11, 22, 33) among a name's three numbers count in the score.
enum class MasterNumbers : quint8 { Neutral, Preferred, Avoided };

/// Where a candidate comes from; a name several sources propose carries all their marks.
enum class CandidateSource : quint8 {
    Own = 1,     ///< formed from the person's own full name and its nicknames
    Given = 2,   ///< from the shipped list of given names
    Variant = 4, ///< a spelling variant of a name of another source
    List = 8,    ///< from the user's own list
};
Q_DECLARE_FLAGS(CandidateSources, CandidateSource)
Q_DECLARE_OPERATORS_FOR_FLAGS(CandidateSources)

/// The names of the sources, in the order own, list, given, variant.
QStringList candidateSourceNames(CandidateSources sources);

/// Which given names of the shipped list are candidates.
enum class GivenNamesFor : quint8 { Anyone, Women, Men };

/// What the chosen name should bring. An empty number list wants nothing of that number.
struct StudioTargets
{
    /// Wanted numbers, 1..9, 11, 22 or 33. A digit is also met by the master number
    /// that reduces to it (2 by 11, 4 by 22, 6 by 33); a master number only by itself.
    QList<int> expression, heartDesire, personality;
    /// The name's expression in harmony with the life path (the rule is in
    /// CNameStudio::inHarmony).
    bool harmony = false;
    MasterNumbers masters = MasterNumbers::Neutral;
    /// Names whose word sums or totals pass a karmic debt number (13, 14, 16, 19) on
    /// their way to the numbers rank lower.
    bool avoidDebts = false;

    friend bool operator==(const StudioTargets &, const StudioTargets &) = default;
};

/// One search of the name studio.
struct StudioRequest
{
    QString fullName;  ///< as typed; normalised by the search
    QString shortName; ///< as typed; the usual default when empty
    QDate birthDate;
    bool chaldean = false;
    CalcOptions options;
    ChosenName chosen = ChosenName::ShortName;
    CandidateSources sources = CandidateSource::Own | CandidateSource::Given;
    /// The user's own candidates, one a line (used when sources holds List).
    QStringList userList;
    GivenNamesFor givenFor = GivenNamesFor::Anyone;
    StudioTargets targets;
    /// At most this many results.
    int limit = 50;
};

/// One proposed name with its numbers, as the engine calculates them.
struct StudioResult
{
    QString name;      ///< the proposed short name, or full name
    QString fullName;  ///< the person's full name with the proposal
    QString shortName; ///< the person's short name with the proposal
    CandidateSources sources;
    QString variantOf;     ///< for a spelling variant: the spelling it was made from
    QString variantChange; ///< and what was changed, e.g. "c/k"
    QString givenName;     ///< for a name of the given-names list: that name
    NameSex givenSex = NameSex::Both;
    QString origin; ///< and its origin tag
    int score = 0;
    int rank = 0; ///< 1 for the best
    /// The three numbers of the chosen name (the minor ones for a short name) and their
    /// display texts ("3/48").
    int expression = 0, heartDesire = 0, personality = 0;
    QString expressionText, heartDesireText, personalityText;
    bool expressionMet = false, heartDesireMet = false, personalityMet = false, harmonyMet = false;
    int targetsMet = 0;
    int targetsWanted = 0;
    /// Karmic debt numbers (13, 14, 16, 19) its word sums or its three totals pass on
    /// their way to its numbers, ascending.
    QList<int> karmicDebts;
    /// The first sentence of the reading of its expression number (the minor expression
    /// reading for a short name), as the readings hold it.
    QString readingSentence;
};

/// What a search found.
struct StudioOutcome
{
    QList<StudioResult> results; ///< best first
    int candidates = 0;          ///< names scored
    int meetingAll = 0;          ///< of those, names meeting every target
    int lifePath = 0;            ///< the person's life path
};

/// The name studio: scores every candidate name against the targets with the engine's
/// own arithmetic and ranks them.
///
/// Score (higher is better; equal scores keep the candidates' order):
///   10000 x targets met (each wanted number, and the harmony when asked)
/// +  1000 when debts are avoided and no word sum or total of the three numbers passes
///           13, 14, 16 or 19 on its way to the number
/// +   100 x master numbers among the three when they are preferred,
///           or x the numbers that are not master numbers when they are avoided
/// +         closeness: 24 minus, for each unmet number, its distance in digits to the
///           nearest wanted one (at least 1)
///
/// Candidates come in this order: the person's own names, the user's list, the given
/// names (in the list's order), then the spelling variants of each of these in the same
/// order. A given name takes the place of the first word of the chosen name, or goes
/// before a chosen name of one word (a family name). Names the program would refuse
/// (no letters of a kind) are never proposed.
class CNameStudio
{
public:
    CNameStudio();
    ~CNameStudio();
    CNameStudio(const CNameStudio &) = delete;
    CNameStudio &operator=(const CNameStudio &) = delete;

    StudioOutcome search(const StudioRequest &request);

    /// Whether a name number is in harmony with a life path: reduced to digits, the
    /// number stands in the first or second class (90 % or 75 %) of the life path's row
    /// of the life-path compatibility table.
    static bool inHarmony(int lifePath, int nameNumber);
    /// Whether \a number meets a wanted number (see StudioTargets).
    static bool meets(int number, int wanted);

private:
    struct Candidate;
    struct GivenTable;
    struct Prepared;

    void prepare(const StudioRequest &request);
    const GivenTable &givenTable(const StudioRequest &request);
    StudioResult detail(const StudioRequest &request, const Candidate &candidate);

    CNumerology m_engine;
    std::unique_ptr<GivenTable> m_givenTable;
    std::unique_ptr<Prepared> m_prepared;
};
