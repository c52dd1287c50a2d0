/*
 * Turns an end declared off the board into a PGN result, the panel's words, a termination text and
 * a stored form, and finds the end again from that stored form.
 */
#include "DeclaredEnd.h"

namespace {
const char* Name(ChessPieceColor side) { return side == ChessPieceColor::White ? "White" : "Black"; }
ChessPieceColor Other(ChessPieceColor side) {
  return side == ChessPieceColor::White ? ChessPieceColor::Black : ChessPieceColor::White;
}
}  // namespace

PGN::Result DeclaredEnd::Result() const {
  // The draw is tested first because a drawn flag fall still names a side. Otherwise side is the
  // loser: White's flag or resignation gives Black the win.
  if (draw) return PGN::Result::Tie;
  return side == ChessPieceColor::White ? PGN::Result::Black : PGN::Result::White;
}

std::string DeclaredEnd::Text() const {
  const std::string who = Name(side), other = Name(Other(side));
  switch (kind) {
    case Kind::Time: return draw ? who + "'s time is up\nDraw: " + other + " cannot mate" : who + " loses on time";
    case Kind::Resignation: return who + " resigns\n" + other + " wins by resignation";
    case Kind::Agreement: break;
  }
  return "Draw by agreement";
}

std::string DeclaredEnd::Termination() const { return kind == Kind::Time ? "time forfeit" : "normal"; }

std::string DeclaredEnd::Stored() const {
  switch (kind) {
    case Kind::Time: return std::string("time ").append(Name(side)).append(draw ? " draw" : "");
    case Kind::Resignation: return std::string("resign ").append(Name(side));
    case Kind::Agreement: break;
  }
  return "agreed";
}

// Compares the text with what Stored() writes for each possible end, so the match is exact: "time
// White draw" gives Flag(White, false), "time white" gives nothing.
std::optional<DeclaredEnd> DeclaredEnd::FromStored(std::string_view text) {
  for (ChessPieceColor side : {ChessPieceColor::White, ChessPieceColor::Black}) {
    for (bool canMate : {true, false}) {
      if (Flag(side, canMate).Stored() == text) return Flag(side, canMate);
    }
    if (Resign(side).Stored() == text) return Resign(side);
  }
  if (text == "agreed") return Agreed();
  return std::nullopt;
}
