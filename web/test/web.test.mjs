// The web build in headless chromium: it loads, draws as the headless player
// does, plays from the title into the rooms, keeps its records over a reload
// and plays sound. Runs on the build in build/web (./scripts/web.sh --build-only),
// or HC_WEB_DIR. Manual-frame pages (?frames=manual) step 33 ms a frame, as
// the headless player does, so frames can be compared one to one.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { openBrowser, openPage, dump, replay } from './browser.mjs';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const webDir = process.env.HC_WEB_DIR || join(repo, 'build/web');
const headless = process.env.HC_HEADLESS_EXE ||
  join(repo, 'build/release/src/players/headless/housecrash-headless');
const scratch = mkdtempSync(join(tmpdir(), 'housecrash-web-test-'));
let browser;

before(async () => { browser = await openBrowser(webDir); });
after(async () => {
  await browser?.close();
  rmSync(scratch, { recursive: true, force: true });
});

const run = (page, frames) => page.evaluate((n) => Module.hcRun(n), frames);
const centre = (page, path) => page.evaluate((p) => Module.hcCentre(p), path);

// Presses and releases a clip through the page's own mouse, a frame apart,
// as the headless scripts do; `left` and `scale` place the stage on the page.
async function click(page, path, { left = 0, scale = 1 } = {}) {
  const at = await centre(page, path);
  assert.ok(at, `no clip ${path}`);
  await page.mouse.move(left + at[0] * scale, at[1] * scale);
  await page.mouse.down();
  await run(page, 1);
  await page.mouse.up();
}

// Differences between the canvas and a PNG of the same frame: the mean of
// every channel's difference (0-255), and the share of pixels off by more
// than 64 in some channel.
async function compareWithPng(page, png) {
  const dataUrl = 'data:image/png;base64,' + readFileSync(png).toString('base64');
  return page.evaluate(async (url) => {
    const img = new Image();
    img.src = url;
    await img.decode();
    const ref = document.createElement('canvas');
    ref.width = img.width;
    ref.height = img.height;
    const rc = ref.getContext('2d');
    rc.drawImage(img, 0, 0);
    const a = rc.getImageData(0, 0, ref.width, ref.height).data;
    const b = Module.canvas.getContext('2d').getImageData(0, 0, ref.width, ref.height).data;
    let sum = 0;
    let far = 0;
    for (let i = 0; i < a.length; i += 4) {
      let worst = 0;
      for (let c = 0; c < 3; c++) {
        const d = Math.abs(a[i + c] - b[i + c]);
        sum += d;
        worst = Math.max(worst, d);
      }
      if (worst > 64) far++;
    }
    const pixels = a.length / 4;
    let distinct = new Set();
    for (let i = 0; i < b.length; i += 4 * 97) distinct.add((b[i] << 16) | (b[i + 1] << 8) | b[i + 2]);
    return { mean: sum / (pixels * 3), farShare: far / pixels, colours: distinct.size };
  }, dataUrl);
}

// The canvas against the headless player's PNG of the same frame. Skia and
// Cairo antialias edges and glyphs a few levels apart: the same picture
// measures about 1 level on average with 0.3% of pixels (edge pixels) far
// off. The bounds leave room for that and no more: a missing button, a
// shifted sprite or a line of text broken elsewhere is several times over.
async function expectLooksLike(t, page, png, what) {
  const diff = await compareWithPng(page, png);
  t.diagnostic(`${what} against the headless frame: mean ${diff.mean.toFixed(2)}, ` +
    `${(diff.farShare * 100).toFixed(2)}% far off, ${diff.colours} colours sampled`);
  // Not blank: a frame of the game has many colours.
  assert.ok(diff.colours > 50, `${what}: only ${diff.colours} colours`);
  assert.ok(diff.mean < 3, `${what}: mean difference ${diff.mean.toFixed(2)}`);
  assert.ok(diff.farShare < 0.01, `${what}: ${(diff.farShare * 100).toFixed(2)}% of pixels far off`);
}

