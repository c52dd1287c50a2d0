// A match under a real clock between chess-uci and another UCI engine (by
// default Stockfish limited with UCI_LimitStrength and UCI_Elo). The script
// keeps both clocks (each move's wall time from `go` to `bestmove`), checks
// every move with chess.js, adjudicates the end and scores a loss on time.
// Each opening (one of the named starts, then random plies, seeded) is played
// with both colours. Prints the score, the Elo difference with its 95 %
// interval, how the games ended and chess-uci's depths.
//
//   node clock-match.mjs <chess-uci> [--games 40] [--parallel 4] [--base 10000]
//        [--inc 100] [--opponent /usr/games/stockfish] [--elo 2200]
//        [--option NAME=VALUE ...] [--seed 1] [--results FILE]
//
// Exits 1 on an illegal move, a protocol error, a lost engine or a loss on
// time by chess-uci.
import { appendFileSync } from 'node:fs';
import { parseArgs } from 'node:util';
import { Chess } from 'chess.js';
import { ProtocolError, STARTS, UciEngine, adjudicate, playCoordinate, random, randomOpening } from './games.mjs';

const { values, positionals } = parseArgs({
  allowPositionals: true,
  options: {
    games: { type: 'string', default: '40' },
    parallel: { type: 'string', default: '4' },
    base: { type: 'string', default: '10000' },
    inc: { type: 'string', default: '100' },
    opponent: { type: 'string', default: '/usr/games/stockfish' },
    elo: { type: 'string' },
    option: { type: 'string', multiple: true, default: [] },
    'opponent-option': { type: 'string', multiple: true, default: [] },
    seed: { type: 'string', default: '1' },
    'max-plies': { type: 'string', default: '400' },
    results: { type: 'string' },
  },
});
const [uciProgram] = positionals;
if (!uciProgram) {
  console.error('usage: node clock-match.mjs <chess-uci> [--games N] [--base MS] [--inc MS] [--elo N]');
  process.exit(2);
}
const games = Number(values.games);
const base = Number(values.base);
const inc = Number(values.inc);
const OPENINGS = STARTS.slice(0, 12);

const parseOptions = (list) => list.map((o) => [o.slice(0, o.indexOf('=')), o.slice(o.indexOf('=') + 1)]);
const ourOptions = parseOptions(values.option);
const theirOptions = parseOptions(values['opponent-option']);
if (values.elo) theirOptions.push(['UCI_LimitStrength', 'true'], ['UCI_Elo', values.elo]);

async function playGame(index) {
  const next = random(Number(values.seed) * 1000 + Math.floor(index / 2));
  const [openingName, startFen] = OPENINGS[Math.floor(index / 2) % OPENINGS.length];
  const opening = randomOpening(startFen, 2 + Math.floor(next() * 3), next);
  const weAreWhite = index % 2 === 0;
  const ours = new UciEngine('chess-uci', uciProgram);
  const theirs = new UciEngine('opponent', values.opponent);
  const depths = [];
  try {
    await ours.start(ourOptions);
    await theirs.start(theirOptions);
    const chess = new Chess(startFen);
    const moves = [...opening];
    for (const m of opening) playCoordinate(chess, m);
    const clock = { w: base, b: base };
    for (let plies = 0; ; ++plies) {
      const end = adjudicate(chess, plies, Number(values['max-plies']));
      if (end) return { ...end, opening: openingName, weAreWhite, depths };
      const side = chess.turn();
      const engine = (side === 'w') === weAreWhite ? ours : theirs;
      engine.send(`position fen ${startFen} moves ${moves.join(' ')}`);
      engine.lastInfo = '';
      const started = performance.now();
      engine.send(`go wtime ${Math.max(1, Math.round(clock.w))} btime ${Math.max(1, Math.round(clock.b))} winc ${inc} binc ${inc}`);
      const answer = await engine.waitFor('bestmove', clock[side] + 10000);
      const spent = performance.now() - started;
      clock[side] -= spent;
      if (clock[side] < 0) {
        const result = side === 'w' ? '0-1' : '1-0';
        return { result, why: `${engine.name} lost on time`, timeLoss: engine === ours, opening: openingName, weAreWhite, depths };
      }
      clock[side] += inc;
      const move = answer.split(/\s+/)[1];
      if (!playCoordinate(chess, move)) throw new ProtocolError(`${engine.name} played ${move} in ${chess.fen()}`);
      moves.push(move);
      if (engine === ours) {
        const depth = / depth (\d+)/.exec(engine.lastInfo);
        depths.push(depth ? Number(depth[1]) : 0);
      }
    }
  } finally {
    ours.quit();
    theirs.quit();
  }
}

const results = [];
let nextGame = 0;
let failed = null;
async function worker() {
  while (nextGame < games && !failed) {
    const index = nextGame++;
    try {
      const r = await playGame(index);
      const ourScore = r.result === '1/2-1/2' ? 0.5 : (r.result === '1-0') === r.weAreWhite ? 1 : 0;
      results.push({ index, ...r, ourScore });
      if (values.results) appendFileSync(values.results, `${JSON.stringify({ index, ...r, ourScore })}\n`);
      process.stderr.write(`game ${index + 1}: ${r.result} (${r.why}), chess-uci ${r.weAreWhite ? 'white' : 'black'}, ${r.opening}\n`);
    } catch (e) {
      failed = e;
    }
  }
}
await Promise.all(Array.from({ length: Number(values.parallel) }, worker));
if (failed) {
  console.error(`FAILED: ${failed.message}`);
  process.exit(1);
}

const n = results.length;
const score = results.reduce((s, r) => s + r.ourScore, 0);
const mean = score / n;
const variance = results.reduce((s, r) => s + (r.ourScore - mean) ** 2, 0) / Math.max(1, n - 1);
const elo = (p) => -400 * Math.log10(1 / Math.min(Math.max(p, 1e-3), 1 - 1e-3) - 1);
const margin = 1.96 * Math.sqrt(variance / n);
const wins = results.filter((r) => r.ourScore === 1).length, losses = results.filter((r) => r.ourScore === 0).length;
const ends = {};
for (const r of results) ends[r.why] = (ends[r.why] ?? 0) + 1;
const depths = results.flatMap((r) => r.depths).sort((a, b) => a - b);
const timeLosses = results.filter((r) => r.timeLoss).length;
console.log(`games ${n}  +${wins} =${n - wins - losses} -${losses}  score ${score}/${n} = ${(100 * mean).toFixed(1)} %`);
console.log(`Elo difference ${elo(mean).toFixed(0)}  (95 %: ${elo(mean - margin).toFixed(0)} .. ${elo(mean + margin).toFixed(0)})` +
  (values.elo ? `  => about ${(Number(values.elo) + elo(mean)).toFixed(0)} on the opponent's UCI_Elo scale` : ''));
console.log(`ends: ${Object.entries(ends).map(([k, v]) => `${k} ${v}`).join(', ')}`);
if (depths.length) console.log(`chess-uci depth per move: median ${depths[Math.floor(depths.length / 2)]}, min ${depths[0]}, max ${depths[depths.length - 1]}`);
console.log(`chess-uci losses on time: ${timeLosses}`);
process.exit(timeLosses > 0 ? 1 : 0);
