#include "WorksheetPages.h"

#include "AppInfo.h"
#include "KeyedPuzzles.h"
#include "Levels.h"
#include "NoWordBreaks.h"
#include "PrinterSurface.h"
#include "QuoteRules.h"

#include <QCoreApplication>

#include <algorithm>

namespace worksheet {

namespace {

const QString Heading = QStringLiteral("Comic Sans MS"), Text = QStringLiteral("MS Sans Serif"),
              Puzzle = QStringLiteral("Fixedsys");

// A word as a puzzle line spaces it: a blank after every character.
QString spaced(const QString &word) {
    QString out;
    out.reserve(word.size() * 2);
    for (const QChar c : word)
        out += c, out += QLatin1Char(' ');
    return out;
}

struct Face {
    QString name;
    double points = 10;
    bool bold = false, italic = false;
};

// The pages laid out before any is drawn, so that each sheet knows how many
// pages it has: every piece of text with its page and place.
class Layout {
public:
    explicit Layout(PrinterSurface &s) : m_s(s) {
        const QSizeF paper = s.paper().size(QPageSize::Inch);
        right = paper.width() - 1.0;
        bottom = paper.height() - 1.0;
        foot = paper.height() - 0.75;
    }

    struct Piece {
        int page;
        double x, y;
        Face face;
        QString text;
    };
    QList<Piece> pieces;
    int page = 0;
    double y = Top;
    static constexpr double Top = 0.8, Left = 1.0;
    double right, bottom, foot;

