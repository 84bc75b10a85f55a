// The game as a phone plays it: Chromium with a landscape phone's viewport, touch and a phone's
// user agent (Playwright's Pixel 5 descriptor, turned sideways), in a persistent profile (an
// ordinary context counts as incognito, which is never installable).
// - load times under an emulated phone network (9 Mbit/s down, 40 ms latency), first visit and
//   from the cache, printed;
// - touch taps from the loading screen into Level 1's first room, a close-up, an item taken and
//   dragged by touch onto its target, a second finger that changes nothing, a cancelled touch
//   that leaves no drag behind;
// - nothing on the page scrolls, zooms, selects or opens a long-press menu;
// - the upright phone's hint to turn it;
// - installable (no installability errors from DevTools), persistent storage asked for, the
//   service worker in charge; offline, a reload starts from the cache and the saved game goes
//   on.
// Screenshots: phone-*.png in the screenshots folder.
//
// Run by run.mjs --game: phoneTests(t) with the runner's helpers (check, expect, until, state,
// chromium, chromiumPath, flags, serve, outDir, shotsDir).
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

// Pixel 5 (Playwright's "Pixel 5 landscape"), the viewport of a landscape phone.
export const phone = {
  viewport: { width: 851, height: 393 },
  deviceScaleFactor: 2.75,
  isMobile: true,
  hasTouch: true,
  userAgent: 'Mozilla/5.0 (Linux; Android 11; Pixel 5) AppleWebKit/537.36 (KHTML, like Gecko) '
    + 'Chrome/120.0.0.0 Mobile Safari/537.36',
};
// A phone's network: 9 Mbit/s down, 40 ms latency.
const network = { offline: false, latency: 40, downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8 };
// The goals, in ms from navigation.
const goals = { loadingScreen: 1000, playPage: 2500, fromCache: 1000 };

