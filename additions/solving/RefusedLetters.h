#pragma once

#include "Addition.h"

// Tells a letter typed that no puzzle holds (Ä, é, ß), where it was typed and
// to a screen reader, rather than letting it vanish: a puzzle writes every
// letter plain, A to Z, and the sentence says how (Ä as AE).
class RefusedLetters : public BoardAddition {
    Q_OBJECT
public:
    RefusedLetters(LobbySeam &lobby, BoardSeam &board);
    // What is told for `typed`.
    static QString Told(QChar typed);
};
