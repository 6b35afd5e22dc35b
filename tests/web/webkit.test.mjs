// The page in WebKitGTK, Safari's engine, over plain WebDriver: what a Safari user meets, as far
// as WebKitGTK runs it. No folder API there: every command offers both files as downloads, which
// the browser saves into a folder of the test's own and which are checked byte for byte.
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { createRequire } from "node:module";
import { pathToFileURL } from "node:url";
import { after, before, describe, it } from "node:test";
import { serve } from "../../web/tools/serve.mjs";
import { dateTimeLine, utcInstantOf } from "./support/browser.mjs";
import { choiceFiles, defaultFiles, singleFile, siteDir } from "./support/site.mjs";
import { Key, startWebKit, webKitMissing } from "./support/webdriver.mjs";

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
const names = ["Save Config.txt", "usercfg.txt"];
const ready = () => document.documentElement.dataset.ready === "true";
const text = (id) => document.getElementById(id).textContent;

describe("In WebKitGTK", { skip: webKitMissing }, () => {
  let webkit;
  let server;
  let browser;
  before(async () => {
    server = await serve(siteDir);
    webkit = await startWebKit();
    browser = await webkit.session({ timeZone: "UTC" });
  });
  after(async () => {
    await browser?.close();
    await webkit?.stop();
    await server?.close();
  });

  async function open(url = server.url) {
    await browser.go(url);
    await browser.until(ready);
  }
  // Presses the button and waits until its command has ended; `inFrame`: by a script's click,
  // which the driver's clicks into a frame do not always reach.
  async function press(id, { inFrame = false } = {}) {
    const ended = await browser.run(() => Number(document.getElementById("settings").dataset.ended || 0));
    if (inFrame) await browser.run((which) => document.getElementById(which).click(), id);
    else await browser.click(`#${id}`);
    await browser.until((before) => Number(document.getElementById("settings").dataset.ended || 0) > before,
      { args: [ended] });
  }
  const setValue = (id, value) => browser.run((which, to) => {
    const field = document.getElementById(which);
    field.value = to;
    field.dispatchEvent(new Event("change", { bubbles: true }));
  }, id, value);
  // Both files of the downloads, saved at one click; checked against the native tests' files
  // at the DateTime written, which must be the browser's clock.
  async function downloadBoth(expected, lead = 0) {
    const clicked = Date.now() + lead * 1000;
    await browser.click("#download-both");
    const files = await webkit.downloads.files(names);
    const written = utcInstantOf(dateTimeLine(files["usercfg.txt"]));
    assert.ok(Math.abs(written - clicked) < 3000, `${written - clicked} ms from the clock`);
    // The date and time alone: the default file's line ends in an extra LF of its own.
    const [dateTime] = dateTimeLine(files["usercfg.txt"]).match(/[\d/:-]{19}/);
    assert.deepEqual(files, expected(dateTime));
    return written;
  }

  it("starts, ticks, says what it cannot do and writes both commands' files as downloads",
    async () => {
    await open();
    const first = await browser.run(() => document.getElementById("clock").value);
    await browser.until((was) => document.getElementById("clock").value !== was, { args: [first] });
    assert.equal(await browser.run(() => document.getElementById("choose").hidden), true);
    assert.equal((await browser.run(text, "no-folder")).replace(/\s+/g, " ").trim(),
      "This browser cannot write into the card's folder: each command offers both files as downloads.");
    await browser.run((digits) => document.querySelectorAll("fieldset").forEach((set, index) =>
      set.querySelectorAll("input")[Number(digits[index])].click()), "10111");
    await press("create");
    assert.match(await browser.run(text, "message"), /^Both files are ready to download\./);
    await downloadBoth((dateTime) => choiceFiles("10111", dateTime));
    await press("default");
    await downloadBoth(defaultFiles);
  });

  it("shows the chosen zone's time and remembers the zone, start-up time and sound", async () => {
    await open();
    await browser.run(() => localStorage.clear());
    await open();
    const kathmandu = new Intl.DateTimeFormat("en-CA", { timeZone: "Asia/Kathmandu", hourCycle: "h23",
      year: "numeric", month: "2-digit", day: "2-digit", hour: "2-digit", minute: "2-digit" });
    const clockAt = (instant) => {
      const [date, time] = kathmandu.format(instant).split(", ");
      return `${date.replaceAll("-", ":")}  ${time}`;
    };
    // The zones are listed when the select is reached.
    await browser.run(() => document.getElementById("zone").focus());
    await browser.until(() => document.getElementById("zone").options.length > 100);
    await setValue("zone", "Asia/Kathmandu");
    await setValue("start-delay", "2.5");
    await browser.click("#sound");
    await open();
    const before = clockAt(Date.now());
    const shown = await browser.run(() => ({ zone: document.getElementById("zone").value,
      delay: document.getElementById("start-delay").value, sound: document.getElementById("sound").checked,
      clock: document.getElementById("clock").value.trim().slice(0, 17) }));
    assert.deepEqual({ ...shown, clock: null }, { zone: "Asia/Kathmandu", delay: "2.5", sound: false, clock: null });
    assert.ok([before, clockAt(Date.now())].includes(shown.clock), shown.clock);
    await browser.run(() => localStorage.clear());
  });

  it("counts down and gives the cue, never early, with its tone's audio context made", async () => {
    await open();
    await browser.run(() => {
      window.zedTones = [];
      const Made = window.AudioContext;
      window.AudioContext = class extends Made {
        constructor(...args) {
          super(...args);
          window.zedAudio = this;
        }
      };
      const start = OscillatorNode.prototype.start;
      OscillatorNode.prototype.start = function (...args) {
        window.zedTones.push(Date.now());
        return start.apply(this, args);
      };
      new MutationObserver(() => {
        if (document.getElementById("cue-title").textContent === "Switch the camera on now")
          window.zedCueShown ??= performance.timeOrigin + performance.now();
      }).observe(document.getElementById("cue-title"), { childList: true, characterData: true, subtree: true });
    });
    await setValue("lead", "5");
    await setValue("start-delay", "0.7");
    await press("create");
    assert.match(await browser.run(text, "cue-title"), /^Switch the camera on at \d\d:\d\d:\d\d$/);
    const written = await downloadBoth((dateTime) => choiceFiles("00000", dateTime), 5);
    const shown = await browser.until(() => window.zedCueShown, { timeout: 8000 });
    // Never early; how close it comes is scripts/bench --cue's to measure, not a test's.
    assert.ok(shown >= written - 700, `the cue ${written - 700 - shown} ms before T - d`);
    assert.equal(await browser.run(() => window.zedAudio instanceof AudioContext && window.zedTones.length), 1);
    assert.equal(await browser.run(text, "cue-late"), "");
  });

  it("checks the camera's clock by keyboard, its large clock ticking", async () => {
    await open();
    await browser.click("#check-summary");
    const first = await browser.until(() => document.getElementById("check-clock").textContent);
    assert.match(first, /^\d\d:\d\d:\d\d\.\d$/);
    await browser.until((was) => document.getElementById("check-clock").textContent !== was, { args: [first] });
    await browser.type("#check-page", "10:20:30.6");
    await browser.keys(Key.Tab);
    await browser.keys(..."10:20:31", Key.Enter);
    assert.equal(await browser.until(() => document.getElementById("check-result").textContent),
      "The camera's clock is 0.4 s ahead");
  });

  it("writes by keyboard alone, a choice changed with the arrows", async () => {
    await open();
    await browser.run(() => document.activeElement.blur());
    const reach = async (wanted) => {
      for (let i = 0; i < 40; ++i) {
        await browser.keys(Key.Tab);
        const at = await browser.run(() => [document.activeElement.id, document.activeElement.name]);
        if (at.includes(wanted)) return;
      }
      throw new Error(`the keyboard never reached ${wanted}`);
    };
    await reach("VideoSize");
    await browser.keys(Key.Down);
    await reach("create");
    await browser.keys(Key.Enter);
    await browser.until(() => !document.getElementById("downloads").hidden);
    await downloadBoth((dateTime) => choiceFiles("10000", dateTime));
  });

  // axe-core goes in as a script of the driver's, which the page's policy does not stop.
  async function audit(rules) {
    await browser.call("POST", "/execute/sync", { script: `${axeSource}; return typeof axe;`, args: [] });
    return browser.runAsync(async (extra) => (await window.axe.run(document, { rules: extra }))
      .violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(" ")}`), rules);
  }

  // A window of WebKitGTK's browser is 447 pixels wide at least: the smaller screens are frames
  // of their size, which give the page their width as a phone's screen does, in a page of a
  // server of their own.
  const screens = [[320, 568], [390, 844], [568, 320]];
  let frames;
  const framesDir = mkdtempSync(join(tmpdir(), "zed-webkit-screens-"));
  before(async () => {
    writeFileSync(join(framesDir, "screen.html"), `<!doctype html><body style="margin:0"><script>
      const { src, width, height } = Object.fromEntries(new URLSearchParams(location.search));
      const frame = Object.assign(document.createElement("iframe"), { src, width, height });
      frame.style.border = "0";
      frame.addEventListener("load", () => { window.zedFramed = true; });
      document.body.append(frame);
    </script></body>`);
    frames = await serve(framesDir);
  });
  after(async () => {
    await frames?.close();
    rmSync(framesDir, { recursive: true, force: true });
  });
  for (const [width, height] of screens) {
    it(`fits ${width} × ${height}: nothing sideways, the clock whole, axe-core's target size met`,
      async () => {
      // The whole frame in the window, where the driver clicks.
      await browser.setSize(1024, height + 200);
      await browser.go(`${frames.url}screen.html?${new URLSearchParams({ src: server.url, width, height })}`);
      await browser.until(() => window.zedFramed);
      await browser.frame("iframe");
      try {
        await browser.until(ready);
        assert.equal(await browser.run(() => innerWidth), width);
        await setValue("lead", "40");
        await press("create", { inFrame: true });
        await browser.run(() => { document.getElementById("check").open = true; });
        const layout = await browser.run(() => {
          const root = document.documentElement;
          const clock = document.getElementById("clock");
          return {
            sideways: root.scrollWidth - root.clientWidth,
            beyond: [...document.querySelectorAll("button, input, select, summary, a, label, legend")]
              .filter((element) => element.getClientRects().length
                && element.getBoundingClientRect().right > root.clientWidth + 0.5)
              .map((element) => element.id || element.textContent),
            clockCut: clock.scrollWidth > clock.clientWidth,
          };
        });
        assert.deepEqual(layout, { sideways: 0, beyond: [], clockCut: false });
        assert.deepEqual(await audit({ "target-size": { enabled: true } }), []);
      } finally {
        await browser.frame(null);
      }
    });
  }

  it("opens the single file from file:// and offers its downloads", async () => {
    await open(pathToFileURL(singleFile).href);
    await press("create");
    await downloadBoth((dateTime) => choiceFiles("00000", dateTime));
  });

  it("opens from its service worker's cache once the server is gone", async () => {
    const own = await serve(siteDir);
    try {
      await open(own.url);
      const controlled = await browser.runAsync(async () => {
        if (!("serviceWorker" in navigator)) return false;
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller)
          await new Promise((resolve) => navigator.serviceWorker.addEventListener("controllerchange", resolve));
        return true;
      });
      assert.equal(controlled, true);
    } finally {
      await own.close();
    }
    await open(own.url);
    await press("create");
    await downloadBoth((dateTime) => choiceFiles("00000", dateTime));
  });
});
