// The cue to switch the camera on: the countdown after a command that wrote the files, what it
// says to screen readers and when, the tone, the change at the cue, the sentence after it; no
// cue with a lead of 0, one line for a lead too short for one, and a cue that came late.
import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { dateTimeLine, message, openPage, press, readCard, standInPhone, utcInstantOf }
  from "./support/browser.mjs";
import { servedSite } from "./support/fixture.mjs";

const site = servedSite();

// Records what the cue's live region says and every tone started, with the wall clock's time.
function recordCue() {
  window.zedSpoken = [];
  window.zedTones = [];
  const start = OscillatorNode.prototype.start;
  OscillatorNode.prototype.start = function (...args) {
    window.zedTones.push(Date.now());
    return start.apply(this, args);
  };
  new MutationObserver(() => {
    const text = document.getElementById("cue-spoken").textContent;
    if (text) window.zedSpoken.push({ text, at: Date.now() });
  }).observe(document.getElementById("cue-spoken"), { childList: true, subtree: true });
}

async function command(page, { lead, startDelay = "0", sound = true, id = "create" }) {
  await page.$eval("#lead", (input, value) => { input.value = value; }, String(lead));
  await page.$eval("#start-delay", (input, value) => { input.value = value; }, startDelay);
  if (await page.$eval("#sound", (box) => box.checked) !== sound) await page.click("#sound");
  await press(page, id);
}

// The instant T that usercfg.txt names, the page's zone being UTC.
const writtenInstant = async (page) =>
  utcInstantOf(dateTimeLine((await readCard(page))["usercfg.txt"]));

const hms = (instant) => new Date(instant).toISOString().slice(11, 19);
const cueState = (page) => page.evaluate(() => ({
  hidden: document.getElementById("cue").hidden,
  title: document.getElementById("cue-title").textContent,
  now: document.getElementById("cue").classList.contains("now"),
  left: document.getElementById("cue-left").hidden ? null
    : document.getElementById("cue-seconds").textContent,
  late: document.getElementById("cue-late").textContent,
  after: document.getElementById("cue-after").textContent,
}));

describe("The countdown", () => {
  it("counts down, speaks at 10, 5, 3, 2 and 1, sounds and buzzes at the cue, tells the clock "
    + "after, and keeps the screen on until then", async () => {
    const { page, context, errors } = await openPage(site.browser, site.url, { timeZone: "UTC" });
    await page.evaluate(recordCue);
    await page.evaluate(standInPhone);
    await press(page, "choose");
    // The cue 11.6 s after the written second: between 10.6 and 11.6 s after the click.
    await command(page, { lead: 14, startDelay: "2.4" });
    const cue = await writtenInstant(page) - 2400;
    const running = await cueState(page);
    assert.equal(running.hidden, false);
    assert.equal(running.title, `Switch the camera on at ${hms(Math.round(cue / 1000) * 1000)}`);
    assert.match(running.left, /^\d+\.\d s$/);
    assert.match(await message(page), new RegExp(running.title));
    // Drawn every frame: the tenths move.
    const seen = new Set();
    for (let i = 0; i < 5; ++i) {
      seen.add((await cueState(page)).left);
      await new Promise((resolve) => setTimeout(resolve, 120));
    }
    assert.ok(seen.size >= 4, [...seen].join(" "));
    assert.deepEqual(await page.evaluate(() => window.zedAwake), ["lock 1"]);

    await page.waitForFunction(() => document.getElementById("cue").classList.contains("now"),
      { timeout: 15000 });
    const atCue = await cueState(page);
    assert.equal(atCue.title, "Switch the camera on now");
    assert.equal(atCue.left, null);
    assert.equal(atCue.late, "");
    const spoken = await page.evaluate(() => window.zedSpoken);
    assert.deepEqual(spoken.map(({ text }) => text), ["10 seconds", "5 seconds", "3 seconds",
      "2 seconds", "1 second", "Switch the camera on now"]);
    const spokenNow = spoken.at(-1).at;
    assert.ok(spokenNow >= cue && spokenNow - cue < 50, `${spokenNow - cue} ms after the cue`);
    const tones = await page.evaluate(() => window.zedTones);
    assert.equal(tones.length, 1);
    assert.ok(Math.abs(tones[0] - cue) < 50);
    assert.deepEqual(await page.evaluate(() => window.zedBuzz), [200]);
    assert.deepEqual(await page.evaluate(() => window.zedAwake), ["lock 1"]);

    await page.waitForFunction(() => document.getElementById("cue-after").textContent !== "",
      { timeout: 15000 });
    const after = hms(Math.floor((cue + 10000) / 1000) * 1000);
    assert.match((await cueState(page)).after, new RegExp(`camera's clock now reads ${after}`));
    assert.deepEqual(await page.evaluate(() => window.zedAwake), ["lock 1", "release 1"]);
    assert.deepEqual(errors, []);
    await context.close();
  });

  it("stays silent and still with the sound cleared, gives the cue with the screen lock refused, "
    + "and says how late a held-back cue is", async () => {
    const { page, context, errors } = await openPage(site.browser, site.url, { timeZone: "UTC" });
    await page.evaluate(recordCue);
    await page.evaluate(standInPhone);
    await page.evaluate(() => { window.zedAwakeRefused = true; });
    await command(page, { lead: 4, startDelay: "0.5", sound: false });
    // The page's one thread held up over the cue, as a busy or sleeping computer holds it.
    await page.evaluate(() => { const end = Date.now() + 5000; while (Date.now() < end); });
    await page.waitForFunction(() => document.getElementById("cue").classList.contains("now"));
    const state = await cueState(page);
    assert.equal(state.title, "Switch the camera on now");
    assert.match(state.late, /^The browser gave this cue \d+\.\d s late\.$/);
    assert.deepEqual(await page.evaluate(() => window.zedTones), []);
    assert.deepEqual(await page.evaluate(() => [window.zedBuzz, window.zedAwake]), [[], []]);
    assert.deepEqual(errors, []);
    assert.equal(await page.evaluate(() => localStorage.getItem("zed-setup.sound")), "off");
    await context.close();
  });

  it("gives no cue with a lead of 0, one line for a lead too short; a new command replaces it",
    async () => {
    const { page, context } = await openPage(site.browser, site.url, { timeZone: "UTC" });
    await command(page, { lead: 0 });
    assert.equal((await cueState(page)).hidden, true);
    assert.doesNotMatch(await message(page), /camera on/);

    await command(page, { lead: 3, startDelay: "0.5" });
    assert.equal((await cueState(page)).hidden, true);
    assert.match(await message(page), /^Both files are ready to download\..* cue/);

    await command(page, { lead: 30 });
    const first = await cueState(page);
    assert.equal(first.hidden, false);
    await command(page, { lead: 60 });
    const second = await cueState(page);
    assert.equal(second.hidden, false);
    assert.notEqual(second.title, first.title);
    assert.equal(await page.$$eval("#cue", (all) => all.length), 1);
    await command(page, { lead: 0, id: "default" });
    assert.equal((await cueState(page)).hidden, true);
    await context.close();
  });

  it("refuses a start-up time outside 0 to 30 s in tenths, with the focus on it", async () => {
    const { page, context } = await openPage(site.browser, site.url);
    for (const wrong of ["30.1", "-1", "2.55", "x"]) {
      await command(page, { lead: 20, startDelay: wrong });
      assert.match(await message(page), /start/);
      assert.equal(await page.evaluate(() => document.activeElement.id), "start-delay");
      assert.equal((await cueState(page)).hidden, true);
    }
    await context.close();
  });
});
