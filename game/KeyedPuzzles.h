#pragma once

#include "KeyedAlphabet.h"
#include "PuzzleKind.h"

#include <optional>

// Puzzles keyed as cipher clubs key them: the board as the design lays it
// out, the key a keyed alphabet (K1, K2 or K3) of a keyword drawn from the
// solver's common words, slid so that no letter stands for itself.
// Registered by whoever offers them.
namespace play {

const PuzzleKind &KeyedKind(cipher::Keyed kind);
// The keyed kind of that id ("k1", "k2", "k3"); nothing for another.
const PuzzleKind *KeyedKindNamed(const QString &id);

// A puzzle of `quote` keyed `kind` by `keyword` (a player's own, say), slid
// by a shift drawn among those that leave no letter for itself; nothing when
// the keyword leaves none.
std::optional<Puzzle> MakeKeyed(cipher::Keyed kind, const QString &quote, const QString &keyword);

// The keyword and kind that made `key`, from the keywords a keyed puzzle
// draws (in the language the game speaks); nothing for a random key.
std::optional<cipher::KeyedReading> KeywordOf(const QString &key);

// Whether `answer` is the keyword of `reading`: the same letters in the same
// order once repeats are dropped, as the keyed alphabet keeps them.
bool SameKeyword(const QString &answer, const QString &keyword);

} // namespace play
