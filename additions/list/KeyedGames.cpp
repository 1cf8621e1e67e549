#include "KeyedGames.h"

#include "AppInfo.h"
#include "Dialogs.h"
#include "KeyedPuzzles.h"
#include "LetterModel.h"
#include "LetterStrip.h"
#include "Settings.h"
#include "modStandard.h"

#include <QTimer>

namespace {

constexpr cipher::Keyed Kinds[] = {cipher::Keyed::K1, cipher::Keyed::K2, cipher::Keyed::K3};

QString HowKeyed(cipher::Keyed kind) {
    switch (kind) {
    case cipher::Keyed::K1:
        return KeyedGames::tr("the plain alphabet was keyed, the cipher alphabet in order");
    case cipher::Keyed::K2:
        return KeyedGames::tr("the cipher alphabet was keyed, the plain alphabet in order");
    case cipher::Keyed::K3:
        break;
    }
    return KeyedGames::tr("both alphabets were keyed with the same keyword");
}

// A keyed kind that keys with the player's own keyword rather than a drawn one.
class OwnKeyword final : public play::PuzzleKind {
public:
    OwnKeyword(cipher::Keyed kind, const QString &keyword) : m_kind(kind), m_keyword(keyword) {}
    QString id() const override { return play::KeyedKind(m_kind).id(); }
    QString name() const override { return play::KeyedKind(m_kind).name(); }
    QString boardOf(const QString &quote) const override {
        return play::KeyedKind(m_kind).boardOf(quote);
    }
    play::Puzzle make(const QString &quote) const override {
        return play::MakeKeyed(m_kind, quote, m_keyword).value_or(play::Puzzle{});
    }

private:
    cipher::Keyed m_kind;
    QString m_keyword;
};

} // namespace

KeyedGames::KeyedGames(LobbySeam &lobby, BoardSeam &board)
    : BoardAddition(lobby, board, QStringLiteral("keyedGames")) {
    for (const cipher::Keyed kind : Kinds) play::RegisterKind(play::KeyedKind(kind));
    lobby.addListMenuItem(tr("Random &Keyed Game"), [this] { menuRandomKeyedGame_Click(); });
    lobby.addListMenuItem(tr("Scramble With a Keyed &Alphabet..."),
                          [this] { menuScrambleKeyed_Click(); });
    GameSession &session = board.session();
    connect(&session, &GameSession::ended, this, [this](SolveGame::Outcome outcome) {
        // Solved, or shown with Solve: the key then stands in full.
        if (outcome != SolveGame::Outcome::Abandoned &&
            play::KeyedKindNamed(this->board.session().kind()))
            // Once the end of the game is on show.
            QTimer::singleShot(0, this, &KeyedGames::askKeyword);
    });
    // A keyed game says its kind in the title, from its start to its end.
    const auto showKind = [this] {
        const play::PuzzleKind *kind =
            this->board.playing() ? play::KeyedKindNamed(this->board.session().kind()) : nullptr;
        this->lobby.setTitleNote(objectName(),
                                 kind ? tr(" \u2014 %1").arg(kind->name()) : QString());
    };
    connect(&board, &BoardSeam::gameStarted, this, showKind);
    connect(&session, &GameSession::closed, this, showKind);
    connect(&lobby, &LobbySeam::modeArranged, this, showKind);

    rows = new LetterStrip;
    rows->setObjectName(QStringLiteral("keyedRows"));
    rows->hide();
    board.place(rows, BoardSeam::Place::BesidePuzzle);
    // Beneath the aids' own table, should both ever stand there at once.
    rows->lower();
    for (auto signal : {&BoardSeam::gameStarted, &BoardSeam::solutionChanged,
                        &BoardSeam::shownChanged, &BoardSeam::arranged})
        connect(&board, signal, this, &KeyedGames::showRows);
    connect(&session, &GameSession::closed, this, &KeyedGames::showRows);
}

void KeyedGames::showRows() {
    const play::PuzzleKind *kind = board.onShow() && board.game().isOpen()
                                       ? play::KeyedKindNamed(board.session().kind())
                                       : nullptr;
    if (!kind || Settings::IsOn(Settings::Keys::SolverAids) || board.session().paused()) {
        rows->hide();
        return;
    }
    const QString &enciphered = board.game().Enciphered();
    const QString &shown = board.game().shown();
    // K1 keys the plain row: its keyword reads in the cipher alphabet's order.
    if (kind == &play::KeyedKind(cipher::Keyed::K1)) {
        rows->setFace(LetterStrip::Face::Cipher);
        rows->setEntries(SolveGame::LetterStrip(enciphered, shown));
    } else {
        std::array<double, 26> shares{};
        const solver::LetterModel &letters =
            solver::LetterModel::shared(board.session().language());
        for (int l = 0; l < 26; ++l)
            shares[size_t(l)] = letters.share(l);
        rows->setFace(LetterStrip::Face::Plain);
        rows->setEntries(SolveGame::PlainStrip(enciphered, shown, shares));
    }
    rows->show();
}

void KeyedGames::menuRandomKeyedGame_Click() {
    const cipher::Keyed kind = Kinds[modStandard::RandomBetween(0, 2)];
    lobby.playRecord(0, play::Level::Any, play::KeyedKind(kind));
}

void KeyedGames::menuScrambleKeyed_Click() {
    QWidget *w = lobby.window();
    const std::optional<QString> asked =
        dialogs::input(w, tr("Scramble With a Keyed Alphabet"),
                       tr("Which keyword should key the alphabet? (Letters A to Z; leave it empty\n"
                          "for a common word drawn at random.)"));
    if (!asked) return;
    const cipher::Keyed kind = Kinds[modStandard::RandomBetween(0, 2)];
    const QString keyword = asked->trimmed().toUpper();
    if (keyword.isEmpty()) return lobby.scrambleForPrinting(play::KeyedKind(kind));
    // A keyword of one letter, or letters other than A to Z, keys nothing:
    // every shift of its rows would leave a letter for itself or none.
    bool letters = true;
    for (const QChar c : keyword)
        letters &= c >= u'A' && c <= u'Z';
    if (!letters || cipher::SelfFreeShifts(kind, keyword).isEmpty()) {
        dialogs::message(w, AppInfo::Title,
                         tr("\"%1\" cannot key an alphabet: type a word of the letters A to Z.")
                             .arg(asked->trimmed()),
                         dialogs::Icon::Exclamation);
        return;
    }
    lobby.scrambleForPrinting(OwnKeyword(kind, keyword));
}

void KeyedGames::askKeyword() {
    const auto reading = play::KeywordOf(board.session().key());
    if (!reading) return;
    const std::optional<QString> answer = dialogs::input(
        lobby.window(), AppInfo::Title,
        tr("Its key is a keyed alphabet (%1): %2.\n\nWhich keyword made it? (Your answer is "
           "not counted in your statistics.)")
            .arg(cipher::KindName(reading->kind), HowKeyed(reading->kind)));
    if (!answer) return;
    const bool right = play::SameKeyword(*answer, reading->keyword);
    dialogs::message(lobby.window(), AppInfo::Title,
                     right ? tr("Right: the keyword was %1.").arg(reading->keyword)
                           : tr("Not this time: the keyword was %1.").arg(reading->keyword),
                     dialogs::Icon::Information);
}
