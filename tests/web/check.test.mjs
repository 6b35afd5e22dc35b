// "Check the camera's clock": the large clock of the chosen zone, redrawn every frame while the
// check is open, the comparison of the two readings of one frame, and the correction of the
// start-up time after a cue.
import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { openPage, press } from "./support/browser.mjs";
import { servedSite } from "./support/fixture.mjs";

const site = servedSite();

const clockText = (page) => page.$eval("#check-clock", (clock) => clock.textContent);

async function compare(page, pageTime, stamp) {
  await page.$eval("#check-page", (input, value) => { input.value = value; }, pageTime);
  await page.$eval("#check-stamp", (input, value) => { input.value = value; }, stamp);
  await page.click("#check-compare");
  return page.evaluate(() => ({
    result: document.getElementById("check-result").textContent,
    correct: !document.getElementById("check-correct").hidden,
  }));
}

describe("The check's clock", () => {
  it("opens by keyboard and shows the chosen zone's time with tenths, every frame", async () => {
    const { page, context } = await openPage(site.browser, site.url,
      { clock: Date.UTC(2026, 11, 17, 9, 5, 3, 250), running: true, timeZone: "Europe/Berlin" });
    await page.focus("#zone");
    await page.select("#zone", "Asia/Kathmandu");
    // Pinned again here: on a busy machine the page takes seconds to open.
    await page.evaluate(() => window.zedPinClock(Date.UTC(2026, 11, 17, 9, 5, 3, 250)));
    await page.focus("#check summary");
    await page.keyboard.press("Enter");
    assert.equal(await page.$eval("#check", (details) => details.open), true);
    assert.match(await clockText(page), /^14:50:0[34]\.\d$/);
    const seen = new Set();
    for (let i = 0; i < 6; ++i) {
      seen.add(await clockText(page));
      await page.evaluate(() => new Promise((resolve) =>
        requestAnimationFrame(() => setTimeout(resolve, 110))));
    }
    assert.ok(seen.size >= 5, [...seen].join(" "));
    await context.close();
  });
});

describe("Comparing the readings", () => {
  const cases = [
    ["ahead", "10:20:30.6", "10:20:31", /^The camera's clock is 0\.4 s ahead/],
    ["behind", "10:20:31.3", "10:20:31", /^The camera's clock is 0\.3 s behind/],
    ["right to a tenth", "10:20:31.0", "10:20:31", /^The camera's clock is right to a tenth/],
    ["across midnight", "23:59:59.8", "00:00:00", /^The camera's clock is 0\.2 s ahead/],
    ["more than 12 hours apart", "2026-12-17 10:20:30.6", "2026-12-17 23:20:31", /12 hours/],
    ["malformed", "10:2x:30.6", "10:20:31", /./],
  ];
  it("says how far the camera's clock is off, or why the readings cannot be right", async () => {
    const { page, context } = await openPage(site.browser, site.url);
    await page.click("#check summary");
    for (const [name, pageTime, stamp, wanted] of cases) {
      const { result, correct } = await compare(page, pageTime, stamp);
      assert.match(result, wanted, name);
      // Without a cue in this visit there is nothing to correct.
      assert.equal(correct, false, name);
    }
    await context.close();
  });

  it("corrects the start-up time after a cue, and remembers it", async () => {
    const { page, context } = await openPage(site.browser, site.url, { timeZone: "UTC" });
    await page.$eval("#lead", (input) => { input.value = "4"; });
    await page.$eval("#start-delay", (input) => { input.value = "1.0"; });
    await press(page, "create");
    await page.waitForFunction(() => document.getElementById("cue").classList.contains("now"));
    await page.click("#check summary");
    const { correct } = await compare(page, "10:20:30.6", "10:20:31");
    assert.equal(correct, true);
    await page.click("#check-correct");
    assert.equal(await page.$eval("#start-delay", (input) => input.value), "0.6");
    assert.equal(await page.evaluate(() => localStorage.getItem("zed-setup.start-delay")), "0.6");
    // A second reading of the same camera, set at the same cue for 1.0 s.
    const behind = await compare(page, "10:20:31.5", "10:20:31");
    assert.equal(behind.correct, true);
    await page.click("#check-correct");
    assert.equal(await page.$eval("#start-delay", (input) => input.value), "1.5");
    await context.close();
  });
});
