// Debian's chromium driven by playwright-core, on a build served from
// 127.0.0.1 on a free port: shared by the browser test and the speed figures.
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serve } from '../serve.mjs';

// The chromium on PATH, or HC_CHROMIUM.
export function findChromium() {
  if (process.env.HC_CHROMIUM) return process.env.HC_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {}
  }
  throw new Error('no chromium on PATH (install Debian\'s chromium, or set HC_CHROMIUM)');
}

// Starts the server and a fresh browser profile; close() ends both.
export async function openBrowser(root) {
  const server = await serve(root, 0);
  const profile = mkdtempSync(join(tmpdir(), 'housecrash-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: findChromium(),
    headless: true,
    viewport: { width: 640, height: 480 },
    // No connection leaves the machine: no sync, updates or QUIC probes.
    args: ['--headless', '--disable-gpu', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic'],
  });
  const base = `http://127.0.0.1:${server.address().port}/`;
  return {
    context,
    base,
    async close() {
      await context.close();
      await new Promise((ok) => server.close(ok));
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A page whose console errors and uncaught exceptions are collected.
export async function openPage(browser, query = '') {
  const page = await browser.context.newPage();
  page.errors = [];
  page.on('console', (m) => { if (m.type() === 'error') page.errors.push(m.text()); });
  page.on('pageerror', (e) => page.errors.push(e.message));
  await page.goto(browser.base + query);
  await page.waitForFunction(() => window.Module && Module.hcDump && Module.calledRun, null,
    { timeout: 60000 });
  return page;
}

export const dump = (page) => page.evaluate(() => Module.hcDump());

const keyNames = { 37: 'ArrowLeft', 38: 'ArrowUp', 39: 'ArrowRight', 40: 'ArrowDown', 32: 'Space',
  13: 'Enter' };

// Replays a headless player's input script ("FRAME VERB ARGS" lines) on a
// manual-frame page through the page's own mouse and keyboard, each event
// before its frame runs, from the page's frame until frame `last`.
export async function replay(page, scriptText, last) {
  const start = (await dump(page)).frame;
  const events = scriptText.split('\n').map((l) => l.trim()).filter((l) => l && !l.startsWith('#'))
    .map((l) => l.split(/\s+/)).map(([frame, verb, arg]) => ({ frame: Number(frame), verb, arg }))
    .filter((e) => e.frame > start && e.frame <= last);
  for (const e of events) {
    const now = (await dump(page)).frame;
    if (e.frame - 1 > now) await page.evaluate((n) => Module.hcRun(n), e.frame - 1 - now);
    if (e.verb === 'press' || e.verb === 'release') {
      const at = await page.evaluate((p) => Module.hcCentre(p), e.arg);
      if (!at) {
        const d = await dump(page);
        throw new Error(`frame ${e.frame}: no clip ${e.arg} (at frame ${d.frame}, ${d.mainLabel})`);
      }
      await page.mouse.move(at[0], at[1]);
      await (e.verb === 'press' ? page.mouse.down() : page.mouse.up());
    } else if (e.verb === 'key-down' || e.verb === 'key-up') {
      const key = keyNames[e.arg];
      if (!key) throw new Error(`frame ${e.frame}: no key name for ${e.arg}`);
      await (e.verb === 'key-down' ? page.keyboard.down(key) : page.keyboard.up(key));
    } else {
      throw new Error(`frame ${e.frame}: cannot replay ${e.verb}`);
    }
  }
  const now = (await dump(page)).frame;
  if (last > now) await page.evaluate((n) => Module.hcRun(n), last - now);
}
