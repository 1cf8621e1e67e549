#pragma once

#include "Addition.h"

#include "SolveGame.h"

class LetterStrip;

// Keyed puzzles, an addition to the lobby: "Random Keyed Game" in the list's
// menu plays a quote whose key is a keyed alphabet (K1, K2 or K3, drawn each
// time) of a common keyword; the title says which kind; once the quote is
// solved (or shown with Solve) the player is asked for the keyword and told whether it was right,
// which the record never counts. "Scramble With a Keyed Alphabet..." puts
// the highlighted quote on the print panel so keyed. It registers the kinds (the print panel and
// worksheets offer them too) and hangs on the list's menu and the session's
// end of a game.
class KeyedGames : public BoardAddition {
    Q_OBJECT
public:
    KeyedGames(LobbySeam &lobby, BoardSeam &board);

    void menuRandomKeyedGame_Click();
    // The highlighted quote scrambled for printing with a keyed alphabet of
    // the player's keyword, or of a common one drawn when none is given.
    void menuScrambleKeyed_Click();
    // The question after a keyed puzzle is solved, and the answer told.
    void askKeyword();
    // The alphabet rows of a keyed game beside the puzzle, filled as the
    // player places pairs: the plain alphabet with the letter each was given
    // (a K2 or K3 keyword reads down them), or for K1 the cipher alphabet
    // with the plain letters. The solver's aids, when on, show their own
    // table there instead.
    void showRows();
    LetterStrip *rows;
};
