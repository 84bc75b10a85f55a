// End-to-end tests of the web build in real headless Chromium (playwright-core, Debian's
// chromium). Serves the built folder on 127.0.0.1, loads the page, and checks the first frame,
// the exact-fit stretch, mouse and touch, Escape and history back, a link in a new tab, and
// that the IndexedDB counter survives a reload and a browser restart. Prints the sizes of the
// .wasm and .data files and the time from navigation to the first frame.
//
//   node web/tests/run.mjs            (after scripts/web/build.sh --standin)
//   node web/tests/run.mjs --game     (after scripts/web/build.sh --game: the checks that hold
//                                      for any program on the page, with the game's screenshot,
//                                      then the game played as a player plays it: game_flow.mjs)
//
// VANTOR_WEB_OUT: the built folder (default out/web). VANTOR_CHROMIUM: the browser (default:
// chromium on PATH). VANTOR_WEB_SHOTS: where screenshots go (default build/web-tests).
// Without emcc or chromium it prints "skipped: ..." and exits 0.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

import { gameFlow } from './game_flow.mjs';
import { levelFetchTests } from './level_fetch.mjs';
import { phoneTests } from './phone.mjs';
import { readPng } from './png.mjs';
import { serve } from './serve.mjs';

const gameMode = process.argv.includes('--game');
const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const outDir = path.resolve(repo, process.env.VANTOR_WEB_OUT || 'out/web');
const shotsDir = path.resolve(repo, process.env.VANTOR_WEB_SHOTS || 'build/web-tests');

function onPath(name) {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const file = path.join(dir, name);
    try {
      fs.accessSync(file, fs.constants.X_OK);
      return file;
    } catch {}
  }
  return null;
}

function skip(why) {
  console.log(`skipped: ${why}`);
  process.exit(0);
}

if (!onPath('emcc')) skip('emcc (emscripten) is not installed; scripts/web/build-deps.sh installs it as root');
if (process.env.VANTOR_CHROMIUM && !fs.existsSync(process.env.VANTOR_CHROMIUM)) {
  console.error(`VANTOR_CHROMIUM is set to ${process.env.VANTOR_CHROMIUM}, which does not exist`);
  process.exit(1);
}
const chromiumPath = process.env.VANTOR_CHROMIUM || onPath('chromium') || onPath('chromium-browser');
if (!chromiumPath) skip('no chromium found (install Debian\'s chromium or set VANTOR_CHROMIUM)');
let chromium;
try {
  ({ chromium } = await import('playwright-core'));
} catch {
  console.error('playwright-core is missing: run "npm ci" in web/');
  process.exit(1);
}
for (const f of ['index.html', 'vantor.js', 'vantor.wasm', 'vantor.data']) {
  if (!fs.existsSync(path.join(outDir, f))) {
    console.error(`${path.join(outDir, f)} is missing: run scripts/web/build.sh first`);
    console.log('web: 0 passed, 1 failed');
    process.exit(1);
  }
}
fs.mkdirSync(shotsDir, { recursive: true });

// --- sizes ---------------------------------------------------------------------------------
console.log(`built folder: ${outDir}`);
for (const f of ['vantor.wasm', 'vantor.data', 'vantor.js']) {
  const bytes = fs.readFileSync(path.join(outDir, f));
  const gz = gzipSync(bytes, { level: 9 }).length;
  console.log(`size ${f.padEnd(12)} ${String(bytes.length).padStart(9)} bytes, gzip ${String(gz).padStart(9)} bytes`);
}

// --- the browser ---------------------------------------------------------------------------
const flags = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];
const viewport = { width: 1000, height: 600 };
const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'vantor-web-profile-'));
let version = '';
try {
  version = execFileSync(chromiumPath, ['--version'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }).trim();
} catch {}
console.log(`browser: ${chromiumPath} ${version}`);

async function launch() {
  // Playwright adds --headless, the profile folder and --no-sandbox itself.
  const context = await chromium.launchPersistentContext(userDataDir, {
    executablePath: chromiumPath,
    headless: true,
    args: flags,
    viewport,
    deviceScaleFactor: 1,
    hasTouch: true,
  });
  const page = context.pages()[0] || (await context.newPage());
  page.on('pageerror', (e) => pageErrors.push(e.message));
  page.on('response', (r) => {
    if (r.status() >= 400) consoleErrors.push(`HTTP ${r.status()} for ${r.url()}`);
  });
  page.on('console', (m) => {
    if (m.type() === 'error') consoleErrors.push(m.text());
  });
  return { context, page };
}

