// The page on a phone: downloads that say the names the camera reads and come in one click,
// Android's picker refusing a folder, the screen kept on for the check's clock, another card for
// a running cue at the same T, and small screens a finger can use.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { describe, it } from "node:test";
import { dateTimeLine, goTo, message, openPage, press, readCard, selectDigits, standInPhone,
  utcInstantOf } from "./support/browser.mjs";
import { downloadsOf } from "./support/downloads.mjs";
import { servedSite } from "./support/fixture.mjs";
import { choiceFiles } from "./support/site.mjs";

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
const site = servedSite();
const pickerRefused = "The browser would not let the page write into that folder: choose the "
  + "card itself, or use the downloads below.";
const iPhone = "Mozilla/5.0 (iPhone; CPU iPhone OS 18_1 like Mac OS X) AppleWebKit/605.1.15 "
  + "(KHTML, like Gecko) Version/18.1 Mobile/15E148 Safari/604.1";

const shown = (page, id) => page.$eval(`#${id}`, (element) => !element.hidden);
const setLead = (page, lead) => page.$eval("#lead", (input, value) => { input.value = value; }, String(lead));

describe("Downloads the camera reads", () => {
  it("name the card's files exactly, tell what to do with a renamed copy, and come both at one click",
    async () => {
    const { page, context } = await openPage(site.browser, site.url,
      { clock: [2019, 3, 31, 1, 59, 58], picker: false });
    const downloads = await downloadsOf(site.browser, context);
    await selectDigits(page, "01101");
    await press(page, "create");
    const names = await page.$eval("#download-names", (text) => text.textContent.replace(/\s+/g, " "));
    assert.match(names, /exactly these names: usercfg\.txt and Save Config\.txt\./);
    assert.match(names, /such as usercfg \(1\)\.txt: rename such a copy .* or remove the older file/);
    assert.equal(await shown(page, "download-files-app"), false);
    await page.click("#download-both");
    assert.deepEqual(await downloads.files(2), choiceFiles("01101", "2019/03/31-01:59:58"));
    // The two links stay, each a file.
    assert.deepEqual(await page.$$eval("#downloads a[download]", (links) => links.map((link) => link.download)),
      ["usercfg.txt", "Save Config.txt"]);
    await downloads.close();
    await context.close();
  });
});

describe("Android's picker refusing the folder", () => {
  const refusals = [
    ["a SecurityError", { zedPickerFault: "SecurityError" }],
    ["a NotAllowedError", { zedPickerFault: "NotAllowedError" }],
    ["a folder granted for reading only", { zedPickerGrant: "denied" }],
    ["any other failure", { zedPickerFault: "InvalidStateError" }],
  ];
  for (const [name, stand] of refusals) {
    it(`says so in one line and offers the downloads at once on ${name}`, async () => {
      const { page, context } = await openPage(site.browser, site.url,
        { clock: [2024, 2, 29, 23, 59, 59] });
      const downloads = await downloadsOf(site.browser, context);
      await page.evaluate((values) => Object.assign(window, values), stand);
      await press(page, "choose");
      assert.equal(await message(page),
        `${pickerRefused} Both files are ready to download. Copy them to the card's top folder.`);
      assert.equal(await shown(page, "card"), false);
      assert.equal(await shown(page, "restore"), true);
      await page.click("#download-both");
      assert.deepEqual(await downloads.files(2), choiceFiles("00000", "2024/02/29-23:59:59"));
      await downloads.close();
      await context.close();
    });
  }

  it("leaves everything as it was when the owner cancels the picker", async () => {
    const { page, context } = await openPage(site.browser, site.url);
    await page.evaluate(() => { window.zedPickerFault = "AbortError"; });
    await press(page, "choose");
    assert.equal(await message(page), "");
    assert.deepEqual([await shown(page, "downloads"), await shown(page, "card")], [false, false]);
    await context.close();
  });
});

describe("The screen stays on", () => {
  it("while the check's clock is open, and is let go when it closes", async () => {
    const { page, context } = await openPage(site.browser, site.url);
    await page.evaluate(standInPhone);
    await page.click("#check summary");
    await page.waitForFunction(() => window.zedAwake.length === 1);
    await page.click("#check summary");
    await page.waitForFunction(() => window.zedAwake.length === 2);
    assert.deepEqual(await page.evaluate(() => window.zedAwake), ["lock 1", "release 1"]);
    await context.close();
  });
});