export async function phoneTests(t) {
  const { check, expect, until, state } = t;
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vantor-phone-profile-'));
  // A copy of the built folder on a server of its own, so that a new build can be served.
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'vantor-phone-site-'));
  fs.cpSync(t.outDir, site, { recursive: true });
  const served = [];
  const { server, url } = await t.serve(site, 0, '127.0.0.1', { log: served });
  const context = await t.chromium.launchPersistentContext(dir, {
    executablePath: t.chromiumPath,
    headless: true,
    args: t.flags,
    ...phone,
  });
  const page = context.pages()[0] || (await context.newPage());
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => {
    // Chromium's own note when a cancelled touch was not cancellable: the page did nothing wrong.
    if (m.type() === 'error' && !/^Ignored attempt to cancel a touch/.test(m.text())) errors.push(m.text());
  });
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');

  const toPage = (x, y) => ({ x: (x * phone.viewport.width) / 800, y: (y * phone.viewport.height) / 480 });
  const shot = async (name) => {
    const file = path.join(t.shotsDir, `phone-${name}.png`);
    await page.screenshot({ path: file });
    console.log(`screenshot: ${file}`);
  };
  const settle = async (ms = 300) => {
    await page.waitForTimeout(ms);
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  };
  const unlocked = (what) => until(page, () => window.vantorState && !window.vantorState.inputLocked, null,
    `input to be unlocked (${what})`, 15000);
  // Where the game's clip stands now (runner names), in page pixels; fails unless it is shown.
  async function where(clip) {
    const box = await page.evaluate((p) => window.Module.vantorLocate(p), clip);
    expect(box && box.shown, `the game shows no ${clip}: ${JSON.stringify(box)}`);
    return toPage(box.x + box.w / 2, box.y + box.h / 2);
  }
  const shown = (clip) => page.evaluate((p) => {
    const box = window.Module.vantorLocate(p);
    return !!(box && box.shown);
  }, clip);
  async function tap(clip, wait = 120) {
    const p = await where(clip);
    await page.touchscreen.tap(p.x, p.y);
    await page.waitForTimeout(wait);
  }
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map((p, i) => ({ x: p.x, y: p.y, id: p.id ?? i, radiusX: 4, radiusY: 4, force: 1 })),
  });
  const frames = (n = 2) => page.evaluate((k) => new Promise((resolve) => {
    const step = (left) => (left <= 0 ? resolve() : requestAnimationFrame(() => step(left - 1)));
    step(k);
  }), n);
  // One finger from a to b in steps, a frame between steps; `during(at)` runs at the middle.
  async function slide(a, b, { steps = 12, id = 0, during = null, lift = true } = {}) {
    await touch('touchStart', [{ ...a, id }]);
    await frames(3);
    for (let i = 1; i <= steps; i++) {
      const at = { x: a.x + ((b.x - a.x) * i) / steps, y: a.y + ((b.y - a.y) * i) / steps, id };
      await touch('touchMove', [at]);
      await frames(1);
      if (during && i === Math.floor(steps / 2)) await during(at);
    }
    if (lift) {
      await touch('touchEnd', []);
      await frames(3);
    }
  }
  const loadTimes = () => page.evaluate(() => {
    const paint = performance.getEntriesByName('first-contentful-paint')[0];
    return {
      loadingScreen: paint ? paint.startTime : null,
      firstFrame: window.vantorTiming && window.vantorTiming.firstFrameMs,
    };
  });
  const toPlayPage = async () => {
    await until(page, () => window.vantorState && window.vantorState.ready, null, 'the first frame', 60000);
    await until(page, () => window.vantorState.mainLabel === 'a2', null, 'the play page ("a2")', 30000);
    return page.evaluate(() => performance.now());
  };
  const fmt = (ms) => (ms == null ? 'none' : `${ms.toFixed(0)} ms`);
  // Times are printed against their goals, never a reason to fail: they measure the machine too.
  const met = (ms, goal) => (ms != null && ms <= goal ? 'met' : 'MISSED');

  await check('phone, first visit under a 9 Mbit/s, 40 ms network: the loading screen, the first frame, the play page', async () => {
    await cdp.send('Network.emulateNetworkConditions', network);
    await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
    await page.goto(`${url}/`);
    const playPage = await toPlayPage();
    const times = await loadTimes();
    await cdp.send('Network.setCacheDisabled', { cacheDisabled: false });
    console.log(`phone load, first visit: loading screen ${fmt(times.loadingScreen)} (goal ${goals.loadingScreen} ms: ${met(times.loadingScreen, goals.loadingScreen)}), first frame ${fmt(times.firstFrame)}, play page ${fmt(playPage)} (goal ${goals.playPage} ms: ${met(playPage, goals.playPage)})`);
    console.log(`  of which the loader clip's own animation (art "Shell.Loader", 75 frames at 30 fps): ${fmt(playPage - times.firstFrame)}`);
    expect(times.loadingScreen !== null, 'the loading screen was never painted');
    const big = served.filter((r) => /\/vantor\.(wasm|data|js)$/.test(r.path) && r.status === 200);
    console.log(`  served: ${big.map((r) => `${r.path} ${r.encoding || 'uncompressed'} ${r.bytes} bytes`).join(', ')}`);
    expect(big.length >= 3 && big.every((r) => r.encoding), 'the program and its data were not sent compressed');
  });

  await check('phone: the game asks for persistent storage and its service worker takes charge', async () => {
    await until(page, () => window.vantorStorage && window.vantorStorage.persisted !== null, null,
      'the answer to navigator.storage.persist()');
    const storage = await page.evaluate(() => window.vantorStorage);
    console.log(`persistent storage asked: ${storage.asked}, granted: ${storage.persisted}`);
    expect(storage.asked, 'navigator.storage.persist() was not called');
    await until(page, () => navigator.serviceWorker.controller !== null, null, 'the service worker to control the page', 60000);
    const caches = await page.evaluate(async () => {
      const names = await window.caches.keys();
      const out = {};
      for (const n of names) out[n] = (await (await window.caches.open(n)).keys()).map((r) => new URL(r.url).pathname);
      return out;
    });
    const names = Object.keys(caches).filter((n) => n.startsWith('vantor-'));
    expect(names.length === 1, `caches ${JSON.stringify(Object.keys(caches))}`);
    for (const f of ['/', '/index.html', '/vantor.js', '/vantor.wasm', '/vantor.data', '/manifest.webmanifest']) {
      if (f === '/') continue;
      expect(caches[names[0]].includes(f), `${f} is not in the cache ${names[0]}: ${caches[names[0]].join(' ')}`);
    }
    // Every level's art too, fetched by the worker in the background: offline play reaches
    // levels never opened.
    const artDir = path.join(t.outDir, 'art');
    const levelFiles = fs.existsSync(artDir) ? fs.readdirSync(artDir, { recursive: true })
      .filter((f) => !/\.(gz|br)$/.test(f) && fs.statSync(path.join(artDir, f)).isFile()).map((f) => `/art/${f}`) : [];
    const missing = levelFiles.filter((f) => !caches[names[0]].includes(f));
    expect(missing.length === 0, `levels' art not in the cache ${names[0]}: ${missing.join(' ')}`);
    console.log(`cache ${names[0]}: ${caches[names[0]].length} files, ${levelFiles.length} of them the levels' art`);
  });

  await check('phone: Chromium finds the app installable (no installability errors, a clean manifest)', async () => {
    const manifest = await cdp.send('Page.getAppManifest');
    expect(manifest.errors.length === 0, `manifest errors: ${JSON.stringify(manifest.errors)}`);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    expect(installabilityErrors.length === 0, `installability errors: ${JSON.stringify(installabilityErrors)}`);
    const parsed = JSON.parse(manifest.data);
    expect(parsed.display === 'fullscreen' && parsed.orientation === 'landscape', `manifest ${manifest.data}`);
    const sizes = parsed.icons.map((i) => i.sizes);
    expect(sizes.includes('192x192') && sizes.includes('512x512'), `icon sizes ${sizes}`);
    for (const icon of parsed.icons) {
      const res = await page.request.get(new URL(icon.src, `${url}/`).href);
      expect(res.ok() && res.headers()['content-type'] === 'image/png', `icon ${icon.src}: ${res.status()}`);
    }
  });

  await check('phone: a visit from the cache, under the same network', async () => {
    await page.reload();
    const playPage = await toPlayPage();
    const times = await loadTimes();
    const fromWorker = await page.evaluate(() => performance.getEntriesByType('resource')
      .filter((e) => /vantor\.(wasm|data)$/.test(e.name)).map((e) => `${e.name.split('/').pop()} ${e.workerStart > 0 ? 'worker' : 'network'} ${e.duration.toFixed(0)} ms`));
    console.log(`phone load, from the cache: loading screen ${fmt(times.loadingScreen)} (goal ${goals.fromCache} ms: ${met(times.loadingScreen, goals.fromCache)}), first frame ${fmt(times.firstFrame)} (goal ${goals.fromCache} ms: ${met(times.firstFrame, goals.fromCache)}), play page ${fmt(playPage)}; ${fromWorker.join(', ')}`);
    expect(fromWorker.length === 2 && fromWorker.every((e) => / worker /.test(e)),
      `the program and its data did not come from the service worker: ${fromWorker.join(', ')}`);
    await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  });

  await check('phone: touch taps from the play page into Level 1\'s first room', async () => {
    await unlocked('play page');
    await tap('play_btn');
    await until(page, () => window.vantorState.mainLabel === 'a3', null, 'the instructions after Play');
    await unlocked('instructions');
    await tap('next_btns');
    await until(page, () => window.vantorState.mainLabel === 'a4', null, 'the level select after Next');
    await unlocked('level select');
    await tap('L1');
    await until(page, () => window.vantorState.levelLive && window.vantorState.levelLabel === 'PLAYPAGE', null,
      'level 1\'s play page');
    await unlocked('level 1\'s play page');
    await settle(1500);
    await tap('level/Play_level');
    await until(page, () => window.vantorState.levelLabel === 'a1', null, 'room 1 ("a1") after New game');
    await unlocked('room 1');
    await settle();
    await shot('1-first-room');
  });

  // The way the level's walkthrough starts: the painting seen, the door dial set, the key bowl's
  // key taken, left into the parlour, the tin box from the bookshelf opened in its window.
  const step = async (clip, what, wait = 150) => {
    await unlocked(what);
    await tap(clip, wait);
  };
  await check('phone: a close-up opens by touch and an item is taken', async () => {
    await step('level/Clip1/m2', 'the painting');
    await step('level/DownBtn', 'back from the painting');
    await step('level/Clip1/m8', 'the left door');
    await step('level/Clip1/m8/m8_1/clickmc', 'the door\'s clock lock', 400);
    await settle();
    await shot('2-close-up');
    for (let i = 0; i < 5; i++) await step('level/Clip1/m8/m8_1/c1', 'the dial', 200);
    await page.waitForTimeout(1300);
    await unlocked('the door opening');
    await until(page, () => window.Module.vantorLocate('level/LeftBtn')?.shown, null, 'the way left after the dial');
    await step('level/Clip1/m5', 'the key bowl', 300);
    await step('level/Clip1/m5/m5_1/obj3_0', 'the tiny key', 700);
    await until(page, () => window.Module.vantorLocate('level/PAN_MC/CONT_MC/md3')?.shown, null, 'the tiny key in the panel');
    await step('level/DownBtn', 'back from the bowl');
    await step('level/LeftBtn', 'left to the parlour', 400);
    await until(page, () => window.vantorState.levelLabel === 'a3', null, 'the parlour ("a3")');
    await step('level/Clip3/m24', 'the bookshelf', 300);
    await step('level/Clip3/m24/m24_1/obj18_0', 'the tin box', 700);
    await step('level/DownBtn', 'back from the bookshelf');
    await step('level/PAN_MC/CONT_MC/md18', 'the tin box\'s window', 400);
    await unlocked('the tin box\'s window');
    expect(await shown('level/IN_WIN_PAN/in_8/hitMc'), 'the tin box\'s window did not open');
  });

  await check('phone: a second finger changes nothing, and a cancelled touch leaves no drag behind', async () => {
    const key = await where('level/PAN_MC/CONT_MC/md3');
    const box = await where('level/IN_WIN_PAN/in_8/hitMc');
    const before = await state(page);
    // A drag by a second finger while the first holds still on an empty spot: ignored.
    const empty = toPage(400, 460);
    await touch('touchStart', [{ ...empty, id: 1 }]);
    await frames(2);
    await touch('touchStart', [{ ...empty, id: 1 }, { ...key, id: 2 }]);
    await frames(2);
    for (let i = 1; i <= 8; i++) {
      await touch('touchMove', [{ ...empty, id: 1 }, { x: key.x + ((box.x - key.x) * i) / 8, y: key.y + ((box.y - key.y) * i) / 8, id: 2 }]);
      await frames(1);
    }
    await touch('touchEnd', [{ ...empty, id: 1 }]);
    await touch('touchEnd', []);
    await frames(4);
    expect(await shown('level/PAN_MC/CONT_MC/md3'), 'the second finger moved the key out of the panel');
    expect(await shown('level/IN_WIN_PAN/in_8/hitMc'), 'the second finger opened the box');
    // A drag that the browser cancels (a system gesture): the key goes back, nothing is stuck.
    await touch('touchStart', [{ ...key, id: 3 }]);
    await frames(2);
    await touch('touchMove', [{ x: (key.x + box.x) / 2, y: (key.y + box.y) / 2, id: 3 }]);
    await frames(2);
    await touch('touchCancel', []);
    await frames(4);
    await page.waitForTimeout(500);
    await unlocked('after the cancelled drag');
    expect(await shown('level/PAN_MC/CONT_MC/md3'), 'the cancelled drag left the key out of the panel');
    const after = await state(page);
    expect(after.levelLabel === before.levelLabel && !after.inputLocked, `state ${JSON.stringify(after)}`);
  });

  await check('phone: the tiny key dragged by touch onto the tin box opens it', async () => {
    const key = await where('level/PAN_MC/CONT_MC/md3');
    const box = await where('level/IN_WIN_PAN/in_8/hitMc');
    await slide(key, box, { during: () => shot('3-drag') });
    await page.waitForTimeout(900);
    await unlocked('the box opening');
    await until(page, () => window.Module.vantorLocate('level/IN_WIN_PAN/in_8/obj38_0')?.shown, null,
      'the matches in the open tin box');
    await shot('4-box-open');
    await step('level/IN_WIN_PAN/in_8/obj38_0', 'the matches', 700);
    await until(page, () => window.Module.vantorLocate('level/PAN_MC/CONT_MC/md38')?.shown, null, 'the matches in the panel');
  });

  await check('phone: the hint opens the level\'s own walkthrough page, on the game\'s origin', async () => {
    await step('level/HINT_BTN', 'the hint button', 400);
    await unlocked('the hint offer');
    const [tab] = await Promise.all([
      context.waitForEvent('page', { timeout: 15000 }),
      step('level/watch_vid/vid_Btn', 'the hint offer\'s yes', 200),
    ]);
    await tab.waitForURL(/\/walkthrough\/level-1\.html$/, { timeout: 15000 }).catch(() => {});
    await tab.waitForLoadState('load');
    const seen = await tab.evaluate(() => ({
      url: location.href, title: document.title, steps: document.querySelectorAll('li').length,
      pictures: document.images.length,
      first: document.images.length ? new URL(document.images[0].getAttribute('src'), location.href).href : null,
    }));
    console.log(`walkthrough page: ${seen.url}, "${seen.title}", ${seen.steps} steps, ${seen.pictures} pictures`);
    expect(seen.first, `no pictures on ${seen.url}`);
    const picture = await tab.request.get(seen.first);
    await tab.close();
    expect(seen.url === `${url}/walkthrough/level-1.html`, `the hint opened ${seen.url}`);
    expect(seen.steps > 50 && seen.pictures > 20, `a thin page: ${JSON.stringify(seen)}`);
    expect(picture.ok() && picture.headers()['content-type'] === 'image/jpeg', `its first picture: ${picture.status()}`);
    await unlocked('back in the game');
  });

  await check('phone: nothing scrolls, zooms, selects text or opens a long-press menu', async () => {
    const look = await page.evaluate(() => {
      const css = getComputedStyle(document.body);
      const menu = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
      const select = new Event('selectstart', { bubbles: true, cancelable: true });
      document.getElementById('canvas').dispatchEvent(menu);
      document.body.dispatchEvent(select);
      return {
        touchAction: css.touchAction, userSelect: css.userSelect || css.webkitUserSelect,
        overscroll: getComputedStyle(document.documentElement).overscrollBehaviorY,
        menuPrevented: menu.defaultPrevented, selectPrevented: select.defaultPrevented,
        viewport: document.querySelector('meta[name=viewport]').content,
      };
    });
    expect(look.touchAction === 'none' && look.userSelect === 'none' && look.overscroll === 'none',
      `page style ${JSON.stringify(look)}`);
    expect(look.menuPrevented && look.selectPrevented, `events ${JSON.stringify(look)}`);
    expect(/user-scalable=no/.test(look.viewport) && /maximum-scale=1/.test(look.viewport), `viewport ${look.viewport}`);
    // A long swipe down from the top (pull to refresh) and a pinch: the page does not move.
    await slide(toPage(400, 5), toPage(400, 470), { steps: 10, id: 7 });
    await touch('touchStart', [{ ...toPage(380, 240), id: 8 }, { ...toPage(420, 240), id: 9 }]);
    await touch('touchMove', [{ ...toPage(200, 240), id: 8 }, { ...toPage(600, 240), id: 9 }]);
    await touch('touchEnd', []);
    await frames(4);
    const view = await page.evaluate(() => ({ x: scrollX, y: scrollY, scale: window.visualViewport.scale,
      url: location.pathname }));
    expect(view.x === 0 && view.y === 0 && view.scale === 1 && view.url === '/', `the page moved: ${JSON.stringify(view)}`);
    await unlocked('after the swipes');
  });

  await check('phone: held upright, the page asks to turn the phone; sideways, the game is back', async () => {
    await page.setViewportSize({ width: phone.viewport.height, height: phone.viewport.width });
    await settle();
    expect(await page.locator('#turn').isVisible(), 'no hint to turn the phone');
    await shot('5-upright-hint');
    await page.setViewportSize(phone.viewport);
    await settle();
    expect(!(await page.locator('#turn').isVisible()), 'the hint stays in landscape');
    const orientation = await page.evaluate(() => window.vantorOrientation);
    console.log(`landscape lock: ${orientation.tried ? (orientation.locked ? 'locked' : `refused (${orientation.error})`) : 'not full screen, not tried'}`);
  });

  await check('phone: offline, a reload starts from the cache and the saved game goes on', async () => {
    await step('level/CloseBtn', 'closing the window');
    await step('level/HOME_BTN', 'home');
    await until(page, () => window.vantorState.homeOpen === true, null, 'the home confirmation');
    const writes = await page.evaluate(() => window.Module.vantorPersists);
    await step('level/HomeMc/hmeYesBtn', 'yes');
    await until(page, () => window.vantorState.mainLabel === 'a4' && !window.vantorState.levelLive, null,
      'the level select after yes');
    await until(page, (n) => window.Module.vantorPersists > n && !window.Module.vantorPersistPending(), writes,
      'the saved level written to IndexedDB');
    await context.setOffline(true);
    await page.reload();
    const playPage = await toPlayPage();
    console.log(`offline reload: play page at ${fmt(playPage)}`);
    await unlocked('play page, offline');
    await tap('play_btn');
    await until(page, () => window.vantorState.mainLabel === 'a3', null, 'the instructions, offline');
    await unlocked('instructions, offline');
    await tap('next_btns');
    await until(page, () => window.vantorState.mainLabel === 'a4', null, 'the level select, offline');
    await unlocked('level select, offline');
    await tap('L1');
    await until(page, () => window.vantorState.levelLive && window.vantorState.levelLabel === 'PLAYPAGE', null,
      'level 1\'s play page, offline');
    await settle(1500);
    const s = await state(page);
    expect(s.loadBtnFrame === 2, `offline, level 1 offers no game to continue (LOADBTN frame ${s.loadBtnFrame})`);
    await step('level/LOADBTN', 'continue');
    await until(page, () => /^a\d$/.test(window.vantorState.levelLabel || ''), null, 'a room after continue');
    await unlocked('the continued game');
    await settle(1200);  // the level bar's score and time are written at its next second
    expect(await shown('level/PAN_MC/CONT_MC/md38'), 'the continued game lost the matches from the panel');
    await shot('6-offline-continued');
    await context.setOffline(false);
  });

  await check('phone: a new build served takes over: a new worker, a new cache, the old cache removed', async () => {
    const before = await page.evaluate(async () => (await caches.keys()).filter((n) => n.startsWith('vantor-')));
    expect(before.length === 1, `caches before ${before}`);
    // The next build: here only its worker's build name changes, as it does when any file does.
    const file = path.join(site, 'sw.js');
    const next = before[0].replace(/^vantor-/, '') + 'n';
    fs.writeFileSync(file, fs.readFileSync(file, 'utf8').replace(/const BUILD = '[^']*'/, `const BUILD = '${next}'`));
    for (const ext of ['.gz', '.br']) fs.rmSync(file + ext, { force: true });
    await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
    await until(page, (want) => window.caches.keys().then((k) => k.filter((n) => n.startsWith('vantor-')).join() === want),
      `vantor-${next}`, 'the new build\'s cache alone', 30000);
    await until(page, () => window.vantorWorker.updated, null, 'the page to see the new worker take over');
    const s = await state(page);
    expect(s.running && s.levelLive, `the running game was disturbed: ${JSON.stringify(s)}`);
  });

  await check('phone: no script errors', async () => {
    expect(errors.length === 0, `errors: ${errors.join(' | ')}`);
  });

  await context.close();
  server.close();
  fs.rmSync(dir, { recursive: true, force: true });
  fs.rmSync(site, { recursive: true, force: true });
}
