// Plays the engine against itself from twenty start positions and checks every
// move it makes with chess.js: each must be legal, give the same placement and
// side to move, and a claimed mate or stalemate must be one.
//
//   node check-selfplay.mjs <path of chess-selfplay> [depth]
//
// Exits non-zero naming the game and ply of the first disagreement.
import { spawn } from 'node:child_process';
import { availableParallelism } from 'node:os';
import { Chess } from 'chess.js';

// Twenty openings and middlegames, so that the deterministic book does not
// make the games alike.
const STARTS = [
  ['initial position', 'rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1'],
  ['after 1. d4', 'rnbqkbnr/pppppppp/8/8/3P4/8/PPP1PPPP/RNBQKBNR b KQkq d3 0 1'],
  ['Sicilian', 'rnbqkbnr/pp1ppppp/8/2p5/4P3/8/PPPP1PPP/RNBQKBNR w KQkq c6 0 2'],
  ['French', 'rnbqkbnr/pppp1ppp/4p3/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2'],
  ['Caro-Kann', 'rnbqkbnr/pp1ppppp/2p5/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2'],
  ['English', 'rnbqkbnr/pppppppp/8/8/2P5/8/PP1PPPPP/RNBQKBNR b KQkq c3 0 1'],
  ['Kings Gambit', 'rnbqkbnr/pppp1ppp/8/4p3/4PP2/8/PPPP2PP/RNBQKBNR b KQkq f3 0 2'],
  ['Italian', 'r1bqk1nr/pppp1ppp/2n5/2b1p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4'],
  ['Ruy Lopez', 'r1bqkbnr/pppp1ppp/2n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3'],
  ['Queens Gambit Declined', 'rnbqkb1r/ppp2ppp/4pn2/3p4/2PP4/2N5/PP2PPPP/R1BQKBNR w KQkq - 2 4'],
  ['Kings Indian', 'rnbq1rk1/ppp1ppbp/3p1np1/8/2PPP3/2N2N2/PP3PPP/R1BQKB1R w KQ - 0 6'],
  ['Scandinavian', 'rnb1kbnr/ppp1pppp/8/q7/8/2N5/PPPP1PPP/R1BQKBNR w KQkq - 2 4'],
  ['middlegame with castled kings', 'r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 8'],
  ['open middlegame', 'r2q1rk1/pp1b1ppp/2n1pn2/3p4/3P4/2PBPN2/P4PPP/R1BQ1RK1 w - - 0 11'],
  ['rook endgame', '8/5pk1/6p1/8/3R4/6P1/5PK1/3r4 w - - 0 40'],
  ['queen against rook', '8/8/4k3/8/3r4/8/2Q5/4K3 w - - 0 1'],
  ['pawn race', '8/5p2/8/1P6/8/8/6k1/K7 w - - 0 1'],
  ['promotion fight', '8/1P3k2/8/8/8/8/5p2/1K6 w - - 0 1'],
  ['minor pieces', '4k3/3n1p2/4p3/2b5/8/2N1P3/5PP1/4KB2 w - - 0 1'],
  ['en passant on the board', 'rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3'],
];

function runGame(program, depth, fen) {
  return new Promise((resolve, reject) => {
    const child = spawn(program, [String(depth), fen]);
    let out = '';
    let err = '';
    child.stdout.on('data', (d) => { out += d; });
    child.stderr.on('data', (d) => { err += d; });
    child.on('error', reject);
    child.on('close', (code) => (code === 0 ? resolve(out) : reject(new Error(`exit ${code}: ${err}`))));
  });
}

const placementAndSide = (fen) => fen.split(' ').slice(0, 2).join(' ');

function checkGame(name, fen, output) {
  const chess = new Chess(fen);
  const lines = output.trim().split('\n');
  let ply = 0;
  for (const line of lines) {
    const [kind, ...rest] = line.split(' ');
    if (kind === 'move') {
      ply += 1;
      const [coordinate, ...fenFields] = rest;
      const engineFen = fenFields.join(' ');
      let made;
      try {
        made = chess.move({ from: coordinate.slice(0, 2), to: coordinate.slice(2, 4), promotion: coordinate[4] });
      } catch {
        made = null;
      }
      if (!made) return `${name}, ply ${ply}: ${coordinate} is not legal in ${chess.fen()}`;
      if (placementAndSide(chess.fen()) !== placementAndSide(engineFen)) {
        return `${name}, ply ${ply}: after ${coordinate} the engine has ${engineFen}, chess.js ${chess.fen()}`;
      }
    } else if (kind === 'end') {
      const reason = rest[0];
      if (reason === 'checkmate' && !chess.isCheckmate()) return `${name}: a mate claimed in ${chess.fen()}`;
      if (reason === 'stalemate' && !chess.isStalemate()) return `${name}: a stalemate claimed in ${chess.fen()}`;
      if (reason === 'none') return `${name}: the game stopped without a reason in ${chess.fen()}`;
      return { ply, reason };
    }
  }
  return `${name}: the game has no end line`;
}

const [program, depthArgument] = process.argv.slice(2);
if (!program) {
  console.error('usage: node check-selfplay.mjs <path of chess-selfplay> [depth]');
  process.exit(2);
}
const depth = Number(depthArgument ?? 3);

// A few games at a time: each engine process has its own hash tables.
const results = [];
let next = 0;
async function worker() {
  while (next < STARTS.length) {
    const [name, fen] = STARTS[next++];
    results.push([name, checkGame(name, fen, await runGame(program, depth, fen))]);
  }
}
await Promise.all(Array.from({ length: Math.min(4, availableParallelism()) }, worker));
let failures = 0;
for (const [name, result] of results) {
  if (typeof result === 'string') {
    console.error(`FAIL ${result}`);
    failures += 1;
  } else {
    console.log(`ok   ${name}: ${result.ply} plies, ${result.reason}`);
  }
}
process.exit(failures === 0 ? 0 : 1);