describe("Another card for the running cue", () => {
  const writtenAt = (files) => dateTimeLine(files["usercfg.txt"]).slice("DateTime=".length);

  it("asks for the next card's folder and writes it with the same T, its choices the form's",
    async () => {
    const { page, context, errors } = await openPage(site.browser, site.url,
      { clock: Date.UTC(2026, 5, 1, 8, 0, 0), running: true, timeZone: "UTC" });
    await setLead(page, 20);
    await press(page, "choose");
    await page.evaluate(() => window.zedPinClock(Date.UTC(2026, 5, 1, 8, 0, 0, 400)));
    await press(page, "create");
    const first = await readCard(page);
    const dateTime = writtenAt(first);
    assert.equal(dateTime, "2026/06/01-08:00:20");
    const heading = await page.$eval("#cue-title", (title) => title.textContent);
    assert.equal(await shown(page, "cue-another"), true);
    // Six seconds on, as the first card goes into its camera: a reading plus the lead would move.
    await page.evaluate(() => window.zedPinClock(Date.UTC(2026, 5, 1, 8, 0, 6, 900)));
    await page.evaluate(() => { window.zedCardFolder = "card2"; });
    await selectDigits(page, "10020");
    await press(page, "cue-another");
    assert.deepEqual(await readCard(page, "card2"), choiceFiles("10020", dateTime));
    assert.deepEqual(await readCard(page), first);
    assert.match(await message(page), /^Both files written to card2\. .* For the same cue as the card before\.$/);
    assert.equal(await page.$eval("#cue-title", (title) => title.textContent), heading);
    assert.equal(await page.$eval("#folder-name", (name) => name.textContent), "card2");
    assert.deepEqual(errors, []);
    await context.close();
  });

  it("offers the downloads anew without the folder API, and no card in the last 3 s", async () => {
    const { page, context } = await openPage(site.browser, site.url,
      { clock: Date.UTC(2026, 5, 1, 8, 0, 0), running: true, timeZone: "UTC", picker: false });
    const downloads = await downloadsOf(site.browser, context);
    await setLead(page, 30);
    await page.$eval("#start-delay", (input) => { input.value = "1.5"; });
    await press(page, "create");
    await page.click("#download-both");
    const first = await downloads.files(2);
    const instant = utcInstantOf(dateTimeLine(first["usercfg.txt"]));
    await page.evaluate((at) => window.zedPinClock(at), instant - 12000);
    await press(page, "cue-another");
    assert.match(await message(page), /For the same cue as the card before\.$/);
    // Into a folder of their own, as if the first ones were moved onto their card; one link at
    // a time: chromium lets a page start several downloads of one click once.
    const again = await downloadsOf(site.browser, context);
    await page.click("#download-configuration");
    await page.click("#download-saved-choices");
    assert.deepEqual(await again.files(2), first);
    await again.close();

    // 2.9 s before the cue at T − 1.5 s the button goes; the core refuses a click all the same.
    await page.evaluate((at) => window.zedPinClock(at), instant - 4400);
    await page.waitForFunction(() => document.getElementById("cue-another").hidden);
    await page.$eval("#cue-another", (button) => button.click());
    await page.waitForFunction(() => /Less than 3 s/.test(document.getElementById("message").textContent));
    assert.equal(await message(page),
      "Less than 3 s are left before the cue: there is no time to write another card for it.");
    assert.equal(await shown(page, "cue"), true);
    await downloads.close();
    await context.close();
  });
});

describe("Small screens", () => {
  const screens = [
    ["a 320-pixel-wide phone", { width: 320, height: 568 }],
    ["the same phone on its side", { width: 568, height: 320 }],
    ["an iPhone", { width: 390, height: 844 }, iPhone],
  ];
  for (const [name, size, userAgent] of screens) {
    it(`fits ${name}: nothing sideways, nothing cut, every target 24 px, the clocks large`, async () => {
      const { page, context } = await openPage(site.browser, undefined, { bypassCSP: true,
        picker: !userAgent, viewport: { ...size, isMobile: true, hasTouch: true } });
      if (userAgent) await page.setUserAgent(userAgent);
      await goTo(page, site.url);
      await setLead(page, 40);
      await press(page, "create");
      await page.click("#check summary");
      await page.waitForFunction(() => document.getElementById("check-clock").textContent !== "");
      assert.equal(await shown(page, "download-files-app"), Boolean(userAgent));
      const layout = await page.evaluate(() => {
        const root = document.documentElement;
        const column = document.querySelector("main").getBoundingClientRect().width;
        const clock = document.getElementById("clock");
        const widthOf = (id) => {
          const range = document.createRange();
          range.selectNodeContents(document.getElementById(id));
          return range.getBoundingClientRect().width / column;
        };
        return {
          sideways: root.scrollWidth - root.clientWidth,
          beyond: [...document.querySelectorAll("button, input, select, summary, a, label, legend")]
            .filter((element) => element.getClientRects().length
              && element.getBoundingClientRect().right > root.clientWidth + 0.5)
            .map((element) => element.id || element.textContent),
          clockCut: clock.scrollWidth > clock.clientWidth,
          countdown: widthOf("cue-left"),
          checkClock: widthOf("check-clock"),
        };
      });
      assert.equal(layout.sideways, 0);
      assert.deepEqual(layout.beyond, []);
      assert.equal(layout.clockCut, false);
      // Read from an arm's length: each fills a good part of the column.
      assert.ok(layout.countdown > 0.45, `countdown ${layout.countdown}`);
      assert.ok(layout.checkClock > 0.45, `check ${layout.checkClock}`);
      await page.addScriptTag({ content: axeSource });
      const violations = await page.evaluate(async () => (await window.axe.run(document,
        { rules: { "target-size": { enabled: true } } })).violations.map((v) =>
        `${v.id}: ${v.nodes.map((n) => n.target).join(" ")}`));
      assert.deepEqual(violations, []);
      await context.close();
    });
  }
});
