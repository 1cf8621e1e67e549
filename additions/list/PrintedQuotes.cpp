#include "PrintedQuotes.h"

#include "DataFolder.h"
#include "InputGate.h"
#include "SafeFile.h"

#include <QCoreApplication>

#include <QDir>
#include <QFileInfo>

namespace printed {

namespace {

// Far more than a class prints in years; a longer file is read no further.
constexpr qint64 Most = qint64(2) << 20;
// Written again, one row a quote, once it grows past this.
constexpr qint64 Compact = qint64(256) << 10;

QByteArray rowOf(play::QuoteHash hash, qint64 ms) {
    return QByteArray::number(hash, 16).rightJustified(8, '0') + ',' + QByteArray::number(ms) +
           '\n';
}

// The rows read: a hash of eight hex digits, a comma, the milliseconds.
// Anything else (a row cut short, a stray line) is passed over.
play::LastPlayed read(const QString &path, qint64 *size = nullptr) {
    play::LastPlayed last;
    QByteArray bytes;
    if (!QFileInfo::exists(path) || !gate::readFile(path, bytes, Most).isEmpty()) return last;
    if (size) *size = bytes.size();
    for (const QByteArray &row : bytes.split('\n')) {
        const qsizetype comma = row.indexOf(',');
        if (comma != 8) continue;
        bool hexOk = false, msOk = false;
        const auto hash = play::QuoteHash(row.left(8).toUInt(&hexOk, 16));
        const qint64 ms = row.mid(9).trimmed().toLongLong(&msOk);
        if (!hexOk || !msOk || ms <= 0) continue;
        qint64 &at = last[hash];
        at = qMax(at, ms);
    }
    return last;
}

} // namespace

QString FileName() {
    return QDir(DataFolder()).filePath(QStringLiteral("printed.csv"));
}

QString Record(const QStringList &quotes, const QDateTime &when) {
    const QString path = FileName();
    if (!safefile::makeFolder(QFileInfo(path).absolutePath()))
        return QCoreApplication::translate("Worksheet", "the folder %1 cannot be made")
            .arg(QFileInfo(path).absolutePath());
    if (const QString problem = KeptFileProblem(path); !problem.isEmpty()) return problem;
    const qint64 ms = when.toMSecsSinceEpoch();
    if (QFileInfo(path).size() > Compact) {
        play::LastPlayed last = read(path);
        for (const QString &q : quotes)
            last[play::HashOfQuote(q)] = ms;
        QByteArray all;
        for (auto it = last.cbegin(); it != last.cend(); ++it)
            all += rowOf(it.key(), it.value());
        safefile::ReplaceOptions options;
        options.refuseLinks = true;
        const safefile::Result r = safefile::replaceFile(path, all, options);
        return r ? QString() : r.reason;
    }
    QByteArray rows;
    for (const QString &q : quotes)
        rows += rowOf(play::HashOfQuote(q), ms);
    return safefile::append(path, [&](qint64, char last) {
        return last == '\n' ? rows : '\n' + rows; // after a row cut short
    });
}

void FoldPrinted(play::LastPlayed &last) {
    const play::LastPlayed printed = read(FileName());
    for (auto it = printed.cbegin(); it != printed.cend(); ++it) {
        qint64 &at = last[it.key()];
        at = qMax(at, it.value());
    }
}

} // namespace printed
