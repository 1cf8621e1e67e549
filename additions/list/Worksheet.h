#pragma once

#include "Addition.h"

#include "FreshChoice.h"
#include "Levels.h"
#include "PuzzleKind.h"
#include "WorksheetPages.h"

#include <QStringList>
#include <functional>

class PrinterSurface;
namespace stats {
struct Game;
}

// Worksheets, an addition to the lobby: several puzzles of the list on
// paper, numbered, each with its own key, as many to a page as fit, then an
// answer key; for a class or a club. From the list's menu ("Print a
// Worksheet...") and from the command line (`cipherly --worksheet`, which
// writes a PDF without a window).
class Worksheet : public Addition {
    Q_OBJECT
public:
    explicit Worksheet(LobbySeam &lobby);
    void menuPrintWorksheet_Click();

    // The most puzzles a worksheet holds.
    static constexpr int Most = 50;
    // The most students a class set has a sheet for.
    static constexpr int MostStudents = 40;
    // The kinds a sheet can be asked for, as the command line names them:
    // words, fives, k1, k2, k3, and mixed (the three by turns).
    static QStringList KindNames();
    // A difficulty (0 any, 1 easy ... 4 expert) or a kind (its name in
    // KindNames) as the player types it, in English or in the game's
    // language; -1 or empty for none.
    static int LevelOfWord(const QString &word);
    static QString KindOfWord(const QString &word);
    // The kind of puzzle `n` (from 0) of a sheet of `kind`; null for a name
    // of no kind.
    static const play::PuzzleKind *KindOfPuzzle(const QString &kind, int n);

    // A quote chosen for a puzzle, with its kind and its difficulty as that
    // kind (0 or less: not rated, or of no level).
    struct Pick {
        QString quote;
        const play::PuzzleKind *kind = nullptr;
        int difficulty = 0;
    };
    // A quote for each of `kinds`, fresh first by `last` (never shown, then
    // shown longest ago), never one twice; only quotes whose level as the
    // kind of their puzzle is `level` unless it is Any, rated by `rated`
    // (the ratings known so far) or anew. Fewer when the list has fewer.
    static QList<Pick> ChooseFor(const QStringList &quotes, const play::LastPlayed &last,
                                 const QList<const play::PuzzleKind *> &kinds, play::Level level,
                                 const std::function<int(int, int)> &randomBetween,
                                 play::QuoteLevels *rated = nullptr);
    // What a worksheet is asked to be.
    struct Request {
        int count = 10; // puzzles a sheet
        play::Level level = play::Level::Any;
        QString kind = QStringLiteral("words");
        QStringList names; // one: personalised; several: a class set
        bool crib = false;
        QString keyword; // a keyed sheet's own keyword, or empty for drawn ones
    };
    // The sheets of `request`, from the picks in order (each sheet an equal
    // share of them, at most `count`), each puzzle made with a key of its own.
    static QList<worksheet::Sheet> SheetsOf(const Request &request, const QList<Pick> &picks);
    // Chooses, makes and draws the worksheet of `request` on `s` and records
    // its quotes as printed; what went wrong for the player, or empty. `told`
    // gets a note for the player where the list held fewer quotes than asked.
    static QString Make(PrinterSurface &s, const Request &request, const QStringList &quotes,
                        QString *told = nullptr, play::QuoteLevels *rated = nullptr);
    // The names of a class set typed with commas between them, each once.
    static QStringList NamesOf(const QString &names);
    // `cipherly --worksheet COUNT [--level LEVEL] [--kind KIND] [--no-word-breaks]
    // [--for NAME | --class NAMES] [--crib] [--keyword WORD] FILE.pdf`, from the
    // arguments after --worksheet: the exit status (0 written, 1 failed, 2 bad
    // arguments), told on stderr.
    static int FromCommandLine(const QStringList &args);
};
