#include "RefusedLetters.h"

#include "QuoteRules.h"

#include <QApplication>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

RefusedLetters::RefusedLetters(LobbySeam &lobby, BoardSeam &board)
    : BoardAddition(lobby, board, QStringLiteral("refusedLetters")) {
    connect(&board, &BoardSeam::letterRefused, this, [this](QChar typed) {
        const QString told = Told(typed);
        // Under the box or tile that has the keys.
        QWidget *at = QApplication::focusWidget();
        if (!at || at->window() != this->lobby.window()) at = this->lobby.window();
        QToolTip::showText(at->mapToGlobal(QPoint(0, at->height())), told, at);
        this->lobby.say(told);
    });
}

QString RefusedLetters::Told(QChar typed) {
    const QString plain = quotes::PlainLetters(QString(typed)).toUpper();
    const bool written = !plain.isEmpty() && std::all_of(plain.begin(), plain.end(), [](QChar c) {
        return c >= u'A' && c <= u'Z';
    });
    return written ? tr("%1 cannot go in a box: a puzzle writes it as %2.").arg(typed).arg(plain)
                   : tr("%1 cannot go in a box: a puzzle's letters are A to Z.").arg(typed);
}
