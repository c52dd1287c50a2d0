#include "UciSession.h"

#include <chrono>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <vector>

#include "Evaluation.h"
#include "FenValidation.h"
#include "LegalMoves.h"
#include "MoveArrays.h"
#include "Perft.h"

namespace {

const char* const kStartPosition = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Deeper counts would keep a client waiting for hours; the engine has no stop point.
constexpr int kMaxPerftDepth = 7;

std::vector<std::string> Words(const std::string& text) {
  std::istringstream stream(text);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

Board GeneratedBoard(const std::string& fen) {
  Board board(fen);
  PieceValidMoves::GenerateValidMoves(board);
  return board;
}

// A protocol FEN counts half-moves in its fifth field; the engine counts full moves.
std::string WithFullMoveCounter(const std::vector<std::string>& fields) {
  std::string fen;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (!fen.empty()) fen += ' ';
    if (i == 4) {
      const unsigned long halfMoves = std::stoul(fields[i]);  // digits only, checked before
      fen += std::to_string(std::min<unsigned long>(halfMoves / 2, 255));
    } else {
      fen += fields[i];
    }
  }
  return fen;
}

}  // namespace

UciSession::UciSession() : board_((PieceMoves::InitiateChessPieceMotion(), GeneratedBoard(kStartPosition))) {}

bool UciSession::HandleLine(const std::string& line, std::ostream& out) {
  const std::vector<std::string> words = Words(line);
  if (words.empty()) return true;
  const std::string& command = words[0];
  const std::size_t argumentsAt = line.find(command) + command.size();
  const std::string arguments = line.substr(argumentsAt);

  if (command == "uci") {
    out << "id name Pocket Chess\n"
        << "id author The Pocket Chess team\n"
        << "uciok\n";
  } else if (command == "isready") {
    out << "readyok\n";
  } else if (command == "ucinewgame") {
    board_ = GeneratedBoard(kStartPosition);
  } else if (command == "position") {
    SetPosition(arguments, out);
  } else if (command == "go") {
    Go(arguments, out);
  } else if (command == "d") {
    Display(out);
  } else if (command == "eval") {
    Board scored = board_.FastCopy();
    PieceValidMoves::GenerateValidMoves(scored);
    Evaluation::EvaluateBoardScore(scored);
    out << "Score: " << scored.Score << "\n";
  } else if (command == "quit") {
    return false;
  }
  out.flush();
  return true;
}

void UciSession::SetPosition(const std::string& arguments, std::ostream& out) {
  const std::vector<std::string> words = Words(arguments);
  if (words.empty()) return;

  std::size_t next = 0;
  std::string fen;
  if (words[0] == "startpos") {
    fen = kStartPosition;
    next = 1;
  } else if (words[0] == "fen") {
    std::vector<std::string> fields;
    for (next = 1; next < words.size() && words[next] != "moves"; ++next) fields.push_back(words[next]);
    std::string joined;
    for (const std::string& field : fields) joined += (joined.empty() ? "" : " ") + field;
    if (FenProblem(joined)) {
      out << "info string invalid fen\n";
      return;  // the previous position stays
    }
    fen = WithFullMoveCounter(fields);
  } else {
    return;
  }

  Board board = GeneratedBoard(fen);
  if (next < words.size() && words[next] == "moves") {
    for (++next; next < words.size(); ++next) {
      const auto move = ParseCoordinate(words[next]);
      std::optional<Board> after = move ? PlayLegalMove(board, *move) : std::nullopt;
      if (!after) {
        out << "info string illegal move " << words[next] << "\n";
        break;  // the moves after it are ignored
      }
      board = std::move(*after);
    }
  }
  board_ = std::move(board);
}

void UciSession::Go(const std::string& arguments, std::ostream& out) {
  const std::vector<std::string> words = Words(arguments);
  if (words.size() >= 2 && words[0] == "perft") {
    int depth = 0;
    try {
      depth = std::stoi(words[1]);
    } catch (const std::exception&) {
      return;
    }
    if (depth < 1) return;
    if (depth > kMaxPerftDepth) depth = kMaxPerftDepth;
    Board board = board_.FastCopy();
    PieceValidMoves::GenerateValidMoves(board);
    std::uint64_t total = 0;
    for (const auto& [move, count] : Perft::Divide(board, depth)) {
      out << ToCoordinate(move) << ": " << count << "\n";
      total += count;
    }
    out << "\nNodes searched: " << total << "\n";
  }
  // Searching comes with the engine's search.
}

void UciSession::Display(std::ostream& out) const {
  for (int row = 0; row < 8; ++row) {
    std::string text;
    for (int col = 0; col < 8; ++col) {
      const auto& piece = board_.Squares[col + row * 8].Piece;
      char letter = '.';
      if (piece) {
        letter = Piece::GetPieceTypeShort(piece->PieceType)[0];
        if (piece->PieceColor == ChessPieceColor::Black) letter = static_cast<char>(letter - 'A' + 'a');
      }
      text += letter;
      if (col < 7) text += ' ';
    }
    out << text << "\n";
  }
  out << "Fen: " << Board::Fen(false, board_) << "\n";
}
