// node tools/web-measure.js [WEB_BUILD]   (NODE_PATH naming puppeteer-core's folder, as
// tools/web-test.sh sets it up under ~/.cache/brindavo/web-test-node/)
//
// What a player of the browser build gets: the download (gzipped, as a web host serves it), the
// time from opening the page to the menu's first frame on a later visit (the policy answered),
// frames drawn per second in the menu and the hub, and the memory the game holds. Headless
// Chromium draws WebGL on the CPU here, so a phone's GPU does better.
"use strict";
const fs = require("node:fs");
const path = require("node:path");
const zlib = require("node:zlib");
const puppeteer = require("puppeteer-core");
const { serve } = require("../tests/web/serve.js");
const { chromium } = require("../tests/web/paths.js");

const build = path.resolve(process.argv[2] || path.join(__dirname, "..", "build", "web"));

async function main() {
  let total = 0;
  for (const name of ["brindavo.html", "brindavo.js", "brindavo.wasm", "brindavo.data", "brindavo-icon.svg"]) {
    const bytes = fs.readFileSync(path.join(build, name));
    const gz = zlib.gzipSync(bytes, { level: 9 }).length;
    total += gz;
    console.log(`${name}: ${(bytes.length / 1024).toFixed(0)} KiB, gzipped ${(gz / 1024).toFixed(0)} KiB`);
  }
  console.log(`download, gzipped: ${(total / 1024 / 1024).toFixed(2)} MiB`);

  const site = await serve(build);
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    args: ["--no-sandbox", "--lang=en-US", "--use-angle=swiftshader", "--enable-unsafe-swiftshader"],
  });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1280, height: 720, hasTouch: true });
    const state = async () => JSON.parse(await page.evaluate(() => Module.brindavoControl("state")));
    const until = async (ok) => {
      for (;;) {
        const s = await page.evaluate(() => window.Module && Module.brindavoControl && Module.brindavoControl("state"));
        if (s && ok(JSON.parse(s))) return;
        await new Promise((r) => setTimeout(r, 5));
      }
    };
    // A first visit answers the policy, so the visits timed are a returning player's.
    await page.goto(site.url);
    await until((s) => s.scene === "room_privacypol");
    await page.evaluate(() => Module.brindavoControl("set politica 1"));
    const policy = (await state()).instances.find((i) => i.kind === "play_policy");
    await page.evaluate((x, y) => {
      Module.brindavoControl(`press ${x} ${y}`);
      Module.brindavoControl(`release ${x} ${y}`);
    }, policy.x, policy.y);
    await until((s) => s.scene === "room_menu");
    await page.waitForFunction(() => Module.brindavoSaves.stored());

    const starts = [];
    for (let k = 0; k < 3; ++k) {
      const t0 = Date.now();
      await page.reload();
      await until((s) => s.scene === "room_menu");
      starts.push(Date.now() - t0);
    }
    console.log(`page opened to the menu (later visits): ${starts.join(", ")} ms`);

    const fps = async (where) => {
      const r = await page.evaluate(
        () =>
          new Promise((resolve) => {
            let frames = 0;
            const t0 = performance.now();
            const count = (t) => {
              frames++;
              if (t - t0 < 5000) requestAnimationFrame(count);
              else resolve({ frames, seconds: (t - t0) / 1000 });
            };
            requestAnimationFrame(count);
          }),
      );
      const s0 = (await state()).step;
      console.log(`${where}: ${(r.frames / r.seconds).toFixed(1)} frames/s`);
      return s0;
    };
    await fps("menu");
    const play = (await state()).instances.find((i) => i.kind === "play");
    await page.evaluate((x, y) => Module.brindavoControl(`press ${x} ${y}`), play.x, play.y);
    await until((s) => s.scene === "room_juegos");
    await fps("hub");
    const heap = await page.evaluate(() => HEAP8.length);
    console.log(`memory: ${(heap / 1024 / 1024).toFixed(0)} MiB`);
  } finally {
    await browser.close();
    await site.close();
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