test('the loader shows, then the title draws as the headless player draws it', async (t) => {
  const page = await browser.context.newPage();
  page.errors = [];
  page.on('console', (m) => { if (m.type() === 'error') page.errors.push(m.text()); });
  page.on('pageerror', (e) => page.errors.push(e.message));
  await page.goto(browser.base + '?frames=manual&seed=1', { waitUntil: 'commit' });
  await page.waitForSelector('#loader', { state: 'visible' });
  await page.waitForFunction(() => window.Module && Module.hcDump && Module.calledRun, null,
    { timeout: 60000 });
  await page.waitForSelector('#loader', { state: 'hidden' });

  await run(page, 60);
  assert.equal((await dump(page)).mainLabel, 'loader');
  await run(page, 139);
  const d = await dump(page);
  assert.equal(d.mainLabel, 'TitleScreen');
  assert.equal(d.frame, 199);

  const png = join(scratch, 'title.png');
  execFileSync(headless, ['--frames', '199', '--seed', '1', '--records', scratch,
    '--shot', `199:${png}`]);
  await expectLooksLike(t, page, png, 'title');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('Play then New Game reaches play; Ruro walks right and on into Room1', async (t) => {
  const page = await openPage(browser, '?frames=manual&seed=1');
  // The headless front-end walk: Play, New Game, the opening lines, right
  // along the Hallway from frame 320, up into its door and into Room1.
  const walk = join(repo, 'tests/game/data/frontend_walk.script');
  const script = readFileSync(walk, 'utf8');
  const bubblePng = join(scratch, 'bubble.png');
  const roomPng = join(scratch, 'room1.png');
  execFileSync(headless, ['--frames', '630', '--seed', '1', '--records', join(scratch, 'walk'),
    '--script', walk, '--shot', `199:${bubblePng}`, '--shot', `630:${roomPng}`],
    { stdio: ['ignore', 'ignore', 'pipe'] });

  await replay(page, script, 199);
  assert.notEqual((await dump(page)).UIChatBubbleState, '1');
  await expectLooksLike(t, page, bubblePng, 'chat bubble');

  await replay(page, script, 319);
  const start = await dump(page);
  assert.equal(start.gGame_Status, 'GameMap');
  assert.equal(start.player.pWorldX, 280);
  await replay(page, script, 340);
  const walking = await dump(page);
  assert.equal(walking.arrowRight, true);
  assert.ok(walking.player.pWorldX > start.player.pWorldX + 50,
    `x ${start.player.pWorldX} -> ${walking.player.pWorldX}`);
  await replay(page, script, 380);
  assert.equal((await dump(page)).arrowRight, false);

  await replay(page, script, 630);
  const room = await dump(page);
  assert.equal(room.pActiveLevel, 'Room1');
  assert.equal(room.player.pWorldX, 521);
  await expectLooksLike(t, page, roomPng, 'Room1');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the promotion code survives a reload; an unreadable one is set aside', async () => {
  const page = await openPage(browser);
  await page.evaluate(() => localStorage.clear());
  await page.evaluate(() => localStorage.setItem('housecrash/ChatterburgMMOFreeCode', '{half a rec'));
  await page.reload();
  await page.waitForFunction(() => window.Module && Module.calledRun &&
    Module.hcDump().pChatterburgPromoCode !== '', null, { timeout: 60000 });
  const first = (await dump(page)).pChatterburgPromoCode;
  assert.match(first, /^[A-Za-z0-9]{10}$/);
  const stored = await page.evaluate(() => ({
    record: localStorage.getItem('housecrash/ChatterburgMMOFreeCode'),
    aside: localStorage.getItem('housecrash/ChatterburgMMOFreeCode.unreadable-1'),
  }));
  assert.equal(stored.aside, '{half a rec');
  assert.equal(JSON.parse(stored.record).pChatterburgPromoCode, first);

  await page.reload();
  await page.waitForFunction(() => window.Module && Module.calledRun &&
    Module.hcDump().pChatterburgPromoCode !== '', null, { timeout: 60000 });
  assert.equal((await dump(page)).pChatterburgPromoCode, first);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the title music reaches the audio output, which runs after the first press', async () => {
  const page = await openPage(browser, '?frames=manual&seed=1');
  await run(page, 199);
  const sound = (await dump(page)).web.sound;
  assert.equal(sound.device, true);
  assert.ok(sound.plays.TitleScreenMusicSnd >= 1, JSON.stringify(sound.plays));
  assert.ok(sound.heard >= 1);
  assert.ok(sound.playingNow >= 1);
  await page.mouse.click(5, 5);
  await page.waitForFunction(() => AL.currentCtx.audioCtx.state === 'running', null,
    { timeout: 10000 });
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('links open in a new tab, cut off from the game page', async () => {
  const page = await openPage(browser, '?frames=manual&seed=1');
  await run(page, 199);
  const popup = browser.context.waitForEvent('page');
  await click(page, 'free_mmo_button_A');
  await run(page, 2);
  const tab = await popup;
  const opened = (await dump(page)).openedUrls;
  assert.equal(opened.length, 1);
  assert.match(opened[0], /^https?:\/\//);
  assert.equal(await tab.evaluate(() => window.opener), null);
  await tab.close();
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the stage scales to the window with bars, and the pointer lands where it shows', async () => {
  const page = await openPage(browser, '?frames=manual&seed=1');
  await page.setViewportSize({ width: 1000, height: 600 });
  await run(page, 129);
  const box = await page.evaluate(() => {
    const r = Module.canvas.getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height };
  });
  assert.deepEqual(box, { x: 100, y: 0, width: 800, height: 600 });
  assert.deepEqual((await dump(page)).web.canvasPixels, [800, 600]);

  // Stage point -> page point at 800/640 = 1.25 from the bar's edge.
  const [sx, sy] = await centre(page, 'play_button');
  await page.mouse.move(100 + sx * 1.25, sy * 1.25);
  await run(page, 1);
  assert.equal(await page.evaluate(() => Module.canvas.style.cursor), 'pointer');
  await page.mouse.move(50, 300);  // over the bar
  await run(page, 1);
  assert.equal(await page.evaluate(() => Module.canvas.style.cursor), 'default');

  // Play, then New Game, pressed at their scaled places, start the game.
  for (const path of ['play_button', 'newgame_button']) {
    await click(page, path, { left: 100, scale: 1.25 });
    await run(page, 4);
  }
  await run(page, 10);
  assert.equal((await dump(page)).pFrontend_Status, 'FadeInRoom');
  assert.deepEqual(page.errors, []);
  await page.close();
});
