// The ladder's ratings measured: chess-uci at each level against Stockfish
// limited to a rating (UCI_LimitStrength, UCI_Elo; the anchors) and against
// other levels, every move checked with chess.js, then one maximum-likelihood
// fit of all levels' ratings with the anchors fixed, and a table of each
// level's games, score, rating and its 95 % interval. Each opening (random
// plies, seeded) is played with both colours; each game runs in fresh
// processes. Results are appended to a file as they come, so that a run that
// was cut off goes on where it stopped.
//
//   node ladder.mjs <chess-uci> [--games 40] [--parallel 6]
//        [--results FILE] [--stockfish PATH] [--movetime 100] [--fit-only]
//        [--only PAIRING,...] [--hold-levels]
//
// Players: "L12" (ladder level 12), "SF1350" (Stockfish at UCI_Elo 1350),
// "Easy" and "Hard" (the game's own two levels: one search 3 or 5 plies deep).
// --hold-levels holds the levels at the table's ratings in the fit, so that a
// few pairings (--only Easy-L19,...) rate a new player against the ladder.
//
// Exits 1 on an illegal move, a protocol error or a lost engine.
import { appendFileSync, existsSync, readFileSync } from 'node:fs';
import { parseArgs } from 'node:util';
import { Chess } from 'chess.js';
import { INITIAL, ProtocolError, UciEngine, adjudicate, findProgram, playCoordinate, random, randomOpening } from './games.mjs';
import { fitRatings } from './ladder-fit.mjs';

const { values, positionals } = parseArgs({
  allowPositionals: true,
  options: {
    games: { type: 'string', default: '40' },
    parallel: { type: 'string', default: '6' },
    results: { type: 'string', default: 'ladder-results.jsonl' },
    stockfish: { type: 'string' },
    movetime: { type: 'string', default: '100' },
    'max-plies': { type: 'string', default: '300' },
    'fit-only': { type: 'boolean', default: false },
    only: { type: 'string' },
    'hold-levels': { type: 'boolean', default: false },
  },
});
const [uciProgram] = positionals;
if (!uciProgram) {
  console.error('usage: node ladder.mjs <chess-uci> [--games N] [--parallel N] [--results FILE] [--fit-only]');
  process.exit(2);
}
const MOVE_TIMEOUT_MS = 120000;
const maxPlies = Number(values['max-plies']);
const movetime = Number(values.movetime);

// A UCI engine that answers a move of a game from the start position.
class GameEngine extends UciEngine {
  async move(moves) {
    this.send(moves.length > 0 ? `position startpos moves ${moves.join(' ')}` : 'position startpos');
    const started = Date.now();
    this.send(this.go ?? `go movetime ${movetime}`);
    const line = await this.waitFor('bestmove', MOVE_TIMEOUT_MS);
    return { move: line.split(/\s+/)[1], ms: Date.now() - started };
  }
}

// The game's own levels: one pass of the search at the depth, as the game plays them.
const gameDepths = { Easy: 3, Hard: 5 };

function startPlayer(id) {
  if (id in gameDepths) {
    const engine = new GameEngine(id, uciProgram);
    engine.go = `go depth ${gameDepths[id]}`;
    return { engine, ready: engine.start([['Depth', gameDepths[id]]]) };
  }
  if (id.startsWith('L')) {
    const engine = new GameEngine(id, uciProgram);
    return { engine, ready: engine.start([['Level', id.slice(1)]]) };
  }
  const engine = new GameEngine(id, stockfish);
  return {
    engine,
    ready: engine.start([['Threads', 1], ['Hash', 16], ['UCI_LimitStrength', 'true'], ['UCI_Elo', id.slice(2)]]),
  };
}

// One game; a's score (1, 0.5, 0) and the move times of each level.
async function playGame(a, b, aWhite, opening) {
  const pa = startPlayer(a);
  const pb = startPlayer(b);
  const players = aWhite ? { w: pa, b: pb } : { w: pb, b: pa };
  const times = { [a]: [], [b]: [] };
  try {
    await Promise.all([pa.ready, pb.ready]);
    const chess = new Chess();
    const moves = [];
    for (const m of opening) {
      playCoordinate(chess, m);
      moves.push(m);
    }
    let end = adjudicate(chess, moves.length, maxPlies);
    while (!end) {
      const player = players[chess.turn()];
      const { move, ms } = await player.engine.move(moves);
      if (!playCoordinate(chess, move)) {
        throw new ProtocolError(
          `${player.engine.name} plays ${move}, not a legal move in ${chess.fen()} after position startpos moves ` +
            `${moves.join(' ')}; it said last:\n    ${player.engine.recent.join('\n    ')}`,
        );
      }
      times[player.engine.name].push(ms);
      moves.push(move);
      end = adjudicate(chess, moves.length, maxPlies);
    }
    const whiteScore = end.result === '1-0' ? 1 : end.result === '0-1' ? 0 : 0.5;
    return { score: aWhite ? whiteScore : 1 - whiteScore, why: end.why, plies: moves.length, moves, times };
  } finally {
    pa.engine.quit();
    pb.engine.quit();
  }
}

