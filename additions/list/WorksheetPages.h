#pragma once

#include "PuzzleKind.h"

#include <QList>
#include <QString>

class PrinterSurface;

// The pages of a worksheet: for each sheet (a student's, in a class set) its
// puzzles numbered, each with its kind, level, points, a crib when asked and
// a row of letter counts, every line wrapped inside the margins at blanks
// only; then the answer keys, each answer with its word breaks, its key
// plain over cipher and, for a keyed alphabet, its keyword.
namespace worksheet {

struct Entry {
    QString quote; // as the sheet prints it
    const play::PuzzleKind *kind = nullptr;
    play::Puzzle puzzle;
    int difficulty = 0; // of the puzzle's kind, 1 to 5; 0 or less: no level
    QString crib;       // a word of the answer given away, or empty
    QString keyword;    // the keyword a keyed one was asked to have, or empty for a drawn one
};

struct Sheet {
    QString name; // the student's, or the one it is personalised for; may be empty
    QList<Entry> entries;
};

// The points a puzzle of `difficulty` is worth, as competition sheets score
// them: 10 a level; none without a level.
int PointsOf(int difficulty);
// The crib of an answer: the longest word of 4 to 7 letters before its
// attribution (the first of a tie), or its longest word there when none is;
// empty for none.
QString CribOf(const QString &answer);
// `text` cut into lines no wider than `width` inches in the surface's
// current font, at blanks only (a run of blanks is one); a word wider than a
// whole line is cut with a hyphen at each cut.
QStringList Wrap(const PrinterSurface &s, const QString &text, double width);

// Draws the sheets as one document, then their answer keys. A class set
// numbers each sheet's pages for its student and labels each key with the
// student's name.
void Print(PrinterSurface &s, const QList<Sheet> &sheets, bool classSet);

} // namespace worksheet
