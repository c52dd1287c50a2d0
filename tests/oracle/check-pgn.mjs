// The engine's game texts read by a real PGN parser: pgn-extract replays each
// one and must report nothing (an unfinished game: only its missing result)
// and end in the engine's position. The games, played through the facade by
// chess-selfplay and checked move by move with chess.js:
//   - scripted games with castling both ways for both sides, en passant for
//     both sides, promotion to each piece, check and mate marks and the three
//     result tokens;
//   - a 1,000-ply game;
//   - games of the engine against itself from random openings after the
//     initial position, finished and unfinished;
//   - the scripted games, the long one and four of the engine's again,
//     continued after a restart every five plies (Continue's replay).
//
//   node check-pgn.mjs <chess-selfplay> [games from the start, default 12]
//
// Exits 77 (skipped) when pgn-extract is not installed.
import { mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Chess } from 'chess.js';
import { INITIAL, checkPgnFile, findProgram, playInOneProcess, random, randomOpening } from './games.mjs';

const [program, countArgument] = process.argv.slice(2);
if (!program) {
  console.error('usage: node check-pgn.mjs <chess-selfplay> [games from the start]');
  process.exit(2);
}
const pgnExtract = findProgram('pgn-extract');
if (!pgnExtract) {
  console.log('SKIPPED: pgn-extract is not installed (apt-get install pgn-extract; tools/install-deps.sh test does)');
  process.exit(77);
}

// Short algebraic games, turned into coordinates with chess.js, each with the
// result token its game text must end in (null: unfinished, none) and texts
// it must hold.
const SCRIPTED = [
  {
    name: 'mate-by-white',
    sans: 'e4 e5 Nf3 d6 Bc4 Bg4 Nc3 g6 Nxe5 Bxd1 Bxf7+ Ke7 Nd5#',
    token: '1-0',
    texts: ['Bxf7+', 'Nd5#'],
  },
  { name: 'mate-by-black', sans: 'f3 e5 g4 Qh4#', token: '0-1', texts: ['Qh4#'] },
  {
    name: 'stalemate',
    sans: 'e3 a5 Qh5 Ra6 Qxa5 h5 h4 Rah6 Qxc7 f6 Qxd7+ Kf7 Qxb7 Qd3 Qxb8 Qh7 Qxc8 Kg6 Qe6',
    token: '1/2-1/2',
    texts: ['Rah6', 'Qxd7+'],
  },
  {
    name: 'castles-en-passant-repetition',
    sans: 'e4 a5 e5 a4 Nf3 d5 exd6 Qxd6 b4 axb3 Bc4 Nc6 O-O Be6 d3 O-O-O Ng5 Nf6 Nf3 Ng8 Ng5 Nf6 Nf3 Ng8',
    token: '1/2-1/2',
    texts: ['exd6', 'axb3', '7. O-O ', 'O-O-O'],
  },
  {
    name: 'long-castles-unfinished',
    sans: 'd4 d5 Nc3 Nf6 Bf4 e6 Qd2 Be7 O-O-O O-O Kb1 c5',
    token: null,
    texts: ['5. O-O-O O-O '],
  },
  {
    name: 'promotions',
    fen: 'r3n3/1PPP1P2/8/7k/8/8/8/4K3 w - - 0 1',
    sans: 'bxa8=N Kg5 c8=B Kf4 dxe8=R Kf3 f8=Q+ Kg2 Qf1+ Kg3 Re3+ Kh4 Rh3+ Kg5 Qf5#',
    token: '1-0',
    texts: ['[FEN "r3n3/1PPP1P2/8/7k/8/8/8/4K3 w - - 0 1"]', 'bxa8=N', 'c8=B', 'dxe8=R', 'f8=Q+', 'Qf5#'],
  },
];

function coordinates(fen, sans) {
  const chess = new Chess(fen);
  return sans.split(' ').map((san) => {
    const m = chess.move(san);
    return m.from + m.to + (m.promotion ?? '');
  });
}

// 1,000 plies of random moves that capture nothing and end nothing, so the
// game goes on to the end.
function longGame(plies, next) {
  const chess = new Chess();
  const moves = [];
  while (moves.length < plies) {
    const quiet = chess.moves({ verbose: true }).filter((m) => !m.captured);
    let made = null;
    for (let tries = 0; tries < 20 && !made; tries += 1) {
      const move = quiet[Math.floor(next() * quiet.length)];
      chess.move(move);
      if (chess.isCheckmate() || chess.isStalemate()) chess.undo();
      else made = move;
    }
    if (!made) throw new Error(`no quiet move goes on from ${chess.fen()}`);
    moves.push(made.from + made.to + (made.promotion ?? ''));
  }
  return moves;
}