// The table as it stands, read from its source: name, rating and the
// settings that make the level play as it does (results of other settings
// are left out of the fit).
function levelTable() {
  const source = readFileSync(new URL('../../engine/Opponent.cpp', import.meta.url), 'utf8');
  return [...source.matchAll(/^\s*\{(\d+),\s*"([^"]+)",\s*(\d+),([^}]*)\}/gm)].map(([, number, name, rating, rest]) => ({
    number: Number(number),
    name,
    rating: Number(rating),
    settings: rest.replace(/\s+/g, '').replace(/^,/, ''),
  }));
}

const levels = levelTable();
const stockfish = values.stockfish ?? findProgram('stockfish');
if (!stockfish && !values['fit-only']) {
  console.log('SKIPPED: stockfish is not installed (apt-get install stockfish)');
  process.exit(77);
}
// What decides a player's games: a level's settings, Stockfish's time a move.
const settingsOf = (id) =>
  id in gameDepths ? `depth ${gameDepths[id]}` : id.startsWith('L') ? levels[Number(id.slice(1)) - 1]?.settings : `movetime ${movetime}`;
const count = levels.length;
const gamesEach = Number(values.games);
const anchorFloor = 1350;
// Stockfish at the rating nearest the level's (in steps of 50, from 1350),
// for every level near enough to the floor to score against it.
const anchorFor = (rating) => Math.max(anchorFloor, Math.round(rating / 50) * 50);
const anchored = levels.filter((l) => l.rating >= anchorFloor - 200);
// Games between levels that search at most four plies take seconds: they
// play twice as many, which narrows the chain below the anchors.
const depthOf = (n) => {
  const [depth, , , , deeperBelow] = levels[n - 1].settings.split(',').map(Number);
  return depth + (deeperBelow > 0 ? 1 : 0);
};
const gamesFor = (a, b) => (Math.max(depthOf(a), depthOf(b)) <= 4 ? 2 * gamesEach : gamesEach);

function plan() {
  const pairings = [];
  for (const level of anchored) pairings.push({ a: `L${level.number}`, b: `SF${anchorFor(level.rating)}`, games: gamesEach });
  // The chain down: every level up to the first anchored at the floor against its neighbour above.
  const lowest = levels.find((l) => l.rating >= anchorFloor)?.number ?? count - 1;
  for (let n = 1; n <= lowest; n += 1) pairings.push({ a: `L${n + 1}`, b: `L${n}`, games: gamesFor(n + 1, n) });
  // The measured step: every level against the level three below.
  for (let n = 4; n <= count; n += 1) pairings.push({ a: `L${n}`, b: `L${n - 3}`, games: gamesFor(n, n - 3) });
  return pairings;
}

const pairings = values.only
  ? values.only.split(',').map((p) => { const [a, b] = p.split('-'); return { a, b, games: gamesEach }; })
  : plan();

// The results played with the players' present settings.
function readResults() {
  if (!existsSync(values.results)) return [];
  return readFileSync(values.results, 'utf8')
    .split('\n')
    .filter(Boolean)
    .map((l) => JSON.parse(l))
    .filter((r) => r.settings?.[0] === settingsOf(r.a) && r.settings?.[1] === settingsOf(r.b));
}

