// The web build in Debian's Chromium (its real binary, SwiftShader for WebGL), driven through
// playwright-core for the browser's life and raw CDP for input and for reading the page, so that
// no read counts as a user gesture and hides a missing audio unlock. One page is walked through:
// title page, level select, level 1 played to its pass by touches, a reload with the store kept,
// a resize, a level of every family played from the level select by touches and one by the
// mouse, and a reload with the server gone.
import assert from "node:assert/strict";
import { spawn, execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";

const env = process.env;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const webDir = env.PP_WEB_DIR;
const skip = !webDir || !fs.existsSync(path.join(webDir || "", "game.wasm"));
if (skip && env.PP_WEB_REQUIRED) throw new Error(`no web build in ${webDir}: run make web`);
const { chromium } = skip ? {} : await import(path.join(env.PP_WEB_NODE_MODULES, "playwright-core/index.mjs"));

function startServer() {
  const server = spawn(process.execPath, [env.PP_WEB_SERVER, webDir, "0"], { stdio: ["ignore", "pipe", "inherit"] });
  return new Promise((resolve, reject) => {
    server.on("error", reject);
    server.stdout.on("data", (d) => {
      const m = /:(\d+)\//.exec(String(d));
      if (m) resolve({ server, port: Number(m[1]) });
    });
  });
}

// The native renderer's picture of the same page, from the desktop program offscreen.
function nativeScreenshot(dir, width, height, lang = "en") {
  const shot = path.join(dir, `native-${width}x${height}-${lang}.png`);
  execFileSync(env.PP_DESKTOP_PROGRAM, ["--offscreen", "--resources", env.PP_RESOURCES_DIR, "--size", `${width}x${height}`,
    "--lang", lang, "--settings", path.join(dir, "native-settings.txt"), "--screenshot", shot, "--after", "1"],
  { stdio: "ignore" });
  return fs.readFileSync(shot).toString("base64");
}

// Compares two PNGs in a blank page: grid points where the native picture is flat in a 5 x 5
// neighbourhood must match within `tolerance`. Returns { probes, misses, examples }.
async function comparePictures(browser, nativePng, webPng, tolerance = 10) {
  const page = await browser.newPage();
  const result = await page.evaluate(async ([a, b, tol]) => {
    async function pixels(base64) {
      const blob = await (await fetch("data:image/png;base64," + base64)).blob();
      const bitmap = await createImageBitmap(blob, { colorSpaceConversion: "none", premultiplyAlpha: "none" });
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const g = canvas.getContext("2d");
      g.drawImage(bitmap, 0, 0);
      return { w: bitmap.width, h: bitmap.height, d: g.getImageData(0, 0, bitmap.width, bitmap.height).data };
    }
    const n = await pixels(a), w = await pixels(b);
    if (n.w !== w.w || n.h !== w.h) return { probes: 0, misses: 1, examples: [`sizes ${n.w}x${n.h} and ${w.w}x${w.h}`] };
    let probes = 0, misses = 0;
    const examples = [];
    const at = (img, x, y, c) => img.d[(y * img.w + x) * 4 + c];
    for (let y = 2; y < n.h - 2; y += 5)
      for (let x = 2; x < n.w - 2; x += 5) {
        let flat = true;
        for (let dy = -2; dy <= 2 && flat; dy++)
          for (let dx = -2; dx <= 2 && flat; dx++)
            for (let c = 0; c < 3; c++) flat = flat && Math.abs(at(n, x + dx, y + dy, c) - at(n, x, y, c)) <= 6;
        if (!flat) continue;
        probes++;
        let worst = 0;
        for (let c = 0; c < 3; c++) worst = Math.max(worst, Math.abs(at(n, x, y, c) - at(w, x, y, c)));
        if (worst > tol) {
          misses++;
          if (examples.length < 6) examples.push(`(${x},${y}) native ${[0, 1, 2].map((c) => at(n, x, y, c))} web ${[0, 1, 2].map((c) => at(w, x, y, c))}`);
        }
      }
    return { probes, misses, examples };
  }, [nativePng, webPng, tolerance]);
  await page.close();
  return result;
}

test("the game in Chromium", { skip: skip && "no web build (make web builds it)", timeout: 240000 }, async (t) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "pp-web-"));
  let { server, port } = await startServer();
  const args = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--no-first-run"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const context = await chromium.launchPersistentContext(path.join(dir, "profile"), {
    executablePath: env.PP_CHROMIUM, headless: true, args,
    viewport: { width: 800, height: 480 }, deviceScaleFactor: 1, hasTouch: true, isMobile: false });
  const browser = context;
  const page = context.pages()[0] || await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  const cdp = await context.newCDPSession(page);
  const url = `http://127.0.0.1:${port}/`;

  const read = async (expression) => {
    const r = await cdp.send("Runtime.evaluate", { expression, returnByValue: true, awaitPromise: true });
    if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.text}`);
    return r.result.value;
  };
  const state = () => read("window.Module && Module.pp ? Module.pp.state() : null");
  const until = async (what, predicate, seconds = 15) => {
    const end = Date.now() + seconds * 1000;
    let last;
    while (Date.now() < end) {
      last = await state();
      if (last && predicate(last)) return last;
      await sleep(20);
    }
    throw new Error(`${what}: not within ${seconds} s (last state ${JSON.stringify(last)})`);
  };
  // A finger and the mouse, each able to tap and drag. A frame passes between the events of a
  // gesture, as between those the solver made on the headless driver.
  const frameGap = () => sleep(17);
  const finger = {
    down: (x, y) => cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y, id: 1 }] }),
    move: (x, y) => cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [{ x, y, id: 1 }] }),
    up: () => cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] }),
  };
  const mouseButton = {
    down: (x, y) => cdp.send("Input.dispatchMouseEvent", { type: "mousePressed", x, y, button: "left", buttons: 1, clickCount: 1 }),
    move: (x, y) => cdp.send("Input.dispatchMouseEvent", { type: "mouseMoved", x, y, button: "left", buttons: 1 }),
    up: (x, y) => cdp.send("Input.dispatchMouseEvent", { type: "mouseReleased", x, y, button: "left", buttons: 0, clickCount: 1 }),
  };
  const gestures = (device) => ({
    tap: async (x, y) => {
      await device.down(x, y);
      await frameGap();
      await device.up(x, y);
    },
    drag: async (x0, y0, x1, y1) => {
      await device.down(x0, y0);
      for (let i = 1; i <= 8; i++) {
        await frameGap();
        await device.move(x0 + (x1 - x0) * i / 8, y0 + (y1 - y0) * i / 8);
      }
      await frameGap();
      await device.up(x1, y1);
    },
  });
  const byTouch = gestures(finger), byMouse = gestures(mouseButton);
  const touch = byTouch.tap;
  const untilGameTime = async (time) => {
    const end = Date.now() + 30000;
    while ((await state()).time < time) {
      if (Date.now() > end) throw new Error(`game time ${time} s not reached`);
      await sleep(5);
    }
  };
  // The solver's touches for a level at the page's size (tests/web/level_script.cpp).
  const levelScript = (...args) => execFileSync(env.PP_LEVEL_SCRIPT, args.map(String), { encoding: "utf8" }).trim().split("\n");
  // Makes a script's touches with `input`, each at the game time the solver made it: counted from
  // `start`, and after "opened" from the moment the level is on show.
  const play = async (lines, level, input, start) => {
    for (const line of lines) {
      const [kind, time, ...xy] = line.split(" ");
      if (kind === "opened") {
        start = (await until(`level ${level} opened by the level select`, (s) => s.page === 3 && s.level === level, 5)).time;
      } else if (kind === "tap" || kind === "drag") {
        await untilGameTime(start + Number(time));
        await input[kind](...xy.map(Number));
      }
    }
  };
  const pressBack = async () => {
    await cdp.send("Input.dispatchKeyEvent", { type: "keyDown", key: "Escape", code: "Escape", windowsVirtualKeyCode: 27 });
    await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", key: "Escape", code: "Escape", windowsVirtualKeyCode: 27 });
  };
  const screenshot = async () => (await cdp.send("Page.captureScreenshot", { format: "png" })).data;
  const stored = () => read("localStorage.getItem('picture-puzzles')");
  // A design point of the 800 x 480 space in view pixels of a W x H page.
  const view = (x, y, w = 800, h = 480) => [x * w / 800, h - y * h / 480];

  try {
    await page.goto(url);
    await t.test("the title page is drawn as the native renderer draws it", async () => {
      const s = await until("first complete frame", (s) => s.firstCompleteFrame > 0 && s.page === 1);
      assert.ok(s.webgl >= 1, "a WebGL context");
      await sleep(1200);  // the title page's motions settle by 1 s
      const c = await comparePictures(browser, nativeScreenshot(dir, 800, 480), await screenshot());
      assert.ok(c.probes > 3000, `only ${c.probes} flat probe points`);
      assert.ok(c.misses * 200 <= c.probes, `${c.misses} of ${c.probes} probes differ: ${c.examples.join("; ")}`);
    });

    await t.test("?lang=de shows the German words as the native --lang de does; a missing language says so once", async () => {
      const warnings = [];
      const onConsole = (m) => { if (m.type() === "warning") warnings.push(m.text()); };
      page.on("console", onConsole);
      try {
        await page.goto(url + "?lang=de");
        await until("first complete frame in German", (s) => s.firstCompleteFrame > 0 && s.page === 1);
        await sleep(1200);
        const web = await screenshot();
        const german = await comparePictures(browser, nativeScreenshot(dir, 800, 480, "de"), web);
        assert.ok(german.misses * 200 <= german.probes, `${german.misses} of ${german.probes} probes differ: ${german.examples.join("; ")}`);
        const english = await comparePictures(browser, nativeScreenshot(dir, 800, 480, "en"), web);
        assert.ok(english.misses * 200 > english.probes, "the German page looks like the English one");
        assert.equal(await read("document.documentElement.lang"), "de");

        await page.goto(url + "?lang=xx");
        await until("first complete frame after a missing language", (s) => s.firstCompleteFrame > 0 && s.page === 1);
        assert.equal(warnings.filter((w) => w.includes("there is no language 'xx'")).length, 1, warnings.join("\n"));
        assert.equal(await read("document.documentElement.lang"), "en");
      } finally {
        page.off("console", onConsole);
      }
      await page.goto(url);
      await until("first complete frame in English again", (s) => s.firstCompleteFrame > 0 && s.page === 1);
    });

    await t.test("the audio context runs after a tap and not before", async () => {
      assert.equal((await state()).audio, "suspended");
      assert.equal((await state()).music, "playing", "the menu track is asked for (and waits for the gesture)");
      await touch(...view(20, 20));  // the meadow: no button there
      const s = await until("audio running", (s) => s.audio === "running", 5);
      assert.equal(s.page, 1, "a tap on the meadow keeps the title page");
      await until("menu track sounding", (s) => s.musicSounding, 5);
    });

    await t.test("a tap on the start button reaches the level select", async () => {
      await touch(...view(400, 160));
      await until("level select", (s) => s.page === 2);
      assert.match(await stored(), /Level/);
    });

    await t.test("level 1 is played to its pass by touches", async () => {
      await sleep(1500);  // the level select's entry motion
      await touch(...view(230, 400));
      const opened = await until("level 1", (s) => s.page === 3 && s.level === 1);
      await play(levelScript(1, 800, 480), 1, byTouch, opened.time);
      await until("level 2 opened by the pass flow", (s) => s.level === 2, 20);
      assert.match(await stored(), /i 2 Level/);
    });

    await t.test("the sound setting and the level survive a reload", async () => {
      await pressBack();
      await until("level select after the back key", (s) => s.page === 2);
      await pressBack();
      await until("title page after the back key", (s) => s.page === 1);
      await sleep(800);
      await touch(...view(600, 150));  // the sound option
      await sleep(500);
      await touch(...view(400, 200));  // the switch: sound off
      await until("menu track paused", (s) => s.music === "paused", 5);
      assert.match(await stored(), /b 0 Music/);

      await page.reload();
      const s = await until("title page after the reload", (s) => s.page === 1 && s.firstCompleteFrame > 0);
      assert.equal(s.music, "paused", "the stored sound setting (off) is read back");
      await sleep(1200);
      await touch(...view(400, 160));
      await until("level select", (s) => s.page === 2);
      await sleep(1500);
      await touch(...view(350, 400));  // level 2's button: open only if "Level" 2 was read back
      await until("level 2 from its button", (s) => s.page === 3 && s.level === 2);
    });

    await t.test("a resize keeps the design space fitted", async () => {
      await page.setViewportSize({ width: 1000, height: 600 });
      await until("the canvas follows", async () => true, 1);
      await sleep(300);
      assert.deepEqual(await read("[canvas.width, canvas.height]"), [1000, 600]);
      for (const page of [2, 1]) {
        await pressBack();
        await until(`page ${page}`, (s) => s.page === page);
      }
      await sleep(1200);
      // The title page built at the new size fills it: the start button is at its design point.
      await touch(...view(400, 160, 1000, 600));
      await until("level select at the new size", (s) => s.page === 2);
    });

    await t.test("a level of every family is played to its pass from the level select, by touches and by the mouse", async () => {
      const [w, h] = await read("[canvas.width, canvas.height]");
      // Every level open, as the game stores it: written while no page of the game runs (one
      // that is leaving may still save its own), and read back when the game loads again.
      await page.goto(url + "sw.js");  // a file of the game's origin, shown as text
      await read(`localStorage.setItem("picture-puzzles", ${JSON.stringify(levelScript("every-level-open").join("\n") + "\n")})`);
      await page.goto(url);
      await until("title page with every level open", (s) => s.page === 1 && s.firstCompleteFrame > 0);
      await sleep(1200);
      await touch(...view(400, 160, w, h));
      // Level 1 (tap the right picture) was played above; a page-1 level is opened without its
      // tab, so those come first.
      const runs = [[4, "blink and colour", byTouch], [7, "line matching", byTouch], [15, "drag and drop", byTouch],
        [18, "drag and drop, by the mouse", byMouse], [42, "stages, through all three", byTouch], [51, "route", byTouch]];
      for (const [level, family, input] of runs) {
        const select = await until(`level select before level ${level}`, (s) => s.page === 2);
        // The solver starts once the level select's buttons have come in, 1.5 s after it is built.
        await play(levelScript(level, w, h, "from-select"), level, input, select.time + 1.5);
        const s = await until(`level ${level} (${family}) passed`, (s) => !(s.page === 3 && s.level === level), 20);
        assert.deepEqual([s.page, s.level], [3, level + 1], `level ${level} (${family}): the pass flow opens the next level`);
        await pressBack();
      }
      await until("level select after the last level", (s) => s.page === 2);
    });

    await t.test("the page loads with the server gone after one visit", async () => {
      await until("service worker in control", () => true, 1);
      await read("navigator.serviceWorker.ready.then(() => true)");
      const controlled = await read("new Promise((r) => { if (navigator.serviceWorker.controller) r(true); " +
        "else navigator.serviceWorker.addEventListener('controllerchange', () => r(true)); setTimeout(() => r(false), 10000); })");
      assert.ok(controlled, "the service worker controls the page");
      // Everything is cached once the worker is active (its install caches every file).
      server.kill();
      await new Promise((r) => server.on("exit", r));
      await page.reload();
      const s = await until("title page offline", (s) => s.page === 1 && s.firstCompleteFrame > 0, 20);
      assert.ok(s.webgl >= 1);
    });
    assert.deepEqual(errors, [], "no uncaught errors in the page");
  } finally {
    await context.close();
    server.kill();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
