// Perft divide counts from chess.js, every promotion counted, as `go perft`
// counts them.
//
// The public move list of chess.js writes the notation of every move, which
// makes it far too slow for perft, so the counting walks its internal
// generator the way its own perft() does. The version is pinned in
// package.json; the functions are checked on load so that an upgrade that
// renames them fails here, not with wrong counts.
import { Chess } from 'chess.js';

const INTERNALS = ['_moves', '_makeMove', '_undoMove', '_isKingAttacked'];

function openPosition(fen) {
  const chess = new Chess(fen);
  for (const name of INTERNALS) {
    if (typeof chess[name] !== 'function') {
      throw new Error(`chess.js has no ${name}(): the oracle was written for the version in package.json`);
    }
  }
  return chess;
}

// chess.js numbers squares 0x88 style: a8 = 0x00, h8 = 0x07, a1 = 0x70.
function squareName(square) {
  return 'abcdefgh'[square & 7] + String(8 - (square >> 4));
}

// The pseudo-legal moves, every under-promotion among them.
function pseudoLegalMoves(chess) {
  return chess._moves({ legal: false });
}

function count(chess, depth) {
  const mover = chess._turn;
  let nodes = 0;
  for (const move of pseudoLegalMoves(chess)) {
    chess._makeMove(move);
    if (!chess._isKingAttacked(mover)) nodes += depth > 1 ? count(chess, depth - 1) : 1;
    chess._undoMove();
  }
  return nodes;
}

// Map from coordinate move ("e2e4", "e7e8q") to the leaves below it.
export function perftDivide(fen, depth) {
  if (!Number.isInteger(depth) || depth < 1) throw new Error(`depth must be a positive integer, not ${depth}`);
  const chess = openPosition(fen);
  const mover = chess._turn;
  const divide = new Map();
  for (const move of pseudoLegalMoves(chess)) {
    chess._makeMove(move);
    if (!chess._isKingAttacked(mover)) {
      const text = squareName(move.from) + squareName(move.to) + (move.promotion ?? '');
      divide.set(text, depth > 1 ? count(chess, depth - 1) : 1);
    }
    chess._undoMove();
  }
  return divide;
}
