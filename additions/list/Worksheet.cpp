#include "Worksheet.h"

#include "AppInfo.h"
#include "BusyWindow.h"
#include "Dialogs.h"
#include "FreshChoice.h"
#include "GameRecord.h"
#include "KeyedPuzzles.h"
#include "NoWordBreaks.h"
#include "PrintWrapped.h"
#include "PrintedQuotes.h"
#include "PrinterSurface.h"
#include "QuoteFile.h"
#include "QuoteRules.h"
#include "modStandard.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>

#include <cstdio>

Worksheet::Worksheet(LobbySeam &lobby) : Addition(lobby, QStringLiteral("worksheet")) {
    lobby.addListMenuItem(tr("Print a &Worksheet..."), [this] { menuPrintWorksheet_Click(); });
}

namespace {

// The words a difficulty and a kind are asked by, in the dialog and on the
// command line: in English, or in the game's language.
const char *const LevelWords[] = {
    QT_TRANSLATE_NOOP("Worksheet", "any"), QT_TRANSLATE_NOOP("Worksheet", "easy"),
    QT_TRANSLATE_NOOP("Worksheet", "medium"), QT_TRANSLATE_NOOP("Worksheet", "hard"),
    QT_TRANSLATE_NOOP("Worksheet", "expert")};
const char *const KindWords[] = {
    QT_TRANSLATE_NOOP("Worksheet", "words"), QT_TRANSLATE_NOOP("Worksheet", "fives"),
    QT_TRANSLATE_NOOP("Worksheet", "k1"),    QT_TRANSLATE_NOOP("Worksheet", "k2"),
    QT_TRANSLATE_NOOP("Worksheet", "k3"),    QT_TRANSLATE_NOOP("Worksheet", "mixed")};

template <size_t N> int WordIn(const char *const (&words)[N], const QString &typed) {
    const QString t = typed.trimmed();
    for (size_t i = 0; i < N; ++i)
        if (t.compare(Worksheet::tr(words[i]), Qt::CaseInsensitive) == 0 ||
            t.compare(QLatin1String(words[i]), Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

} // namespace

QStringList Worksheet::KindNames() {
    QStringList names;
    for (const char *k : KindWords)
        names << QLatin1String(k);
    return names;
}

int Worksheet::LevelOfWord(const QString &word) {
    return WordIn(LevelWords, word);
}

QString Worksheet::KindOfWord(const QString &word) {
    const int k = WordIn(KindWords, word);
    return k < 0 ? QString() : QLatin1String(KindWords[k]);
}

const play::PuzzleKind *Worksheet::KindOfPuzzle(const QString &kind, int n) {
    if (kind == QLatin1String("words")) return &play::WithWordBreaks();
    if (kind == QLatin1String("fives")) return &play::WithoutWordBreaks();
    if (const play::PuzzleKind *keyed = play::KeyedKindNamed(kind)) return keyed;
    if (kind != QLatin1String("mixed")) return nullptr;
    // By turns, as a club's sheet mixes them: word breaks, none, keyed.
    static const cipher::Keyed Keyed[] = {cipher::Keyed::K1, cipher::Keyed::K2, cipher::Keyed::K3};
    switch (n % 3) {
    case 0:
        return &play::WithWordBreaks();
    case 1:
        return &play::WithoutWordBreaks();
    default:
        return &play::KeyedKind(Keyed[(n / 3) % 3]);
    }
}

QList<Worksheet::Pick> Worksheet::ChooseFor(const QStringList &quotes, const play::LastPlayed &last,
                                            const QList<const play::PuzzleKind *> &kinds,
                                            play::Level level,
                                            const std::function<int(int, int)> &randomBetween,
                                            play::QuoteLevels *rated) {
    QList<play::QuoteHash> hashes;
    for (const QString &q : quotes)
        hashes << play::HashOfQuote(q);
    play::QuoteLevels own;
    play::QuoteLevels &levels = rated ? *rated : own;
    // Each puzzle in turn takes the freshest quote that is of the level as
    // its kind; a quote of another level may still suit a later kind.
    QList<Pick> picks(kinds.size());
    qsizetype open = kinds.size();
    QSet<QString> seen; // the same quote twice in the list is still one quote
    for (int record : play::FreshOrder(hashes, last, randomBetween)) {
        if (open == 0) break;
        const QString &q = quotes[record - 1];
        if (q.trimmed().isEmpty() || seen.contains(quotes::QuoteKey(q))) continue;
        const int base = level == play::Level::Any ? levels.known(q) : levels.rate(q);
        for (qsizetype i = 0; i < kinds.size(); ++i) {
            if (picks[i].kind) continue;
            const int difficulty = kinds[i]->difficultyOf(base);
            if (level != play::Level::Any && (difficulty < 1 || play::LevelOf(difficulty) != level))
                continue;
            picks[i] = Pick{q, kinds[i], difficulty};
            seen.insert(quotes::QuoteKey(q));
            --open;
            break;
        }
    }
    picks.removeIf([](const Pick &p) { return !p.kind; });
    return picks;
}

QList<worksheet::Sheet> Worksheet::SheetsOf(const Request &request, const QList<Pick> &picks) {
    const QStringList names = request.names.isEmpty() ? QStringList{QString()} : request.names;
    const qsizetype each = qMin<qsizetype>(request.count, picks.size() / names.size());
    QList<worksheet::Sheet> sheets;
    for (qsizetype s = 0; s < names.size(); ++s) {
        worksheet::Sheet sheet{names[s], {}};
        for (qsizetype i = s * each; i < (s + 1) * each; ++i) {
            const Pick &p = picks[i];
            worksheet::Entry e{p.quote, p.kind, {}, p.difficulty, {}, {}};
            const std::optional<cipher::Keyed> keyed = cipher::KindOf(p.kind->id());
            std::optional<play::Puzzle> own;
            if (keyed && !request.keyword.isEmpty())
                own = play::MakeKeyed(*keyed, p.quote, request.keyword);
            e.puzzle = own ? *own : p.kind->make(p.quote);
            if (own) e.keyword = request.keyword;
            if (request.crib) e.crib = worksheet::CribOf(quotes::PuzzleLetters(p.quote));
            sheet.entries << e;
        }
        sheets << sheet;
    }
    return sheets;
}

QString Worksheet::Make(PrinterSurface &s, const Request &request, const QStringList &quotes,
                        QString *told, play::QuoteLevels *rated) {
    const qsizetype sheets = qMax<qsizetype>(1, request.names.size());
    QList<const play::PuzzleKind *> kinds;
    for (int n = 0; n < request.count; ++n)
        for (qsizetype sheet = 0; sheet < sheets; ++sheet)
            kinds << KindOfPuzzle(request.kind, n);
    // Puzzle n of every sheet is of the same kind: the kinds above go by
    // puzzle, then the picks are dealt back into sheets.
    play::LastPlayed last;
    play::FoldLastPlayed(last, stats::ReadGames(), 0);
    printed::FoldPrinted(last);
    play::QuoteLevels own;
    play::QuoteLevels &levels = rated ? *rated : own;
    QList<Pick> byPuzzle = ChooseFor(
        quotes, last, kinds, request.level,
        [](int low, int high) {
            return int(modStandard::RandomBetween(qint16(low), qint16(high)));
        },
        &levels);
    // Every puzzle shows its level and points: a quote chosen without a
    // level asked for is rated now.
    for (Pick &p : byPuzzle)
        if (p.difficulty == 0) p.difficulty = p.kind->difficultyOf(levels.rate(p.quote));
    const qsizetype each = byPuzzle.size() / sheets;
    if (each == 0)
        return request.level == play::Level::Any
                   ? tr("Your list holds too few quotes for a sheet for everyone: there is "
                        "nothing to print.")
                   : tr("No quote of your list is of that difficulty: there is nothing to "
                        "print.");
    QList<Pick> picks;
    for (qsizetype sheet = 0; sheet < sheets; ++sheet)
        for (qsizetype n = 0; n < each; ++n)
            picks << byPuzzle[n * sheets + sheet];
    if (told && each < request.count)
        *told = sheets > 1 ? tr("The list held too few such quotes: each sheet has %n puzzle(s).",
                                nullptr, int(each))
                           : tr("The list held %n such quote(s); the worksheet has them all.",
                                nullptr, int(each));
    s.setDocumentName(tr("worksheet"));
    worksheet::Print(s, SheetsOf(request, picks), sheets > 1);
    if (!s.failures().isEmpty()) return s.failures().join(QLatin1Char('\n'));
    QStringList used;
    for (const Pick &p : picks)
        used << p.quote;
    // Shown now: the next sheet takes fresh quotes first. A record that
    // cannot be written costs only that.
    printed::Record(used, QDateTime::currentDateTime());
    return {};
}

void Worksheet::menuPrintWorksheet_Click() {
    QWidget *w = lobby.window();
    const std::optional<QString> asked = dialogs::input(
        w, tr("Print a Worksheet"),
        tr("How many puzzles should the worksheet hold?\n(1 to %1; each has a key of its own)")
            .arg(Most),
        QStringLiteral("10"));
    if (!asked) return;
    bool ok = false;
    const int count = asked->trimmed().toInt(&ok);
    if (!ok || count < 1 || count > Most) {
        dialogs::message(w, AppInfo::Title,
                         tr("A worksheet holds 1 to %1 puzzles: \"%2\" is not a number of them.")
                             .arg(Most)
                             .arg(asked->trimmed()),
                         dialogs::Icon::Exclamation);
        return;
    }
    // The difficulty, in the words the player reads (or the command line's).
    const auto L = [](int l) { return tr(LevelWords[l]); };
    const std::optional<QString> which = dialogs::input(
        w, tr("Print a Worksheet"),
        tr("Which difficulty? Type %1, %2, %3 or %4,\nor %5 for quotes of every difficulty.")
            .arg(L(1), L(2), L(3), L(4), L(0)),
        L(0));
    if (!which) return;
    const int level = LevelOfWord(*which);
    if (level < 0) {
        dialogs::message(w, AppInfo::Title,
                         tr("\"%1\" is no difficulty: type %2, %3, %4, %5 or %6.")
                             .arg(which->trimmed(), L(1), L(2), L(3), L(4), L(0)),
                         dialogs::Icon::Exclamation);
        return;
    }
    // The kind, in the words the command line knows (and the player's own).
    const auto K = [](int k) { return tr(KindWords[k]); };
    const std::optional<QString> kindAsked = dialogs::input(
        w, tr("Print a Worksheet"),
        tr("Which kind of puzzle? Type %1 (word breaks kept), %2 (letters in groups of five),\n"
           "%3, %4 or %5 (keyed alphabets), or %6 for all of them by turns.")
            .arg(K(0), K(1), K(2), K(3), K(4), K(5)),
        K(0));
    if (!kindAsked) return;
    Request request;
    request.count = count;
    request.level = play::Level(level);
    request.kind = KindOfWord(*kindAsked);
    if (request.kind.isEmpty()) {
        dialogs::message(w, AppInfo::Title,
                         tr("\"%1\" is no kind of puzzle: type %2, %3, %4, %5, %6 or %7.")
                             .arg(kindAsked->trimmed(), K(0), K(1), K(2), K(3), K(4), K(5)),
                         dialogs::Icon::Exclamation);
        return;
    }
    const dialogs::Answer personal =
        dialogs::message(w, AppInfo::Title, tr("Would you like to personalize this worksheet?"),
                         dialogs::Icon::Question, dialogs::Buttons::YesNoCancel,
                         dialogs::Answer::No);
    if (personal == dialogs::Answer::Cancel) return;
    if (personal == dialogs::Answer::Yes) {
        const QString names =
            dialogs::input(w, tr("Personalize this worksheet"),
                           tr("Who are you printing this worksheet for?\n(For a class set, type "
                              "several names with commas between them: each gets a sheet of "
                              "their own.)"))
                .value_or(QString());
        request.names = NamesOf(names);
        if (request.names.isEmpty()) return;
        if (request.names.size() > MostStudents) {
            dialogs::message(
                w, AppInfo::Title,
                tr("A class set is for %1 students at most: type fewer names.").arg(MostStudents),
                dialogs::Icon::Exclamation);
            return;
        }
    }
    const dialogs::Answer crib = dialogs::message(
        w, AppInfo::Title, tr("Give one word of each answer as a crib beside its puzzle?"),
        dialogs::Icon::Question, dialogs::Buttons::YesNoCancel, dialogs::Answer::No);
    if (crib == dialogs::Answer::Cancel) return;
    request.crib = crib == dialogs::Answer::Yes;
    std::unique_ptr<PrinterSurface> surface;
    QString problem, told;
    {
        BusyWindow busy(w); // a difficulty asked for, and every chosen quote, is rated
        surface = PrinterSurface::open();
        problem = Make(*surface, request, lobby.quotes(), &told, &lobby.levels());
    }
    if (!surface->failures().isEmpty()) {
        modStandard::ReportPrinting(w, *surface);
        return;
    }
    if (!problem.isEmpty()) {
        dialogs::message(w, AppInfo::Title, problem, dialogs::Icon::Information);
        return;
    }
    modStandard::ReportPrinting(w, *surface);
    if (!told.isEmpty()) dialogs::message(w, AppInfo::Title, told, dialogs::Icon::Information);
}

QStringList Worksheet::NamesOf(const QString &names) {
    QStringList out;
    for (const QString &name : names.split(QLatin1Char(',')))
        if (const QString n = name.simplified(); !n.isEmpty() && !out.contains(n)) out << n;
    return out;
}

int Worksheet::FromCommandLine(const QStringList &args) {
    auto refuse = [](const QString &why) {
        std::fputs(qPrintable(QStringLiteral("cipherly: %1\n").arg(why)), stderr);
        return 2;
    };
    bool ok = false;
    Request request;
    request.count = args.value(0).toInt(&ok);
    if (!ok || request.count < 1 || request.count > Most)
        return refuse(tr("--worksheet takes a number of puzzles from 1 to %1, then FILE.pdf")
                          .arg(Most));
    QString file;
    bool noBreaks = false, kindGiven = false, forGiven = false, classGiven = false;
    // A value after an option, never the next option.
    auto value = [&](qsizetype i) {
        return i + 1 < args.size() && !args[i + 1].trimmed().isEmpty() &&
               !args[i + 1].startsWith(QLatin1String("--"));
    };
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--level") && value(i) && LevelOfWord(args[i + 1]) > 0) {
            request.level = play::Level(LevelOfWord(args[++i]));
        } else if (a == QLatin1String("--level")) {
            return refuse(tr("--level takes easy, medium, hard or expert"));
        } else if (a == QLatin1String("--kind")) {
            if (!value(i) || KindOfWord(args[i + 1]).isEmpty())
                return refuse(tr("--kind takes words, fives, k1, k2, k3 or mixed"));
            request.kind = KindOfWord(args[++i]);
            kindGiven = true;
        } else if (a == QLatin1String("--no-word-breaks")) {
            noBreaks = true;
        } else if (a == QLatin1String("--for")) {
            if (!value(i))
                return refuse(tr("--for takes the name of the one the worksheet is for"));
            request.names = QStringList{args[++i].simplified()};
            forGiven = true;
        } else if (a == QLatin1String("--class")) {
            if (!value(i) || NamesOf(args[i + 1]).isEmpty())
                return refuse(tr("--class takes the students' names with commas between them"));
            if (NamesOf(args[i + 1]).size() > MostStudents)
                return refuse(tr("--class takes at most %1 names").arg(MostStudents));
            request.names = NamesOf(args[++i]);
            classGiven = true;
        } else if (a == QLatin1String("--crib")) {
            request.crib = true;
        } else if (a == QLatin1String("--keyword")) {
            if (!value(i) || cipher::SelfFreeShifts(cipher::Keyed::K3, args[i + 1]).isEmpty())
                return refuse(tr("--keyword takes a word of letters A to Z to key the "
                                 "alphabets with"));
            request.keyword = args[++i].toUpper();
        } else if (a.startsWith(QLatin1String("--")) || !file.isEmpty()) {
            return refuse(tr("%1 is not understood with --worksheet (see --help)")
                              .arg(modStandard::ForTerminal(a)));
        } else {
            file = a;
        }
    }
    if (noBreaks && kindGiven && request.kind != QLatin1String("fives"))
        return refuse(tr("--no-word-breaks and --kind %1 ask for two kinds").arg(request.kind));
    if (noBreaks) request.kind = QStringLiteral("fives");
    if (forGiven && classGiven) return refuse(tr("--for and --class ask for two kinds of sheet"));
    if (!request.keyword.isEmpty() && !request.kind.startsWith(QLatin1Char('k')) &&
        request.kind != QLatin1String("mixed"))
        return refuse(tr("--keyword keys the alphabets of --kind k1, k2, k3 or mixed"));
    if (!file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return refuse(tr("--worksheet writes a PDF file: name one ending in .pdf"));
    QStringList list;
    // Read, never written: the game may be running on the list.
    if (const quotes::Status s = quotes::PeekQuoteList(list); !s) {
        std::fputs(qPrintable(tr("cipherly: the quote list could not be read: %1\n")
                                  .arg(s.reason)),
                   stderr);
        return 1;
    }
    auto surface = DeviceSurface::toPdfFile(QFileInfo(file).absoluteFilePath());
    surface->setPaper(PrinterSurface::LocalPaper());
    QString told;
    if (const QString problem = Make(*surface, request, list, &told); !problem.isEmpty()) {
        std::fputs(qPrintable(QStringLiteral("cipherly: %1\n").arg(problem)), stderr);
        return 1;
    }
    if (!told.isEmpty()) std::fputs(qPrintable(QStringLiteral("cipherly: %1\n").arg(told)), stderr);
    return 0;
}
