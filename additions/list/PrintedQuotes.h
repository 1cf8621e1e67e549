#pragma once

#include "FreshChoice.h"

#include <QDateTime>
#include <QStringList>

// The quotes worksheets have printed, and when: a worksheet's quotes count
// as shown, so that the next sheet takes fresh ones first. A file of its own
// beside the record of games ("printed.csv": a quote's hash and the time in
// milliseconds a row), so that the statistics never count a printout as a
// game.
namespace printed {

QString FileName();
// Adds `quotes`, printed at `when`; the reason it failed, or empty. A file
// grown long is written again with each quote's last printing only.
QString Record(const QStringList &quotes, const QDateTime &when);
// When each quote was last printed, folded into `last` where it is later
// than the game played; a missing or unreadable file adds nothing.
void FoldPrinted(play::LastPlayed &last);

} // namespace printed