if (!values['fit-only']) {
  const done = new Set(readResults().map((r) => `${r.a}-${r.b}-${r.game}`));
  const jobs = [];
  for (const pairing of pairings) {
    // The same openings for every pairing, from the one seed.
    const next = random(1);
    const openings = Array.from({ length: Math.ceil(pairing.games / 2) }, () => randomOpening(INITIAL, 4, next));
    for (let g = 0; g < pairing.games; g += 1) {
      if (done.has(`${pairing.a}-${pairing.b}-${g}`)) continue;
      jobs.push({ ...pairing, game: g, opening: openings[Math.floor(g / 2)], aWhite: g % 2 === 0 });
    }
  }
  // The longest games first, so that the short ones fill the end of the run.
  const cost = (id) => gameDepths[id] ?? (id.startsWith('L') ? depthOf(Number(id.slice(1))) : 4);
  jobs.sort((x, y) => Math.max(cost(y.a), cost(y.b)) - Math.max(cost(x.a), cost(x.b)));
  console.log(`${jobs.length} games to play in ${pairings.length} pairings, ${values.parallel} at a time`);
  // A failed game is reported and the others go on: a long run is not lost to one game.
  const failures = [];
  let finished = 0;
  const started = Date.now();
  const worker = async () => {
    while (jobs.length > 0) {
      const job = jobs.shift();
      try {
        const game = await playGame(job.a, job.b, job.aWhite, job.opening);
        appendFileSync(
          values.results,
          `${JSON.stringify({ a: job.a, b: job.b, settings: [settingsOf(job.a), settingsOf(job.b)], game: job.game, aWhite: job.aWhite, score: game.score, why: game.why, plies: game.plies, times: game.times, moves: game.moves.join(' ') })}\n`,
        );
        finished += 1;
        if (finished % 20 === 0) console.log(`${finished} games in ${((Date.now() - started) / 1000).toFixed(0)} s`);
      } catch (error) {
        failures.push(`${job.a} against ${job.b}, game ${job.game + 1}: ${error instanceof ProtocolError ? error.message : error?.stack ?? error}`);
        console.error(`FAIL ${failures.at(-1)}`);
      }
    }
  };
  await Promise.all(Array.from({ length: Number(values.parallel) }, worker));
  if (failures.length > 0) {
    console.error(`${failures.length} games failed:\n  ${failures.join('\n  ')}`);
    process.exitCode = 1;
  }
}

// The table.
const results = readResults();
const fixed = {};
for (const r of results) for (const id of [r.a, r.b]) if (id.startsWith('SF')) fixed[id] = Number(id.slice(2));
if (values['hold-levels']) for (const level of levels) fixed[`L${level.number}`] = level.rating;
const fit = fitRatings(results, fixed);
const pct = (s, n) => (n === 0 ? '-' : `${((100 * s) / n).toFixed(1)} %`);
console.log('\nlevel  name       games  score    Elo    95 % interval   (table)');
const rows = [...levels.map((level) => ({ ...level, id: `L${level.number}` }))];
for (const id of Object.keys(gameDepths)) if (fit.players[id]) rows.push({ number: '-', name: id, rating: '-', id });
for (const level of rows) {
  const f = fit.players[level.id];
  if (!f) {
    console.log(`${String(level.number).padStart(5)}  ${level.name.padEnd(9)}      0  -        -      -               (${level.rating})`);
    continue;
  }
  const interval = Number.isFinite(f.se) ? `${Math.round(f.rating - 1.96 * f.se)} .. ${Math.round(f.rating + 1.96 * f.se)}` : 'no anchor';
  console.log(
    `${String(level.number).padStart(5)}  ${level.name.padEnd(9)} ${String(f.games).padStart(6)}  ${pct(f.score, f.games).padEnd(8)} ${(Number.isFinite(f.rating) ? String(Math.round(f.rating)) : '-').padStart(5)}  ${interval.padEnd(15)} (${level.rating})`,
  );
}
console.log('\npairing        games  score of the first');
const byPairing = new Map();
for (const r of results) {
  const key = `${r.a} - ${r.b}`;
  const p = byPairing.get(key) ?? { games: 0, score: 0 };
  p.games += 1;
  p.score += r.score;
  byPairing.set(key, p);
}
for (const [key, p] of byPairing) console.log(`${key.padEnd(14)} ${String(p.games).padStart(5)}  ${pct(p.score, p.games)}`);

console.log('\neach level against the level three below');
let failed = 0;
for (let n = 4; n <= count; n += 1) {
  const p = byPairing.get(`L${n} - L${n - 3}`);
  if (!p) continue;
  const ok = p.score / p.games >= 0.55 && p.games >= 40;
  if (!ok) failed += 1;
  console.log(`L${n} - L${n - 3}`.padEnd(14) + ` ${String(p.games).padStart(5)}  ${pct(p.score, p.games).padEnd(8)} ${ok ? 'ok' : 'BELOW 55 % (or fewer than 40 games)'}`);
}
console.log(failed === 0 ? 'every level scores at least 55 % against the level three below' : `${failed} levels below 55 %`);

const times = {};
for (const r of results) for (const [id, list] of Object.entries(r.times ?? {})) if (id.startsWith('L')) (times[id] ??= []).push(...list);
console.log('\nlevel  moves  median ms  max ms   (through UCI, process and protocol included)');
for (const level of levels) {
  const list = (times[`L${level.number}`] ?? []).sort((x, y) => x - y);
  if (list.length === 0) continue;
  console.log(`${String(level.number).padStart(5)}  ${String(list.length).padStart(5)}  ${String(list[Math.floor(list.length / 2)]).padStart(9)}  ${String(list[list.length - 1]).padStart(6)}`);
}
