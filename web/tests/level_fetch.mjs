// Each level's art comes from the server when the level is first chosen, not before: the page
// loads with only the shell's art, and a level whose files cannot be fetched (no network on a
// first visit) keeps the player on the level select with a notice naming the file; past its
// OK, choosing the level again, with the network back, fetches it and enters it. Its own profile, with the
// service worker blocked, so that only the game's own fetches are seen.
//
// Run by run.mjs --game: levelFetchTests(t) with the runner's helpers (check, expect, until,
// chromium, chromiumPath, flags, serve, outDir, shotsDir, repo, viewport).
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { centre, loadArt } from './art.mjs';

export async function levelFetchTests(t) {
  const { check, expect, until } = t;
  const art = loadArt(path.join(t.repo, 'art'));
  const at = {
    play: art.locate('Main/play_btn'),
    next: art.locate('Main/next_btns'),
    level1: art.locate('Main/L1'),
    noticeOk: art.locate('Shell.LevelArtNotice/okBtn'),
  };
  const served = [];
  const { server, url } = await t.serve(t.outDir, 0, '127.0.0.1', { log: served });
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vantor-fetch-profile-'));
  const context = await t.chromium.launchPersistentContext(dir, {
    executablePath: t.chromiumPath,
    headless: true,
    args: t.flags,
    viewport: t.viewport,
    hasTouch: true,
    serviceWorkers: 'block',
  });
  const page = context.pages()[0] || (await context.newPage());
  const pageErrors = [];
  page.on('pageerror', (e) => pageErrors.push(e.message));
  const tap = async (box) => {
    const c = centre(box);
    await page.mouse.click((c.x * t.viewport.width) / 800, (c.y * t.viewport.height) / 480);
  };
  const unlocked = (what) => until(page, () => window.vantorState && !window.vantorState.inputLocked, null,
    `input to be unlocked (${what})`, 15000);
  const levelRequests = () => served.filter((r) => /^\/art\/level/.test(r.path));

  try {
    await check('a level\'s art is fetched only when the level is chosen', async () => {
      await page.goto(`${url}/`);
      await until(page, () => window.vantorState && window.vantorState.ready, null, 'the first frame', 60000);
      await until(page, () => window.vantorState.mainLabel === 'a2', null, 'the play page ("a2")', 30000);
      await unlocked('play page');
      await tap(at.play);
      await until(page, () => window.vantorState.mainLabel === 'a3', null, 'the instructions');
      await unlocked('instructions');
      await tap(at.next);
      await until(page, () => window.vantorState.mainLabel === 'a4', null, 'the level select');
      await unlocked('level select');
      await page.waitForTimeout(500);
      expect(levelRequests().length === 0,
        `level files fetched before any level was chosen: ${levelRequests().map((r) => r.path).join(', ')}`);
    });

    await check('a level whose art cannot be fetched names the file; chosen again, it is fetched and entered', async () => {
      await page.route('**/art/level1/**', (route) => route.abort('internetdisconnected'));
      await tap(at.level1);
      await until(page, () => /art\/level1\/.+\.json could not be fetched/.test(window.vantorState.levelArtFault), null,
        'the fault naming level 1\'s file', 15000);
      const fault = (await page.evaluate(() => window.vantorState)).levelArtFault;
      console.log(`level 1 with no network: "${fault}"`);
      await page.waitForTimeout(300);
      let s = await page.evaluate(() => window.vantorState);
      expect(s.mainLabel === 'a4' && !s.levelLive, `the level was entered without its art: ${JSON.stringify(s)}`);
      expect(s.levelArtNotice === true, `no notice tells the player: ${JSON.stringify(s)}`);
      const notice = path.join(t.shotsDir, 'fetch-1-notice.png');
      await page.screenshot({ path: notice });
      console.log(`screenshot: ${notice}`);
      await unlocked('level select after the failed fetch');
      await tap(at.noticeOk);
      await until(page, () => window.vantorState.levelArtNotice === false, null, 'the notice gone after its OK');

      await page.unroute('**/art/level1/**');
      // Chosen again on a phone's network (9 Mbit/s down, 40 ms latency).
      const cdp = await context.newCDPSession(page);
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions',
        { offline: false, latency: 40, downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8 });
      const before = levelRequests().length;
      const tapped = await page.evaluate(() => performance.now());
      await tap(at.level1);
      await until(page, () => window.vantorState.mainLabel === 'a5' && window.vantorState.LEVEL_NUM === 1
        && window.vantorState.levelLive, null, 'level 1 entered after choosing it again', 20000);
      await until(page, () => window.vantorState.levelLabel === 'PLAYPAGE', null, 'level 1\'s play page', 15000);
      const entered = (await page.evaluate(() => performance.now())) - tapped;
      await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
      s = await page.evaluate(() => window.vantorState);
      expect(s.levelArtFault === '', `the fault stays after a good fetch: "${s.levelArtFault}"`);
      const fetched = levelRequests().slice(before);
      expect(fetched.length > 0 && fetched.every((r) => r.path.startsWith('/art/level1/') && r.status === 200),
        `level 1's files as served: ${JSON.stringify(fetched)}`);
      const ms = await page.evaluate(() => window.vantorTiming.levelArtMs);
      console.log(`level 1's art: ${fetched.length} files, ${fetched.reduce((n, r) => n + (r.bytes || 0), 0)} bytes `
        + `served (${[...new Set(fetched.map((r) => r.encoding))].join(', ')}), fetched in ${ms.map((v) => v.toFixed(0)).join(', ')} ms under the phone network; `
        + `level 1's play page ${entered.toFixed(0)} ms after the tap`);
      expect(pageErrors.length === 0, `page errors: ${pageErrors.join(' | ')}`);
    });
  } finally {
    await context.close();
    server.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
}
