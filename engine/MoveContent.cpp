/*
 * Reads coordinate move text into a move record and supplies the letter and file conversions the
 * notation code shares. The constructor looks for a promotion mark first, then walks the
 * characters once, skipping text in braces, and pairs file letters with rank digits. The result is
 * not compared with any board.
 */
#include "MoveContent.h"
#include "PieceLetters.h"

#include <stdexcept>

MoveContent::MoveContent(const std::string& move) {
  if (move.find("=Q") != std::string::npos)
    PawnPromotedTo = ChessPieceType::Queen;
  else if (move.find("=N") != std::string::npos)
    PawnPromotedTo = ChessPieceType::Knight;
  else if (move.find("=R") != std::string::npos)
    PawnPromotedTo = ChessPieceType::Rook;
  else if (move.find("=B") != std::string::npos)
    PawnPromotedTo = ChessPieceType::Bishop;

  bool inComment = false;
  bool typeRead = false;
  bool sourceRead = false;
  // The file index waiting for its rank digit; -1 means none is waiting.
  int pendingColumn = -1;
  for (char c : move) {
    if (inComment) {
      if (c == '}') inComment = false;
      continue;
    }
    if (c == '{') {
      inComment = true;
      continue;
    }
    if (c == '}') continue;

    // Only the first character outside braces can name a piece. In "Ng1f3" the N is used up here,
    // while the e of "e2e4" makes it a pawn move and goes on to be read as a file.
    if (!typeRead) {
      typeRead = true;
      const ChessPieceType type = GetPieceType(c);
      if (type != ChessPieceType::None) {
        MovingPiecePrimary.PieceType = type;
        continue;
      }
      MovingPiecePrimary.PieceType = ChessPieceType::Pawn;  // and the character is read below
    }

    if (pendingColumn < 0) {
      // Anything but a to h returns -1 and is passed over, which is how 'x', '-' and the "=Q"
      // ending are skipped.
      pendingColumn = GetIntFromColumn(c);
      continue;
    }
    if (c < '0' || c > '9') throw std::invalid_argument("a file letter without a rank digit in move text: " + move);
    // Row 0 is rank 8: for "g1" this is 6 + (8 - 1) * 8 = 62.
    const auto square = static_cast<std::uint8_t>(pendingColumn + (8 - (c - '0')) * 8);
    if (!sourceRead) {
      MovingPiecePrimary.SrcPosition = square;
      sourceRead = true;
    } else {
      MovingPiecePrimary.DstPosition = square;
    }
    pendingColumn = -1;
  }
}

std::string MoveContent::GetPgnMove(ChessPieceType type) {
  // A pawn's move names no piece.
  if (type == ChessPieceType::Pawn || type == ChessPieceType::None) return "";
  return std::string(1, PieceLetter(type));
}

std::string MoveContent::GetColumnFromInt(int column) {
  if (column < 0 || column > 7) return "Unknown";
  return std::string(1, static_cast<char>('a' + column));
}

int MoveContent::GetIntFromColumn(char column) {
  if (column < 'a' || column > 'h') return -1;
  return column - 'a';
}

ChessPieceType MoveContent::GetPieceType(char c) {
  // Upper case only, and no pawn: the letters that open a piece's move.
  const auto type = IsLowerCase(c) ? std::nullopt : PieceTypeFromLetter(c);
  return type && *type != ChessPieceType::Pawn ? *type : ChessPieceType::None;
}
