// The web build in a real browser: the autopilot plays in headless Chromium, the page's
// report must show a level won and no error, and after a reload the saved coins are back.
//
//   node tests/web/web_test.mjs BUILD_DIR OUT_DIR
//
// Serves BUILD_DIR on a loopback port of its own; writes battle.png and the reports to OUT_DIR.
import { createServer } from 'node:http';
import { readFile, mkdir, writeFile } from 'node:fs/promises';
import { existsSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(path.join(process.env.SPLITSTONE_WEB_MODULES || process.cwd(), 'x.js'));
const { chromium } = require('playwright-core');

const [buildDir, outDir] = process.argv.slice(2);
if (!buildDir || !outDir) {
  console.error('usage: web_test.mjs BUILD_DIR OUT_DIR');
  process.exit(2);
}
const FRAMES = Number(process.env.SPLITSTONE_WEB_FRAMES || 3000);
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };

function serve(root) {
  const server = createServer(async (req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '');
    const file = path.join(root, name);
    if (!file.startsWith(root) || !existsSync(file)) { res.writeHead(404); res.end(); return; }
    res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
    res.end(await readFile(file));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  try { return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim(); } catch { return '/usr/bin/chromium'; }
}

const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

// Loads `query`, waits for the run to end and returns the report the page printed.
async function run(page, base, query, timeoutMs, onRunning) {
  const started = Date.now();
  await page.goto(`${base}/splitstone.html?${query}`);
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.splitstoneStarted, null, { timeout: 60000 });
  const loadMs = await page.evaluate(() => Module.splitstoneStarted);
  if (onRunning) await onRunning();
  await page.waitForFunction(() => document.body.hasAttribute('data-exit'), null, { timeout: timeoutMs, polling: 500 });
  // The last copy of the data folder to IndexedDB has finished.
  await page.waitForFunction(() => Module.splitstoneIdle && Module.splitstoneIdle(), null, { timeout: 30000 });
  const text = await page.locator('#report').textContent();
  const exit = await page.evaluate(() => document.body.getAttribute('data-exit'));
  return { report: JSON.parse(text), exit, loadMs, wallMs: Date.now() - started };
}