const next = random(7);
const games = SCRIPTED.map((s) => ({
  name: s.name,
  depth: 0,
  maxPlies: 0,
  fen: s.fen ?? INITIAL,
  moves: coordinates(s.fen ?? INITIAL, s.sans),
}));
games.push({ name: 'thousand-plies', depth: 0, maxPlies: 0, fen: INITIAL, moves: longGame(1000, next) });
const count = Number(countArgument ?? 12);
for (let i = 0; i < count; i += 1) {
  const moves = randomOpening(INITIAL, 2 + Math.floor(next() * 7), next);
  // One in four stops after forty plies: an unfinished game.
  games.push({ name: `start-${i + 1}`, depth: 3, maxPlies: i % 4 === 3 ? 40 : 300, fen: INITIAL, moves });
}

// Every game checked again as continued after the program was closed every
// five plies (the engine replaced by one replaying the stored start and moves,
// as Continue does); the scripted games' texts must not change by it.
const RESTART_EVERY = 5;
const continued = games.slice(0, SCRIPTED.length + 1).concat(games.slice(SCRIPTED.length + 1, SCRIPTED.length + 5));

const folder = mkdtempSync(join(tmpdir(), 'pocket-pgn-'));
const failures = [];

function checkResults(results, label) {
  let clean = 0;
  let unfinished = 0;
  const texts = [];
  for (const [i, r] of results.entries()) {
    if (typeof r === 'string') {
      failures.push(`${label}: ${r}`);
      texts.push(null);
      continue;
    }
    const read = checkPgnFile(pgnExtract, r);
    const text = readFileSync(r.pgn.file, 'utf8');
    texts.push(text);
    if (typeof read === 'string') {
      failures.push(`${label}: ${read}`);
      continue;
    }
    if (r.finished) clean += 1;
    else unfinished += 1;
    const scripted = SCRIPTED[i];
    if (scripted) {
      if (read.token !== scripted.token) failures.push(`${label} ${r.game.name}: result token ${read.token}, not ${scripted.token}`);
      for (const t of scripted.texts) if (!text.includes(t)) failures.push(`${label} ${r.game.name}: the text has no "${t}"`);
    }
    if (r.game.name === 'thousand-plies') {
      const numbers = text.match(/(?:^|\s)(\d+)\. /g) ?? [];
      if (r.plies !== 1000 || numbers.length !== 500 || !/ 500\. \S+ \S+ ( 1\/2-1\/2)?$/.test(text)) {
        failures.push(`${label} thousand-plies: ${r.plies} plies and ${numbers.length} move numbers in the text`);
      }
      console.log(`${label}: 1,000-ply game: ${text.length} bytes of game text made in ${r.pgn.micros} µs`);
    }
    if (!r.finished && read.token) failures.push(`${label} ${r.game.name}: an unfinished game with the result ${read.token}`);
    console.log(`ok   ${label} ${r.game.name}: ${r.plies} plies, ${r.reason}, ${read.token ?? 'no result token'}`);
  }
  console.log(
    `${label}: pgn-extract read ${clean + unfinished} game texts: ${clean} finished without an error or warning, ` +
      `${unfinished} unfinished with only "Missing result."`,
  );
  return texts;
}

try {
  const whole = checkResults(await playInOneProcess(program, games, { pgnDir: folder }), 'played');
  const restartFolder = join(folder, 'continued');
  mkdirSync(restartFolder);
  const again = checkResults(
    await playInOneProcess(program, continued, { pgnDir: restartFolder, restartEvery: RESTART_EVERY }),
    `continued every ${RESTART_EVERY} plies`,
  );
  for (let i = 0; i <= SCRIPTED.length; i += 1) {
    if (whole[i] !== null && again[i] !== null && whole[i] !== again[i]) {
      failures.push(`${games[i].name}: the continued game's text differs from the game played through`);
    }
  }
} finally {
  rmSync(folder, { recursive: true, force: true });
}
if (failures.length > 0) {
  for (const f of failures) console.error(`FAIL ${f}`);
  process.exit(1);
}
