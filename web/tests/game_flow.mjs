// The game played in the browser the way a player plays it: past the loading screen, through
// the play page, the instructions and the level select into level 1, and a saved level 1 that
// survives a reload. Every tap lands where the art (art/) puts the button, scaled from the
// 800 x 480 stage to the canvas; each screen is checked by the state the game publishes for
// tests (window.vantorState) and by a screenshot (saved in the screenshots folder).
//
// Run by run.mjs --game, which passes its helpers in `t`:
//   t.page(), t.url, t.check(name, body), t.expect(cond, msg), t.until(page, fn, arg, what, ms),
//   t.state(page), t.skip(reason), t.toPage(x, y), t.viewport, t.shotsDir, t.repo.
import fs from 'node:fs';
import path from 'node:path';

import { centre, loadArt } from './art.mjs';
import { readPng } from './png.mjs';

// Mean colour, the share of bright (text-like) pixels and the pixels of a stage box in a PNG.
function region(png, box, toPage) {
  const a = toPage(box.x, box.y);
  const b = toPage(box.x + box.w, box.y + box.h);
  const x0 = Math.max(0, Math.ceil(a.x) + 2);
  const y0 = Math.max(0, Math.ceil(a.y) + 2);
  const x1 = Math.min(png.width - 1, Math.floor(b.x) - 2);
  const y1 = Math.min(png.height - 1, Math.floor(b.y) - 2);
  let n = 0;
  let bright = 0;
  const sum = [0, 0, 0];
  const pixels = [];
  for (let y = y0; y <= y1; y++) {
    for (let x = x0; x <= x1; x++) {
      const p = png.pixel(x, y);
      sum[0] += p[0];
      sum[1] += p[1];
      sum[2] += p[2];
      if (p[0] > 200 && p[1] > 200 && p[2] > 190) bright++;
      pixels.push(p);
      n++;
    }
  }
  return { mean: sum.map((v) => Math.round(v / Math.max(1, n))), bright: bright / Math.max(1, n), pixels, n };
}

// The share of pixels that differ (by more than a little) between two regions of one size.
function changed(a, b) {
  let diff = 0;
  const n = Math.min(a.pixels.length, b.pixels.length);
  for (let i = 0; i < n; i++) {
    const p = a.pixels[i];
    const q = b.pixels[i];
    if (Math.abs(p[0] - q[0]) + Math.abs(p[1] - q[1]) + Math.abs(p[2] - q[2]) > 30) diff++;
  }
  return diff / Math.max(1, n);
}

const warm = (c) => c[0] > 150 && c[0] > c[2] + 60;  // the amber of the primary buttons
const cool = (c) => c[2] > c[0] + 12;                // the dark blue of cards and secondary buttons
const fmt = (c) => `rgb(${c.join(',')})`;