const pageErrors = [];
const consoleErrors = [];
let passed = 0;
let failed = 0;
let skipped = 0;

function summary() {
  console.log(`web: ${passed} passed, ${failed} failed${skipped ? `, ${skipped} skipped` : ''}`);
}
// Whatever goes wrong outside a check still ends with the summary and a failure.
for (const event of ['uncaughtException', 'unhandledRejection']) {
  process.on(event, (e) => {
    failed++;
    console.log(`FAIL the test run itself: ${e && e.stack ? e.stack : e}`);
    summary();
    process.exit(1);
  });
}

// A check that cannot run in this build: skipCheck('why') inside its body.
class Skip extends Error {}
function skipCheck(why) {
  throw new Skip(why);
}

async function check(name, body) {
  try {
    await body();
    passed++;
    console.log(`ok   ${name}`);
  } catch (e) {
    if (e instanceof Skip) {
      skipped++;
      console.log(`skipped: ${e.message} (${name})`);
      return;
    }
    failed++;
    console.log(`FAIL ${name}: ${e && e.message ? e.message.split('\n')[0] : e}`);
  }
}
function expect(condition, message) {
  if (!condition) throw new Error(message);
}
const state = (page) => page.evaluate(() => window.vantorState);
async function until(page, predicate, arg, what, timeout = 10000) {
  try {
    await page.waitForFunction(predicate, arg, { timeout, polling: 50 });
  } catch {
    throw new Error(`timed out waiting for ${what}; state ${JSON.stringify(await state(page).catch(() => null))}`);
  }
}
// Stage units (800 x 480) to page pixels, for a page of the given size.
const toPage = (x, y, size = viewport) => ({ x: (x * size.width) / 800, y: (y * size.height) / 480 });
const near = (got, want, tolerance) => got.every((v, i) => Math.abs(v - want[i]) <= tolerance);

const { server, url } = await serve(outDir, 0);
let { context, page } = await launch();
let s = null;

await check('the first frame appears and the loading message goes away', async () => {
  const started = Date.now();
  await page.goto(`${url}/`);
  await until(page, () => window.vantorState && window.vantorState.ready, null, 'the first frame', 60000);
  const wall = Date.now() - started;
  const timing = await page.evaluate(() => window.vantorTiming);
  expect(timing && timing.firstFrameMs > 0, 'no window.vantorTiming.firstFrameMs');
  console.log(`time from navigation to the first frame: ${timing.firstFrameMs.toFixed(0)} ms (page.goto to state: ${wall} ms)`);
  expect((await page.locator('#loading').count()) === 0, 'the loading message is still there');
  s = await state(page);
  console.log(gameMode ? `renderer ${s.renderer}`
    : `renderer ${s.renderer}, audio ${s.audio ? 'open' : 'unavailable'}, counter file ${s.counterFile}`);
  expect(!s.error, `the program reported: ${s.error}`);
  if (gameMode) return;
  expect(s.image === true, 'the SVG picture did not load');
  expect(s.text === true, 'the font did not load');
  expect(s.counter === 0, `a new profile should start at 0, got ${s.counter}`);
});

await check('the canvas fills the window exactly', async () => {
  const box = await page.locator('#canvas').boundingBox();
  expect(box && box.x === 0 && box.y === 0 && box.width === viewport.width && box.height === viewport.height,
    `canvas box ${JSON.stringify(box)}`);
  if (gameMode) return;
  s = await state(page);
  expect(near(s.window, [viewport.width, viewport.height], 0), `window ${s.window}`);
  expect(near(s.output, [viewport.width, viewport.height], 0), `output ${s.output}`);
});

