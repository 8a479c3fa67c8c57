// The browser build played in headless Chromium as a player meets it: the privacy screen, the tick
// and play, the menu, the hub, mission 1 entered by a touch and its briefing dismissed, a win taken
// back to the hub; then a reload, which must keep the policy answer and the win. Screens are
// checked against the native build's own screenshots of the same scenes; any console error fails.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const { execFileSync } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const puppeteer = require("puppeteer-core");
const { serve } = require("./serve.js");
const { webBuild, nativeProgram, chromium } = require("./paths.js");

// A viewport of another shape than the game's, so the letterboxing is part of what is tested.
const viewport = { width: 1280, height: 800, hasTouch: true };
const references = {
  room_privacypol: 60,
  room_menu: 150,
  room_juegos: 300,
};

let site, browser, page, referenceDir;
const consoleErrors = [];
let lastScene = "";

before(async () => {
  referenceDir = fs.mkdtempSync(path.join(os.tmpdir(), "brindavo-web-ref-"));
  for (const [scene, step] of Object.entries(references)) {
    const saves = fs.mkdtempSync(path.join(referenceDir, "saves-"));
    execFileSync(nativeProgram, ["--headless", "--lang", "en", "--data-dir", saves, "--scene", scene,
      "--screenshot", `${path.join(referenceDir, scene)}.png@${step}`]);
  }
  site = await serve(webBuild);
  browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    // Root in CI has no sandbox to drop into; WebGL runs on the CPU where there is no GPU.
    args: ["--no-sandbox", "--lang=en-US", "--use-angle=swiftshader", "--enable-unsafe-swiftshader"],
  });
  page = await browser.newPage();
  await page.setViewport(viewport);
  // Every error the page reports: its console.error lines, uncaught exceptions, failed loads. Not
  // Chrome's notes on its own interventions: a touch that arrives while a frame is still being
  // drawn is made uncancellable, and the note says so; the page's touch-action already keeps it
  // from scrolling.
  const cdp = await page.createCDPSession();
  await cdp.send("Runtime.enable");
  await cdp.send("Log.enable");
  cdp.on("Runtime.consoleAPICalled", (e) => {
    if (e.type === "error" || e.type === "assert")
      consoleErrors.push(`${e.args.map((a) => a.value ?? a.description).join(" ")} (in ${lastScene})`);
  });
  cdp.on("Runtime.exceptionThrown", (e) => consoleErrors.push(`${e.exceptionDetails.text} (in ${lastScene})`));
  cdp.on("Log.entryAdded", ({ entry }) => {
    if (entry.level === "error" && entry.source !== "intervention")
      consoleErrors.push(`${entry.source}: ${entry.text} ${entry.url || ""} (in ${lastScene})`);
  });
});

after(async () => {
  if (browser) await browser.close();
  if (site) await site.close();
  if (referenceDir) fs.rmSync(referenceDir, { recursive: true, force: true });
});

async function control(line) {
  const answer = JSON.parse(await page.evaluate((l) => Module.brindavoControl(l), line));
  assert.equal(answer.error, undefined, `${line}: ${answer.error}`);
  return answer;
}

