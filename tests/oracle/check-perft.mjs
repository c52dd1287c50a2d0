// Checks the engine's perft divide counts against chess.js on positions chosen
// for the rules move generators get wrong: castling, en passant, pins,
// promotions, checks and discovered checks.
//
//   node check-perft.mjs <path of chess-uci>
//
// Exits non-zero naming each position and move whose count differs.
import { spawnSync } from 'node:child_process';
import { existsSync } from 'node:fs';

// Depths keep each position to a few hundred thousand leaves: chess.js is slow.
const POSITIONS = [
  { name: 'start position', depth: 4,
    fen: 'rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1' },
  { name: 'castling both wings, pins, en passant after double steps', depth: 3,
    fen: 'r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1' },
  { name: 'promotion captures of both colours, Black keeps only its castling', depth: 4,
    fen: 'r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1' },
  { name: 'the same with colours swapped', depth: 4,
    fen: 'r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1' },
  { name: 'promotion by capture and discovered checks', depth: 3,
    fen: 'rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8' },
  { name: 'promotions of both colours, with and without capture', depth: 4,
    fen: 'n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1' },
  { name: 'en passant that would expose the king along the rank', depth: 4,
    fen: '8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1' },
  { name: 'White en passant illegal: the king stands on the rank', depth: 5,
    fen: '8/8/8/K2pP2r/8/8/8/7k w - d6 0 1' },
  { name: 'Black en passant illegal: the king stands on the rank', depth: 5,
    fen: '7K/8/8/8/R2Pp2k/8/8/8 b - d3 0 1' },
  { name: 'en passant that takes the checking pawn', depth: 5,
    fen: '8/8/8/2k5/3Pp3/8/8/4K3 b - d3 0 1' },
  { name: 'en passant that gives discovered check', depth: 5,
    fen: '8/8/1k6/2b5/2pP4/8/5K2/8 b - d3 0 1' },
  { name: 'castling rights partly lost, rooks under fire', depth: 3,
    fen: 'r3k2r/1b4bq/8/8/8/8/7B/R3K2R w Kq - 0 1' },
  { name: 'castling rights partly lost, Black to move', depth: 3,
    fen: 'r3k2r/8/3Q4/8/8/5q2/8/R3K2R b Qk - 0 1' },
  { name: 'pieces pinned on a file and a diagonal', depth: 4,
    fen: '4k3/4r3/8/b7/8/8/3PR3/2N1K3 w - - 0 1' },
  { name: 'castling that gives check, both wings', depth: 4,
    fen: '3k4/8/8/8/8/8/8/R3K2R w KQ - 0 1' },
  { name: 'a knight move that uncovers check', depth: 4,
    fen: '8/8/1P2K3/8/2n5/1q6/8/5k2 b - - 0 1' },
  { name: 'promotion that gets out of check', depth: 5,
    fen: '2K2r2/4P3/8/8/8/8/8/3k4 w - - 0 1' },
];

function engineDivide(uci, fen, depth) {
  const input = `position fen ${fen}\ngo perft ${depth}\nquit\n`;
  const run = spawnSync(uci, [], { input, encoding: 'utf8', timeout: 120_000 });
  if (run.error) throw new Error(`could not run ${uci}: ${run.error.message}`);
  if (run.status !== 0) throw new Error(`${uci} exited with ${run.status ?? run.signal}: ${run.stderr}`);
  const lines = run.stdout.split('\n').map((line) => line.trim());
  if (lines.includes('info string invalid fen')) throw new Error('the engine refused the FEN (info string invalid fen)');

  const divide = new Map();
  let total;
  for (const line of lines) {
    let match;
    if ((match = /^([a-h][1-8][a-h][1-8][qrbn]?): (\d+)$/.exec(line))) {
      if (divide.has(match[1])) throw new Error(`the engine listed ${match[1]} twice`);
      divide.set(match[1], Number(match[2]));
    } else if ((match = /^Nodes searched: (\d+)$/.exec(line))) {
      total = Number(match[1]);
    }
  }
  if (total === undefined) throw new Error(`no "Nodes searched" line in the engine's answer:\n${run.stdout}`);
  return { divide, total };
}

function sum(divide) {
  let total = 0;
  for (const count of divide.values()) total += count;
  return total;
}

// The lines that tell what differs; empty when nothing does.
function differences(engine, oracle) {
  const found = [];
  const moves = [...new Set([...oracle.keys(), ...engine.divide.keys()])].sort();
  for (const move of moves) {
    const ours = engine.divide.get(move);
    const theirs = oracle.get(move);
    if (ours === theirs) continue;
    if (ours === undefined) found.push(`  ${move}: missing from the engine (oracle ${theirs})`);
    else if (theirs === undefined) found.push(`  ${move}: not legal by the oracle (engine ${ours})`);
    else found.push(`  ${move}: engine ${ours}, oracle ${theirs}`);
  }
  const oracleTotal = sum(oracle);
  if (engine.total !== oracleTotal) found.push(`  total: engine ${engine.total}, oracle ${oracleTotal}`);
  if (engine.total !== sum(engine.divide)) {
    found.push(`  the engine's total ${engine.total} is not the sum of its lines, ${sum(engine.divide)}`);
  }
  return found;
}

async function main() {
  const uci = process.argv[2];
  if (!uci || !existsSync(uci)) {
    console.error('usage: node check-perft.mjs <path of chess-uci>');
    return 2;
  }
  let perftDivide;
  try {
    ({ perftDivide } = await import('./perft-oracle.mjs'));
  } catch (error) {
    if (error.code !== 'ERR_MODULE_NOT_FOUND' || !error.message.includes('chess.js')) throw error;
    console.error('chess.js is not installed: run `npm ci` in tests/oracle');
    return 1;
  }

  let failures = 0;
  for (const { name, fen, depth } of POSITIONS) {
    const label = `${name} (${fen}), depth ${depth}`;
    let found;
    try {
      found = differences(engineDivide(uci, fen, depth), perftDivide(fen, depth));
    } catch (error) {
      found = [`  ${error.message}`];
    }
    if (found.length === 0) {
      console.log(`ok   ${label}`);
    } else {
      ++failures;
      console.log(`FAIL ${label}\n${found.join('\n')}`);
    }
  }
  console.log(failures === 0 ? `all ${POSITIONS.length} positions agree`
    : `${failures} of ${POSITIONS.length} positions differ`);
  return failures === 0 ? 0 : 1;
}

process.exitCode = await main();
