// Soak games: the engine plays itself through the facade as the game uses it
// (chess-selfplay), from the twenty starts and then from random openings.
// Every move is checked with chess.js: legal, the same position, the same
// move in its short algebraic text with the right check or mate mark, and
// each claimed end holds. The resident memory outside the hash tables may not
// grow from the first game to the last of each process.
//
//   node check-selfplay.mjs <chess-selfplay> [--depth 3] [--games 20] [--processes 2]
//        [--seed 1] [--max-plies 300] [--memory-slack-kb 2048] [--pgn-dir DIR]
//
// With --pgn-dir every game text is also read by pgn-extract (see games.mjs).
// Exits non-zero naming the first faults.
import { mkdirSync } from 'node:fs';
import { availableParallelism } from 'node:os';
import { parseArgs } from 'node:util';
import { checkPgnFile, findProgram, memoryGrowth, playInOneProcess, soakGames } from './games.mjs';

const { values, positionals } = parseArgs({
  allowPositionals: true,
  options: {
    depth: { type: 'string', default: '3' },
    games: { type: 'string', default: '20' },
    processes: { type: 'string', default: String(Math.min(2, availableParallelism())) },
    seed: { type: 'string', default: '1' },
    'max-plies': { type: 'string', default: '300' },
    'memory-slack-kb': { type: 'string', default: '2048' },
    'pgn-dir': { type: 'string' },
  },
});
const [program] = positionals;
if (!program) {
  console.error('usage: node check-selfplay.mjs <chess-selfplay> [--depth N] [--games N] [--processes N] ...');
  process.exit(2);
}
const depth = Number(values.depth);
const processes = Math.max(1, Number(values.processes));
const slack = Number(values['memory-slack-kb']);
const pgnDir = values['pgn-dir'];
let pgnExtract = null;
if (pgnDir) {
  mkdirSync(pgnDir, { recursive: true });
  pgnExtract = findProgram('pgn-extract');
  if (!pgnExtract) {
    console.error('pgn-extract not found (apt-get install pgn-extract)');
    process.exit(2);
  }
}

const games = soakGames(Number(values.games), depth, Number(values['max-plies']), Number(values.seed));
// Each process plays every n-th game, so each sees openings of all kinds.
const shares = Array.from({ length: processes }, (_, p) => games.filter((_, i) => i % processes === p));
const started = Date.now();
const failures = [];
const onGame = (r) => {
  if (typeof r === 'string') {
    failures.push(r);
    console.error(`FAIL ${r}`);
  } else {
    console.log(`ok   ${r.game.name} ${r.game.title}${r.game.moves.length ? ` +${r.game.moves.length} random` : ''}: ${r.plies} plies, ${r.reason}`);
  }
};
const perProcess = await Promise.all(
  shares.filter((s) => s.length > 0).map((share) => playInOneProcess(program, share, { pgnDir, onGame })),
);
const seconds = ((Date.now() - started) / 1000).toFixed(1);

const played = perProcess.flat().filter((r) => typeof r !== 'string');
const plies = played.reduce((n, r) => n + r.plies, 0);
const exact = played.reduce((n, r) => n + r.exactTexts, 0);
const others = played.flatMap((r) => r.otherTexts);
const reasons = {};
for (const r of played) reasons[r.reason] = (reasons[r.reason] ?? 0) + 1;
console.log(`\n${played.length} games at depth ${depth} in ${processes} process(es), ${seconds} s: ${plies} moves checked`);
console.log(`  ends: ${Object.entries(reasons).map(([k, v]) => `${k} ${v}`).join(', ')}`);
console.log(`  move texts: ${exact} as chess.js writes them, ${others.length} naming a square more`);
for (const o of others.slice(0, 3)) console.log(`    e.g. ${o}`);

perProcess.forEach((results, p) => {
  const ok = results.filter((r) => typeof r !== 'string');
  if (ok.length === 0) return;
  const { first, last, other } = memoryGrowth(ok);
  console.log(
    `  memory, process ${p + 1} (${ok.length} games): after the first game ${first.resident} kB resident ` +
      `(${first.tables} kB hash tables), after the last ${last.resident} kB (${last.tables} kB); ` +
      `the rest grew by at most ${other} kB`,
  );
  if (other > slack) failures.push(`process ${p + 1}: memory outside the hash tables grew by ${other} kB (> ${slack} kB)`);
});

if (pgnExtract) {
  let clean = 0;
  let unfinished = 0;
  const tokens = {};
  for (const r of played) {
    const read = checkPgnFile(pgnExtract, r);
    if (typeof read === 'string') {
      failures.push(read);
      console.error(`FAIL ${read}`);
      continue;
    }
    if (r.finished) clean += 1;
    else unfinished += 1;
    tokens[read.token ?? 'none'] = (tokens[read.token ?? 'none'] ?? 0) + 1;
  }
  console.log(
    `  pgn-extract read ${clean + unfinished} game texts: ${clean} finished ones without an error or warning, ` +
      `${unfinished} unfinished ones with only "Missing result."; result tokens ` +
      `${Object.entries(tokens).map(([k, v]) => `${k} ${v}`).join(', ')}`,
  );
}

if (failures.length > 0) {
  console.error(`\n${failures.length} fault(s):`);
  for (const f of failures.slice(0, 20)) console.error(`  ${f}`);
  process.exit(1);
}