if (gameMode) {
  await check('the game draws a picture that fills the canvas', async () => {
    await page.waitForTimeout(1500);
    const file = path.join(shotsDir, 'game.png');
    await page.screenshot({ path: file });
    console.log(`screenshot: ${file}`);
    const png = readPng(fs.readFileSync(file));
    const colours = new Set();
    for (let y = 0; y < png.height; y += 7) {
      for (let x = 0; x < png.width; x += 7) colours.add(png.pixel(x, y).join(','));
    }
    expect(colours.size > 50, `only ${colours.size} colours on screen`);
  });

  await check('a reload starts the game again', async () => {
    await page.reload();
    await until(page, () => window.vantorState && window.vantorState.ready, null, 'the first frame after reload', 60000);
  });

  // Back goes to the game; whatever it does with it, the page never freezes: the game goes on,
  // or it has exited, and then the page says so and the browser leaves it.
  await check('the browser\'s back reaches the game, which goes on or closes the page', async () => {
    const before = (await state(page)).steps;
    await page.goBack({ waitUntil: 'commit', timeout: 5000 }).catch(() => {});
    await page.waitForTimeout(1500);
    if (new URL(page.url()).pathname === '/') {
      const now = await state(page);
      const backs = await page.evaluate(() => window.Module.vantorBacks);
      const closed = await page.locator('#closed').count();
      expect(backs === 1, `Module.vantorBacks ${backs}`);
      expect(now.steps > before || (now.running === false && closed === 1),
        `state ${JSON.stringify(now)}, closing message ${closed}`);
    } else {
      console.log(`the game exited on back and the browser left for ${page.url()}`);
    }
  });

  await gameFlow({
    page: () => page, url, check, expect, until, state, skip: skipCheck, toPage, viewport, shotsDir, repo,
  });
  await levelFetchTests({ check, expect, until, chromium, chromiumPath, flags, serve, outDir, shotsDir, repo, viewport });
  await phoneTests({ check, expect, until, state, chromium, chromiumPath, flags, serve, outDir, shotsDir });
} else {

await check('a mouse click reaches the stage at the right place and is saved', async () => {
  const p = toPage(200, 300);
  await page.mouse.click(p.x, p.y);
  await until(page, () => window.vantorState.presses >= 1, null, 'the click');
  s = await state(page);
  expect(s.clicks === 1 && s.counter === 1, `clicks ${s.clicks}, counter ${s.counter}`);
  expect(s.lastInput === 'mouse', `last input ${s.lastInput}`);
  expect(Math.abs(s.lastX - 200) <= 2 && Math.abs(s.lastY - 300) <= 2, `stage point ${s.lastX},${s.lastY}`);
});

await check('a touch reaches the stage at the right place and is saved', async () => {
  const p = toPage(250, 420);
  await page.touchscreen.tap(p.x, p.y);
  await until(page, () => window.vantorState.touches >= 1 && window.vantorState.presses >= 2, null, 'the tap');
  s = await state(page);
  expect(s.counter === 2 && s.presses === 2 && s.clicks === 1, `counter ${s.counter}, presses ${s.presses}, clicks ${s.clicks}`);
  expect(s.lastInput === 'touch', `last input ${s.lastInput}`);
  expect(Math.abs(s.lastX - 250) <= 2 && Math.abs(s.lastY - 420) <= 2, `stage point ${s.lastX},${s.lastY}`);
});

await check('the screenshot shows the picture, the text and the marker, stretched to fit', async () => {
  await page.waitForTimeout(100);  // let the frame with the marker reach the screen
  const file = path.join(shotsDir, 'standin.png');
  await page.screenshot({ path: file });
  console.log(`screenshot: ${file}`);
  const png = readPng(fs.readFileSync(file));
  expect(png.width === viewport.width && png.height === viewport.height, `screenshot ${png.width}x${png.height}`);
  const at = (x, y) => { const p = toPage(x, y); return png.pixel(p.x, p.y); };
  const marker = at(250, 420);
  expect(marker[0] > 180 && marker[1] < 90 && marker[2] < 110, `marker pixel ${marker}`);
  const door = at(400, 300);
  expect(near(door, [125, 80, 49], 30), `door pixel ${door}`);
  const button = at(606, 406);
  expect(near(button, [30, 110, 200], 30), `link button pixel ${button}`);
  const wall = at(560, 300);
  expect(wall[2] > wall[0] + 15, `wall pixel ${wall}`);
  const corner = png.pixel(viewport.width - 3, viewport.height - 3);
  expect(corner[0] > corner[2] && corner[0] + corner[1] + corner[2] > 40, `bottom-right floor pixel ${corner}`);
  let bright = 0;
  for (let y = 10; y < 34; y++) {
    for (let x = 16; x < 260; x++) {
      const [r, g, b] = at(x, y);
      if (r > 200 && g > 200 && b > 200) bright++;
    }
  }
  expect(bright > 100, `only ${bright} text pixels in the title`);
});

await check('Escape counts as back', async () => {
  await page.keyboard.press('Escape');
  await until(page, () => window.vantorState.back >= 1, null, 'back from Escape');
  s = await state(page);
  expect(s.escape === 1 && s.back === 1 && s.browserBack === 0, `escape ${s.escape}, back ${s.back}, browser ${s.browserBack}`);
});

await check('the browser\'s back navigation counts as back and stays on the page', async () => {
  for (let n = 1; n <= 2; n++) {
    await page.goBack({ waitUntil: 'commit', timeout: 5000 }).catch(() => {});
    await until(page, (want) => window.vantorState.browserBack >= want, n, `browser back ${n}`);
  }
  s = await state(page);
  expect(s.browserBack === 2 && s.back === 3, `browser back ${s.browserBack}, back ${s.back}`);
  expect(new URL(page.url()).pathname === '/', `left the page for ${page.url()}`);
  const backs = await page.evaluate(() => window.Module.vantorBacks);
  expect(backs === 2, `Module.vantorBacks ${backs}`);
});

await check('the link button opens a new tab', async () => {
  const p = toPage(690, 430);
  const [popup] = await Promise.all([
    context.waitForEvent('page', { timeout: 10000 }),
    page.mouse.click(p.x, p.y),
  ]);
  await popup.waitForLoadState('domcontentloaded').catch(() => {});
  const target = popup.url();
  await popup.close();
  expect(target.endsWith('/link.html?from=standin'), `popup at ${target}`);
  s = await state(page);
  expect(s.links === 1 && s.counter === 2, `links ${s.links}, counter ${s.counter}`);
});

await check('the stage follows a resize, still an exact fit', async () => {
  const size = { width: 600, height: 700 };
  await page.setViewportSize(size);
  await until(page, (want) => window.vantorState.window[0] === want.width && window.vantorState.window[1] === want.height,
    size, 'the resize');
  const p = toPage(400, 100, size);
  await page.mouse.click(p.x, p.y);
  await until(page, () => window.vantorState.counter >= 3, null, 'the click after the resize');
  s = await state(page);
  expect(Math.abs(s.lastX - 400) <= 2 && Math.abs(s.lastY - 100) <= 2, `stage point ${s.lastX},${s.lastY}`);
  await page.waitForTimeout(100);
  const file = path.join(shotsDir, 'standin-resized.png');
  await page.screenshot({ path: file });
  const png = readPng(fs.readFileSync(file));
  const corner = png.pixel(size.width - 3, size.height - 3);
  expect(corner[0] > corner[2] && corner[0] + corner[1] + corner[2] > 40, `bottom-right floor pixel ${corner}`);
  await page.setViewportSize(viewport);
});

async function settled(p) {
  await until(p, () => window.Module.vantorPersists >= 1 && !window.Module.vantorPersistPending(), null,
    'the IndexedDB write');
}

await check('the saved counter survives a reload', async () => {
  await settled(page);
  await page.reload();
  await until(page, () => window.vantorState && window.vantorState.ready, null, 'the first frame after reload', 60000);
  s = await state(page);
  expect(s.counter === 3, `counter ${s.counter} after reload, wanted 3`);
});

await check('the saved counter survives a browser restart', async () => {
  const p = toPage(100, 300);
  await page.mouse.click(p.x, p.y);
  await until(page, () => window.vantorState.counter >= 4, null, 'the click');
  await settled(page);
  await context.close();
  ({ context, page } = await launch());
  await page.goto(`${url}/`);
  await until(page, () => window.vantorState && window.vantorState.ready, null, 'the first frame after restart', 60000);
  s = await state(page);
  expect(s.counter === 4, `counter ${s.counter} after restart, wanted 4`);
});

}

await check('no script errors', async () => {
  expect(pageErrors.length === 0, `page errors: ${pageErrors.join(' | ')}`);
  expect(consoleErrors.length === 0, `console errors: ${consoleErrors.join(' | ')}`);
});

await context.close();
server.close();
fs.rmSync(userDataDir, { recursive: true, force: true });
summary();
process.exit(failed === 0 ? 0 : 1);
