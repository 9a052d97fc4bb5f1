// Speed and size of the web build in headless chromium on this machine:
//   node bench/web/figures.mjs [BUILD_DIR] [--shots DIR]
// (./scripts/web.sh --build-only first). Prints one JSON object: gzip
// transfer sizes, time to the first drawn frame, game frames per second and
// the median work of a frame on the title and in Room1; with --shots, writes
// browser screenshots of the title, a chat bubble and Room1 there.
import { readFileSync, readdirSync, statSync, mkdirSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { openBrowser, openPage, dump, replay } from '../../web/test/browser.mjs';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const args = process.argv.slice(2);
const shotsAt = args.indexOf('--shots');
const shots = shotsAt >= 0 ? args.splice(shotsAt, 2)[1] : null;
const root = resolve(args[0] || join(repo, 'build/web'));

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? s[Math.floor(s.length / 2)] : null;
};
const gz = (file) => gzipSync(readFileSync(file)).length;

function sizes() {
  const page = ['index.html', 'housecrash.js', 'housecrash.wasm'];
  const out = { page: {}, fonts: {} };
  for (const f of page) out.page[f] = { bytes: statSync(join(root, f)).size, gzip: gz(join(root, f)) };
  out.pageGzipTotal = page.reduce((n, f) => n + out.page[f].gzip, 0);
  for (const f of readdirSync(join(root, 'fonts')))
    out.fonts[f] = { bytes: statSync(join(root, 'fonts', f)).size, gzip: gz(join(root, 'fonts', f)) };
  return out;
}

// Game frames per second and the median work of an animation frame that ran
// game frames, over `ms` of real time.
async function sample(page, ms) {
  const a = await dump(page);
  await page.waitForTimeout(ms);
  const b = await dump(page);
  return {
    where: `${b.mainLabel} ${b.gGame_Status} ${b.pActiveLevel ?? ''}`.trim(),
    gameFramesPerSecond: ((b.frame - a.frame) * 1000) / (b.clock - a.clock),
    medianFrameWorkMs: median(b.web.frameWorkMs.slice(-Math.round((ms / 1000) * 30))),
    worstFrameWorkMs: Math.max(...b.web.frameWorkMs.slice(-Math.round((ms / 1000) * 30))),
  };
}

const browser = await openBrowser(root);
const result = { sizes: sizes() };
try {
  // A fresh load, timed from navigation start.
  const page = await openPage(browser);
  await page.waitForFunction(() => Module.hcFirstFrameAt !== undefined, null, { timeout: 60000 });
  const d = await dump(page);
  result.libraryMs = d.web.libraryMs;
  result.gameStartMs = d.web.gameStartMs;
  result.firstFrameMs = await page.evaluate(() => Module.hcFirstFrameAt);
  await page.waitForFunction(() => Module.hcDump().mainLabel === 'TitleScreen', null,
    { timeout: 60000 });
  await page.waitForTimeout(1000);
  result.title = await sample(page, 5000);
  await page.close();

  // Room1, reached by the headless front-end walk, then run in real time.
  const room = await openPage(browser, '?frames=manual&seed=1');
  const script = readFileSync(join(repo, 'tests/game/data/frontend_walk.script'), 'utf8');
  if (shots) {
    mkdirSync(shots, { recursive: true });
    await replay(room, script, 129);
    await room.screenshot({ path: join(shots, 'web_title.png') });
  }
  await replay(room, script, 199);
  if (shots) await room.screenshot({ path: join(shots, 'web_chat_bubble.png') });
  await replay(room, script, 630);
  if (shots) await room.screenshot({ path: join(shots, 'web_room1.png') });
  result.room1At = (await dump(room)).pActiveLevel;
  await room.evaluate(() => Module.hcRealTime());
  await room.waitForTimeout(1000);
  result.room1 = await sample(room, 5000);
  result.errors = room.errors.concat(page.errors);
  await room.close();
} finally {
  await browser.close();
}
console.log(JSON.stringify(result, null, 2));