// Polls the game until `ok(state)` holds; generous, because CI machines are slow and shared.
async function until(what, ok, timeoutMs = 60000) {
  const deadline = Date.now() + timeoutMs;
  let last;
  for (;;) {
    last = await control("state");
    lastScene = last.scene + ":" + last.step;
    if (ok(last)) return last;
    if (Date.now() > deadline) assert.fail(`waited for ${what}; the game is in ${last.scene} at step ${last.step}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

async function gameReady() {
  await page.waitForFunction(() => window.Module && Module.brindavoControl, { timeout: 120000 });
}

const find = (state, kind, extra = () => true) => state.instances.find((i) => i.kind === kind && extra(i));

// Where the letterboxed 1280x720 picture sits on the page, in CSS pixels.
async function gameArea() {
  const r = await page.evaluate(() => {
    const b = document.getElementById("canvas").getBoundingClientRect();
    return { left: b.left, top: b.top, width: b.width, height: b.height };
  });
  const scale = Math.min(r.width / 1280, r.height / 720);
  return { scale, x: r.left + (r.width - 1280 * scale) / 2, y: r.top + (r.height - 720 * scale) / 2 };
}

async function toPage(x, y) {
  const a = await gameArea();
  return [a.x + x * a.scale, a.y + y * a.scale];
}

// Waits until the instance `pick` finds has kept its place for a second of game time.
async function atRest(what, pick) {
  let rest = { at: "", since: 0 };
  const s = await until(what, (s) => {
    const i = pick(s);
    if (!i) return false;
    const at = `${i.x},${i.y}`;
    if (at !== rest.at) rest = { at, since: s.step };
    return s.step - rest.since >= 60;
  });
  return pick(s);
}

const centre = (i) => [(i.bbox[0] + i.bbox[2]) / 2, (i.bbox[1] + i.bbox[3]) / 2];

// A finger down, held for at least one step, and lifted where it went down.
async function touch(x, y) {
  const [px, py] = await toPage(x, y);
  const { step } = await control("state");
  await page.touchscreen.touchStart(px, py);
  await until("the touch to be seen", (s) => s.step > step + 1);
  await page.touchscreen.touchEnd();
}

// How much of the page's picture of the game matches each of the native screenshots: the share of
// pixels within a small colour distance (animations, the strip and the typing differ a little).
async function likeness() {
  const a = await gameArea();
  const shot = await page.screenshot({
    encoding: "base64",
    clip: { x: a.x, y: a.y, width: 1280 * a.scale, height: 720 * a.scale },
  });
  const refs = {};
  for (const scene of Object.keys(references))
    refs[scene] = fs.readFileSync(path.join(referenceDir, `${scene}.png`)).toString("base64");
  const judge = await browser.newPage();
  try {
    return await judge.evaluate(async (shot, refs) => {
      const pixels = async (b64) => {
        const img = new Image();
        img.src = "data:image/png;base64," + b64;
        await img.decode();
        const c = document.createElement("canvas");
        c.width = 320;
        c.height = 180;
        const g = c.getContext("2d");
        g.drawImage(img, 0, 0, 320, 180);
        return g.getImageData(0, 0, 320, 180).data;
      };
      const seen = await pixels(shot);
      const out = {};
      for (const [scene, b64] of Object.entries(refs)) {
        const ref = await pixels(b64);
        let same = 0;
        for (let k = 0; k < seen.length; k += 4) {
          const d = Math.max(Math.abs(seen[k] - ref[k]), Math.abs(seen[k + 1] - ref[k + 1]),
            Math.abs(seen[k + 2] - ref[k + 2]));
          if (d <= 40) same++;
        }
        out[scene] = same / (seen.length / 4);
      }
      return out;
    }, shot, refs);
  } finally {
    await judge.close();
  }
}

async function looksLike(scene) {
  const scores = await likeness();
  console.log(`${scene} matched: ${JSON.stringify(scores)}`);
  const others = Object.entries(scores).filter(([s]) => s !== scene).map(([, v]) => v);
  assert.ok(scores[scene] >= 0.75, `${scene} on the page matches its native screenshot at ${JSON.stringify(scores)}`);
  assert.ok(scores[scene] > Math.max(...others) + 0.1, `${scene} is told apart from the others: ${JSON.stringify(scores)}`);
}

test("a first start plays through the policy and the menu into mission 1, and a reload keeps the answer and the win", async () => {
  await page.goto(site.url);
  await gameReady();

  let s = await until("the policy screen", (s) => s.scene === "room_privacypol" && find(s, "checkbox"));
  await looksLike("room_privacypol");
  await touch(...centre(find(s, "checkbox")));
  s = await until("the box ticked", (s) => s.globals.politica === 1);
  await touch(...centre(find(s, "play_policy")));

  s = await until("the menu at rest", (s) => s.scene === "room_menu" && find(s, "play", (i) => i.y === 240));
  await until("the title at rest", (s) => find(s, "brindavo", (i) => i.x === 640));
  await looksLike("room_menu");
  assert.equal(find(s, "x_exit"), undefined, "a page cannot close its tab: no exit button");
  await touch(...centre(find(s, "play")));

  const block = await atRest("mission 1's block at rest", (s) =>
    s.scene === "room_juegos" && find(s, "juego1", (i) => i.sprite === "spr_iconos_juegos" && i.frame === 0));
  await looksLike("room_juegos");
  await touch(...centre(block));

  await until("mission 1's briefing", (s) => s.scene === "room_juego1" && s.globals.tuto === 1 && find(s, "ok"));
  await touch(640, 360);
  await until("play under way", (s) => s.globals.tuto === 0 && s.globals.algo === 0);

  // The win itself is the tennis bot's job in the native tests; here it is raised as the mission
  // raises it, and taken to the hub through the win overlay like any other.
  await control("set ganar 1");
  await touch(...centre(await atRest("the win overlay's hub button at rest", (s) => find(s, "games"))));
  await until("the win counted in the hub", (s) => s.scene === "room_juegos" && s.globals.ganados === 1);
  // Leaving the hub is what writes the progress.
  await touch(...centre(await atRest("the hub's back button", (s) => find(s, "boton_atras"))));
  await until("the menu again", (s) => s.scene === "room_menu");
  await page.waitForFunction(() => Module.brindavoSaves.stored(), { timeout: 30000 });

  await page.reload();
  await gameReady();
  s = await until("the menu, the policy passed over", (s) => s.scene === "room_menu");
  assert.equal(s.globals.politica, 1);
  await touch(...centre(await atRest("the play button at rest", (s) => find(s, "play"))));
  s = await until("the hub after the reload", (s) => s.scene === "room_juegos" && find(s, "juego1"));
  assert.equal(s.globals.ganados, 1, "the win was kept");
  assert.equal(s.globals.quecrear, 25);

  const hint = () => page.$eval("#turn", (e) => getComputedStyle(e).display);
  assert.equal(await hint(), "none");
  await page.setViewport({ ...viewport, width: 400, height: 800 });
  assert.equal(await hint(), "flex", "a phone held upright is asked to turn");

  assert.deepEqual(consoleErrors, []);
});