export async function gameFlow(t) {
  const { check, expect, until, state, toPage } = t;
  const art = loadArt(path.join(t.repo, 'art'));
  const whole = { x: 0, y: 0, w: 800, h: 480 };

  // Where the player taps, from the art: the shell's pages and the level root of level 1.
  const at = {
    play: art.locate('Main/play_btn'),
    next: art.locate('Main/next_btns'),
    level1: art.locate('Main/L1'),
  };
  const root = 'Main/StartGameMc/MainGameMc1';
  const levelButtons = { newGame: 'Play_level', load: 'LOADBTN', home: 'HOME_BTN', homeYes: 'HomeMc/hmeYesBtn' };
  const levelArt = Object.values(levelButtons).every((b) => art.has(`${root}/${b}`));
  if (levelArt) for (const [k, b] of Object.entries(levelButtons)) at[k] = art.locate(`${root}/${b}`);
  for (const [k, box] of Object.entries(at)) {
    const c = centre(box);
    console.log(`tap target ${k.padEnd(8)} stage (${c.x.toFixed(0)}, ${c.y.toFixed(0)}) in a ${box.w.toFixed(0)} x ${box.h.toFixed(0)} box (${box.symbol})`);
  }

  async function shot(name) {
    const file = path.join(t.shotsDir, `${name}.png`);
    await t.page().screenshot({ path: file });
    console.log(`screenshot: ${file}`);
    return readPng(fs.readFileSync(file));
  }
  // A tap at the middle of a box of the art: a mouse click, or a touch.
  async function tap(box, how = 'mouse') {
    const p = toPage(centre(box).x, centre(box).y);
    if (how === 'touch') await t.page().touchscreen.tap(p.x, p.y);
    else await t.page().mouse.click(p.x, p.y);
  }
  const unlocked = (what) => until(t.page(), () => window.vantorState && !window.vantorState.inputLocked, null,
    `input to be unlocked (${what})`, 15000);
  // The screen is drawn and still: wait for the state, then two animation frames.
  const settle = async (ms = 300) => {
    await t.page().waitForTimeout(ms);
    await t.page().evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  };

  // From a fresh load to the play page ("a2"): the loader clip plays once.
  async function loadToPlayPage() {
    const page = t.page();
    await until(page, () => window.vantorState && window.vantorState.ready, null, 'the first frame', 60000);
    await until(page, () => window.vantorState.mainLabel === 'a2', null, 'the play page ("a2")', 30000);
    return page.evaluate(() => performance.now());
  }
  // Play, Next, Level 1: from the play page into the game screen of level 1.
  async function playToLevel1({ shots = false } = {}) {
    const page = t.page();
    await unlocked('play page');
    await tap(at.play);
    await until(page, () => window.vantorState.mainLabel === 'a3', null, 'the instructions ("a3") after Play');
    await unlocked('instructions');
    await settle();
    const instructions = shots ? await shot('game-2-instructions') : null;
    await tap(at.next);
    await until(page, () => window.vantorState.mainLabel === 'a4', null, 'the level select ("a4") after Next');
    await unlocked('level select');
    await settle();
    const select = shots ? await shot('game-3-level-select') : null;
    await tap(at.level1, 'touch');
    await until(page, () => window.vantorState.mainLabel === 'a5' && window.vantorState.LEVEL_NUM === 1, null,
      'the game screen ("a5") with LEVEL_NUM 1 after the Level 1 card');
    await unlocked('the load panel over the level');
    await settle(1500);  // the load panel's leaves open and it comes to rest
    return { instructions, select };
  }

  let playPage = null;
  let screens = null;

  await check('the loading screen passes to the play page ("a2")', async () => {
    const page = t.page();
    await page.goto(`${t.url}/`);
    const a2 = await loadToPlayPage();
    const timing = await page.evaluate(() => window.vantorTiming);
    console.log(`time from navigation to the play page: ${a2.toFixed(0)} ms (first frame at ${timing.firstFrameMs.toFixed(0)} ms)`);
    await settle();
    playPage = await shot('game-1-play-page');
    const s = await state(page);
    expect(s.LEVEL_NUM === 0 && s.levelLive === false, `state ${JSON.stringify(s)}`);
    const button = region(playPage, at.play, toPage);
    expect(warm(button.mean), `the Play button is not where the art puts it: ${fmt(button.mean)} there`);
  });

  await check('Play, Next and the Level 1 card lead into the game screen ("a5", LEVEL_NUM 1)', async () => {
    expect(playPage, 'not on the play page');
    screens = await playToLevel1({ shots: true });
    const s = await state(t.page());
    expect(s.mainLabel === 'a5' && s.LEVEL_NUM === 1, `state ${JSON.stringify(s)}`);
    const game = await shot('game-4-game-screen');

    const next = region(screens.instructions, at.next, toPage);
    expect(warm(next.mean), `the Next button is not where the art puts it: ${fmt(next.mean)} there`);
    const card = region(screens.select, at.level1, toPage);
    expect(cool(card.mean), `the Level 1 card is not where the art puts it: ${fmt(card.mean)} there`);
    const pages = [playPage, screens.instructions, screens.select, game].map((p) => region(p, whole, toPage));
    for (let i = 1; i < pages.length; i++) {
      const share = changed(pages[i - 1], pages[i]);
      expect(share > 0.1, `screen ${i + 1} looks like screen ${i}: only ${(share * 100).toFixed(0)}% of it changed`);
    }
    const gone = changed(card, region(game, at.level1, toPage));
    expect(gone > 0.3, `the Level 1 card is still on the game screen (${(gone * 100).toFixed(0)}% of it changed)`);
    console.log(`level 1: ${s.levelLive ? `live, its root clip on "${s.levelLabel}"` : 'no level object in this build'}`);
  });

  await check('a saved level 1 is offered to continue after a reload', async () => {
    const page = t.page();
    let s = await state(page);
    expect(s.mainLabel === 'a5' && s.LEVEL_NUM === 1, `not on level 1's game screen: ${JSON.stringify(s)}`);
    if (!s.levelLive) t.skip('level 1 not in this build');
    expect(levelArt, `level 1 is live but the art has no ${Object.values(levelButtons).join(', ')} in ${root}`);

    // A fresh profile: the level's play page offers only a new game.
    await until(page, () => window.vantorState.levelLabel === 'PLAYPAGE', null, 'level 1\'s play page');
    s = await state(page);
    expect(s.loadBtnFrame === 1, `a fresh profile offers to continue: LOADBTN on frame ${s.loadBtnFrame}`);
    const first = await shot('game-5-level1-play-page');
    const newGame = region(first, at.newGame, toPage);
    expect(warm(newGame.mean), `the new-game button is not where the art puts it: ${fmt(newGame.mean)} there`);
    const noGame = region(first, at.load, toPage);

    // New game, into room 1; home, and yes: the level saves itself and the level select shows.
    await tap(at.newGame);
    await until(page, () => window.vantorState.levelLabel === 'a1', null, 'room 1 ("a1") after the new game');
    await unlocked('room 1');
    await settle();
    await shot('game-6-level1-room1');
    await tap(at.home);
    await until(page, () => window.vantorState.homeOpen === true, null, 'the home confirmation');
    await settle();
    const dialog = await shot('game-7-home-confirmation');
    const yes = region(dialog, at.homeYes, toPage);
    expect(warm(yes.mean), `the home confirmation's yes is not where the art puts it: ${fmt(yes.mean)} there`);
    const writes = await page.evaluate(() => window.Module.vantorPersists);
    await tap(at.homeYes);
    await until(page, () => window.vantorState.mainLabel === 'a4' && !window.vantorState.levelLive, null,
      'the level select ("a4") with the level dropped after yes');
    await until(page, (n) => window.Module.vantorPersists > n && !window.Module.vantorPersistPending(), writes,
      'the saved level written to IndexedDB');

    // Reload, and the same road again: now the play page offers to continue.
    await page.reload();
    await loadToPlayPage();
    await playToLevel1();
    await until(page, () => window.vantorState.levelLive && window.vantorState.levelLabel === 'PLAYPAGE', null,
      'level 1\'s play page after the reload');
    s = await state(page);
    expect(s.loadBtnFrame === 2, `after a reload LOADBTN is on frame ${s.loadBtnFrame}, not 2 (continue)`);
    const again = await shot('game-8-level1-continue');
    const cont = region(again, at.load, toPage);
    const share = changed(noGame, cont);
    expect(share > 0.05 && cont.bright > noGame.bright,
      `the continue button looks as before (${(share * 100).toFixed(0)}% changed, bright ${cont.bright.toFixed(3)} vs ${noGame.bright.toFixed(3)})`);

    // Continue: back into the room the game was saved in, room 1.
    await tap(at.load);
    await until(page, () => window.vantorState.levelLabel === 'a1', null, 'room 1 ("a1") after continue');
    await unlocked('room 1 after continue');
    await settle();
    const room = await shot('game-9-level1-continued');
    const share2 = changed(region(again, whole, toPage), region(room, whole, toPage));
    expect(share2 > 0.3, `the room is not drawn after continue: only ${(share2 * 100).toFixed(0)}% of the screen changed`);
  });
}