    void face(const QString &name, double points, bool bold = false, bool italic = false) {
        m_face = {name, points, bold, italic};
        m_s.setFace(name, points, bold, italic);
    }
    const PrinterSurface &surface() const { return m_s; }
    double line() const { return m_s.lineHeight(); }
    double width(const QString &text) const { return m_s.textWidth(text); }
    void put(double x, const QString &text) { pieces << Piece{page, x, y, m_face, text}; }
    void putAt(int onPage, double x, double atY, const QString &text) {
        pieces << Piece{onPage, x, atY, m_face, text};
    }
    void newPage() {
        ++page;
        y = Top;
    }
    // Room for `need` inches on this page, or a new one (never for nothing
    // at a page's top).
    void room(double need) {
        if (y + need > bottom && y > Top + 0.01) newPage();
    }
    // `text` wrapped between `left` and the right margin, a line at a time.
    void paragraph(const QString &text, double left = Left) {
        for (const QString &l : Wrap(m_s, text, right - left)) {
            room(line());
            put(left, l);
            y += line();
        }
    }

private:
    PrinterSurface &m_s;
    Face m_face;
};

QString levelName(int difficulty) {
    switch (play::LevelOf(difficulty)) {
    case play::Level::Easy:
        return QCoreApplication::translate("Worksheet", "easy");
    case play::Level::Medium:
        return QCoreApplication::translate("Worksheet", "medium");
    case play::Level::Hard:
        return QCoreApplication::translate("Worksheet", "hard");
    default:
        return QCoreApplication::translate("Worksheet", "expert");
    }
}

// "Keyed alphabet (K2) · medium · 30 points".
QString infoOf(const Entry &e) {
    QString info = e.kind->name();
    if (e.difficulty > 0)
        info += QStringLiteral(" · ") + levelName(e.difficulty) + QStringLiteral(" · ") +
                QCoreApplication::translate("Worksheet", "%1 points").arg(PointsOf(e.difficulty));
    return info;
}

QStringList wrapWords(const PrinterSurface &s, const QStringList &words, double width,
                      const QString &joiner);

// The puzzle's lines: each word with a blank after every character, as the
// design's page spaces them, broken only between words.
QStringList puzzleLines(const PrinterSurface &s, const QString &enciphered, double width) {
    QStringList words;
    for (const QString &w : enciphered.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        words << spaced(w).chopped(1);
    return wrapWords(s, words, width, QStringLiteral("   "));
}

void sheetHeading(Layout &l, const Sheet &sheet) {
    l.face(Heading, 18, true);
    l.paragraph(QCoreApplication::translate("Worksheet", "%1 Worksheet").arg(AppInfo::Title));
    l.face(Text, 11);
    if (!sheet.name.isEmpty())
        l.paragraph(
            QCoreApplication::translate("Worksheet", "Made especially for %1!").arg(sheet.name));
    bool words = false, fives = false, keyed = false;
    for (const Entry &e : sheet.entries) {
        const bool unbroken = e.kind->id() == play::WithoutWordBreaks().id();
        fives |= unbroken;
        words |= !unbroken;
        keyed |= play::KeyedKindNamed(e.kind->id()) != nullptr;
    }
    l.paragraph(
        !fives ? QCoreApplication::translate("Worksheet", "Solve the scrambled messages below...")
        : !words
            ? QCoreApplication::translate(
                  "Worksheet", "Solve the scrambled messages below: their letters stand in groups "
                               "of five, without word breaks.")
            : QCoreApplication::translate(
                  "Worksheet", "Solve the scrambled messages below: some keep their word breaks, "
                               "the others stand in groups of five letters."));
    if (keyed)
        l.paragraph(QCoreApplication::translate(
            "Worksheet", "Each keyed alphabet hides a keyword: find it too, from the alphabet's "
                         "rows."));
    l.y += 0.3;
}

// The number in the margin, then what the puzzle is: its kind, level, points.
void entryStart(Layout &l, int n, const QString &info, double need) {
    l.room(need);
    l.face(Text, 11, true);
    l.put(0.55, QStringLiteral("%1.").arg(n));
    if (!info.isEmpty()) {
        l.face(Text, 9, false, true);
        l.paragraph(info);
        l.y += 0.05;
    }
}

constexpr double Column = 0.22; // a letter's column in the rows of letters

// A row of letters, one to a column from `x`.
void letterRow(Layout &l, double x, const QString &letters) {
    for (qsizetype i = 0; i < letters.size(); ++i)
        if (letters[i] != QLatin1Char(' ')) l.put(x + Column * double(i), QString(letters[i]));
    l.y += l.line();
}

void puzzleEntry(Layout &l, int n, const Entry &e) {
    l.face(Puzzle, 12);
    const QStringList lines = puzzleLines(l.surface(), e.puzzle.enciphered, l.right - Layout::Left);
    l.face(Puzzle, 9);
    const double counts = 2 * l.line() + 0.1;
    l.face(Puzzle, 12);
    // Whole on its page: what it is, its lines with the writing room under
    // each, the crib, the letter counts, a gap.
    const double need = 0.25 + 3 * double(lines.size()) * l.line() + 0.25 + counts + 0.2;
    entryStart(l, n, infoOf(e), need);
    l.face(Puzzle, 12);
    for (const QString &line : lines) {
        l.put(Layout::Left, line);
        l.y += 3 * l.line();
    }
    if (!e.crib.isEmpty()) {
        l.face(Text, 10);
        l.paragraph(QCoreApplication::translate("Worksheet", "Crib: %1").arg(e.crib));
    }
    // The letters it is written in, and under each how often it stands.
    QString alphabet;
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        alphabet += QChar(c);
    l.face(Text, 8, false, true);
    const QString label = QCoreApplication::translate("Worksheet", "Letters:");
    const double row = Layout::Left + qMax(0.7, l.width(label) + 0.12);
    l.put(Layout::Left, label);
    l.face(Puzzle, 9);
    letterRow(l, row, alphabet);
    // Each count centred under its letter, so that 13 stays clear of the next.
    const double letter = l.width(QStringLiteral("M"));
    for (qsizetype i = 0; i < alphabet.size(); ++i)
        if (const qsizetype times = e.puzzle.enciphered.count(alphabet[i])) {
            const QString count = QString::number(times);
            l.put(row + Column * double(i) + (letter - l.width(count)) / 2, count);
        }
    l.y += l.line() + 0.3;
}

// The answer to entry `n`: the plain text with its word breaks, the key
// plain over cipher, and a keyed alphabet's keyword.
void answerEntry(Layout &l, int n, const Entry &e) {
    const bool unbroken = e.kind->id() == play::WithoutWordBreaks().id();
    const QString answer = unbroken ? quotes::PuzzleLetters(e.quote) : e.puzzle.board;
    l.face(Text, 10);
    const double text = double(Wrap(l.surface(), answer, l.right - Layout::Left).size());
    l.face(Puzzle, 10);
    const double need = (text + 1) * 0.2 + 2 * l.line() + 0.45;
    entryStart(l, n, QString(), need);
    l.face(Text, 10);
    l.paragraph(answer);
    l.y += 0.05;
    QString plain;
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        plain += QChar(c);
    l.face(Text, 8, false, true);
    const QString plainLabel = QCoreApplication::translate("Worksheet", "Plain:"),
                  cipherLabel = QCoreApplication::translate("Worksheet", "Cipher:");
    const double rows =
        Layout::Left + qMax(0.7, qMax(l.width(plainLabel), l.width(cipherLabel)) + 0.12);
    l.put(Layout::Left, plainLabel);
    l.face(Puzzle, 10, true);
    letterRow(l, rows, plain);
    l.face(Text, 8, false, true);
    l.put(Layout::Left, cipherLabel);
    l.face(Puzzle, 10);
    letterRow(l, rows, e.puzzle.key);
    if (play::KeyedKindNamed(e.kind->id())) {
        // The keyword as it was given; a drawn one as the key reads.
        if (const std::optional<cipher::KeyedReading> r = play::KeywordOf(e.puzzle.key)) {
            l.face(Text, 10);
            l.paragraph(
                QCoreApplication::translate("Worksheet", "Keyword: %1 (%2)")
                    .arg(e.keyword.isEmpty() ? r->keyword : e.keyword, cipher::KindName(r->kind)));
        }
    }
    l.y += 0.25;
}

} // namespace

int PointsOf(int difficulty) {
    return difficulty > 0 ? 10 * difficulty : 0;
}

QString CribOf(const QString &answer) {
    QString best, longest;
    // The quote's own words: a name after " - " gives too much away.
    const qsizetype by = answer.lastIndexOf(QLatin1String(" - "));
    const QString body = by > 0 ? answer.left(by) : answer;
    for (const QString &raw : body.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QString word;
        for (const QChar c : raw)
            if (c.isLetter() || (c == QLatin1Char('\'') && !word.isEmpty())) word += c;
        while (word.endsWith(QLatin1Char('\'')))
            word.chop(1);
        if (word.size() > longest.size()) longest = word;
        if (word.size() >= 4 && word.size() <= 7 && word.size() > best.size()) best = word;
    }
    return best.isEmpty() ? longest : best;
}

QStringList Wrap(const PrinterSurface &s, const QString &text, double width) {
    return wrapWords(s, text.split(QLatin1Char(' '), Qt::SkipEmptyParts), width,
                     QStringLiteral(" "));
}

namespace {

QStringList wrapWords(const PrinterSurface &s, const QStringList &words, double width,
                      const QString &joiner) {
    QStringList lines;
    QString line;
    for (QString word : words) {
        const QString joined = line.isEmpty() ? word : line + joiner + word;
        if (s.textWidth(joined) <= width) {
            line = joined;
            continue;
        }
        if (!line.isEmpty()) lines << line, line.clear();
        // A word wider than a whole line: as much as fits, and a hyphen.
        while (s.textWidth(word) > width && word.size() > 1) {
            qsizetype fits = 1;
            while (fits + 1 < word.size() &&
                   s.textWidth(word.left(fits + 1) + QLatin1Char('-')) <= width)
                ++fits;
            lines << word.left(fits) + QLatin1Char('-');
            word = word.mid(fits);
        }
        line = word;
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

} // namespace

void Print(PrinterSurface &s, const QList<Sheet> &sheets, bool classSet) {
    Layout l(s);
    // The pages of each sheet and each answer key, for their numbers.
    struct Span {
        int first, last;
        QString label;
    };
    QList<Span> spans;
    for (const Sheet &sheet : sheets) {
        if (!l.pieces.isEmpty()) l.newPage(); // every sheet starts a page of its own
        const int first = l.page;
        sheetHeading(l, sheet);
        for (int n = 1; n <= sheet.entries.size(); ++n)
            puzzleEntry(l, n, sheet.entries[n - 1]);
        spans << Span{first, l.page, sheet.name};
    }
    // The answer keys after every sheet, so that a teacher hands the sheets
    // out and keeps the keys.
    for (const Sheet &sheet : sheets) {
        l.newPage();
        const int first = l.page;
        const QString heading =
            classSet && !sheet.name.isEmpty()
                ? QCoreApplication::translate("Worksheet", "Answer Key: %1").arg(sheet.name)
                : QCoreApplication::translate("Worksheet", "Answer Key");
        l.face(Heading, 16, true);
        l.paragraph(heading);
        l.y += 0.2;
        for (int n = 1; n <= sheet.entries.size(); ++n)
            answerEntry(l, n, sheet.entries[n - 1]);
        spans << Span{first, l.page, heading};
    }
    l.face(Text, 8);
    for (const Span &span : spans) {
        const int pages = span.last - span.first + 1;
        if (!classSet && pages == 1) continue;
        for (int p = span.first; p <= span.last; ++p) {
            const QString number = QCoreApplication::translate("Worksheet", "page %1 of %2")
                                       .arg(p - span.first + 1)
                                       .arg(pages);
            l.putAt(p, Layout::Left, l.foot,
                    span.label.isEmpty() ? number : span.label + QStringLiteral(" · ") + number);
        }
    }
    std::stable_sort(
        l.pieces.begin(), l.pieces.end(),
        [](const Layout::Piece &a, const Layout::Piece &b) { return a.page < b.page; });
    int page = 0;
    for (const Layout::Piece &p : l.pieces) {
        for (; page < p.page; ++page)
            s.newPage();
        s.setFace(p.face.name, p.face.points, p.face.bold, p.face.italic);
        s.setCurrentX(p.x);
        s.setCurrentY(p.y);
        s.print(p.text);
    }
    s.endDocument();
}

} // namespace worksheet