const root = path.resolve(buildDir);
await mkdir(outDir, { recursive: true });
const server = await serve(root);
const base = `http://127.0.0.1:${server.address().port}`;
const browser = await chromium.launch({
  executablePath: findChromium(),
  headless: true,
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync'],
});
let code = 1;
// Everything the page printed, kept in OUT_DIR/console.txt.
const consoleLines = [];
try {
  // Portrait, the shape of the phone the game is laid out for.
  const context = await browser.newContext({ viewport: { width: 405, height: 720 } });
  const page = await context.newPage();
  const pageErrors = [];
  page.on('pageerror', (e) => { pageErrors.push(String(e)); consoleLines.push(`[pageerror] ${e}`); });
  page.on('crash', () => consoleLines.push('[crash] the page crashed'));
  page.on('console', (m) => {
    consoleLines.push(`[${m.type()}] ${m.text()}`);
    if (m.type() === 'error') pageErrors.push(m.text());
  });

  // Pictures of the battle, taken while the autopilot plays.
  const shoot = async () => {
    for (const n of [1, 2, 3, 4, 5, 6]) {
      await page.waitForTimeout(Number(process.env.SPLITSTONE_WEB_SHOT_MS || 5000));
      await page.screenshot({ path: path.join(outDir, `battle-${n}.png`) });
    }
  };
  const first = await run(page, base, `autopilot&host=simulated&frames=${FRAMES}&seed=1&report`, 600000, shoot);
  await writeFile(path.join(outDir, 'report-autopilot.json'), JSON.stringify(first.report, null, 2));
  const game = first.report.game || {};
  console.log(`autopilot: ${first.report.frames} frames, levels won ${game.levelsWon}, lost ${game.levelsLost}, ` +
              `coins ${game.coins}, errors ${first.report.errors}, warnings ${first.report.warnings}, ` +
              `frame ms p50 ${first.report.frameMs && first.report.frameMs.p50}, load ${Math.round(first.loadMs)} ms, ` +
              `wall ${first.wallMs} ms`);
  check(first.exit === '0', `the run ends with status 0 (got ${first.exit})`);
  check(first.report.frames === FRAMES, `the run plays ${FRAMES} frames (got ${first.report.frames})`);
  check(first.report.errors === 0, `no error is logged (got ${first.report.errors})`);
  check((game.levelsWon || 0) >= 1, `the autopilot wins a level (got ${game.levelsWon})`);
  check(first.report.prefsPersistent === true, 'the store is saved to a file');

  // A new page load: the store comes back from IndexedDB.
  const second = await run(page, base, 'scene=main&host=simulated&frames=5&seed=2&report', 120000);
  await writeFile(path.join(outDir, 'report-reload.json'), JSON.stringify(second.report, null, 2));
  const again = second.report.game || {};
  console.log(`reload: coins ${again.coins}, level ${again.levelIndex}, load ${Math.round(second.loadMs)} ms`);
  check(again.coins === game.coins, `the coins survive the reload (${game.coins} before, ${again.coins} after)`);
  check(again.levelIndex === game.levelIndex, `the level survives the reload (${game.levelIndex} before, ${again.levelIndex} after)`);
  check(second.report.errors === 0, `the reloaded run logs no error (got ${second.report.errors})`);
  // A browser profile of its own has no store: its coins are what a new player starts with,
  // so the coins above came back from the store, not from the defaults.
  const fresh = await browser.newContext({ viewport: { width: 405, height: 720 } });
  const newPlayer = await run(await fresh.newPage(), base, 'scene=main&host=simulated&frames=5&seed=2&report', 120000);
  const startCoins = (newPlayer.report.game || {}).coins;
  check(game.coins !== startCoins, `the autopilot's run changed the coins (a new player has ${startCoins})`);

  // Sound plays once the player has touched the page. (Headless Chromium lets sound start
  // without a touch, so the wait before it is not seen here: SDL asks emscripten to resume
  // its audio at the first tap or key, see apps/splitstone/web/pre.js.)
  const listener = await fresh.newPage();
  let before = null, after = null;
  await run(listener, base, 'scene=main&host=simulated&frames=120&seed=3&report', 120000, async () => {
    before = await listener.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
    await listener.mouse.click(200, 500);
    await listener.waitForFunction(() => Module.SDL2.audioContext.state === 'running', null, { timeout: 5000 }).catch(() => {});
    after = await listener.evaluate(() => Module.SDL2.audioContext.state);
  });
  check(typeof before === 'string' && after === 'running', `the sound device plays after a tap (${before}, then ${after})`);
  await fresh.close();
  // A reload in the middle of the first level, with no quit path run: what the autopilot
  // had picked up by then was committed and copied to IndexedDB as it went.
  const interrupted = await browser.newContext({ viewport: { width: 405, height: 720 } });
  const midLevel = await interrupted.newPage();
  await midLevel.goto(`${base}/splitstone.html?autopilot&host=simulated&seed=1`);
  await midLevel.waitForFunction(() => typeof Module !== 'undefined' && Module.splitstoneStarted, null, { timeout: 60000 });
  await midLevel.waitForTimeout(Number(process.env.SPLITSTONE_WEB_MIDLEVEL_MS || 12000));
  const afterCut = await run(midLevel, base, 'scene=main&host=simulated&frames=5&seed=2&report', 120000);
  await interrupted.close();
  const cutGame = afterCut.report.game || {};
  console.log(`reload in the middle of a level: coins ${cutGame.coins}, level ${cutGame.levelIndex}`);
  check(cutGame.coins > startCoins, `coins picked up before a reload in the middle of a level are kept (${cutGame.coins}, a new player has ${startCoins})`);
  check(pageErrors.length === 0, `the page reports no script error${pageErrors.length ? ': ' + pageErrors.join(' | ') : ''}`);
  code = failures.length ? 1 : 0;
} catch (e) {
  console.error(`web test: ${e.stack || e}`);
  console.error('last lines the page printed:\n' + consoleLines.slice(-20).join('\n'));
} finally {
  await writeFile(path.join(outDir, 'console.txt'), consoleLines.join('\n') + '\n');
  await browser.close();
  server.close();
}
process.exit(code);
