// Both commands write, through the page's real write path into the chosen folder, exactly the
// bytes the native tests expect: every choice set, the default, and the clock with its lead.
import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { cardLines, checkedDigits, message, openPage, press, readCard, selectDigits }
  from "./support/browser.mjs";
import { servedSite } from "./support/fixture.mjs";
import { choiceFiles, choiceSets, defaultFiles } from "./support/site.mjs";

const site = servedSite();

const defaults = "00000";

async function chooseCard(page) {
  await press(page, "choose");
}

describe("Create configuration file", () => {
  it("writes both files of every one of the 48 choice sets, byte for byte", async () => {
    const { page, context } = await openPage(site.browser, site.url, { clock: [2018, 7, 4, 9, 5, 3] });
    await chooseCard(page);
    assert.equal(choiceSets.length, 48);
    for (const { choices, files } of choiceSets) {
      await selectDigits(page, choices);
      await press(page, "create");
      assert.deepEqual(await readCard(page), files("2018/07/04-09:05:03"), choices);
    }
    await context.close();
  });

  it("shows what the folder holds after the write, read back from it", async () => {
    const { page, context } = await openPage(site.browser, site.url, { clock: [2026, 12, 16, 10, 20, 50] });
    await chooseCard(page);
    await selectDigits(page, "11121");
    await press(page, "create");
    assert.deepEqual(await cardLines(page), [
      "usercfg.txt: 720p@60, Fine, 60Hz, Pale, Disable; clock 2026-12-16 10:20:50",
      "Save Config.txt: 720p@60, Fine, 60Hz, Pale, Disable",
    ]);
    assert.match(await message(page), /^Both files written to card\./);
    assert.equal(await page.$eval("#eject", (line) => line.checkVisibility() && line.textContent),
      "The browser cannot make the card safe to pull out: eject it first.");
    await context.close();
  });

  const leads = [
    { name: "a year end carried by the lead", clock: [2018, 12, 31, 23, 59, 50], lead: "10", dateTime: "2019/01/01-00:00:00" },
    { name: "the lead onto 29 February", clock: [2020, 2, 28, 23, 59, 59], lead: "1", dateTime: "2020/02/29-00:00:00" },
    { name: "29 February into March", clock: [2024, 2, 29, 23, 0, 0], lead: "3600", dateTime: "2024/03/01-00:00:00" },
    { name: "no 29 February in 2100", clock: [2100, 2, 28, 23, 59, 59], lead: "1", dateTime: "2100/03/01-00:00:00" },
    { name: "the longest lead", clock: [2026, 12, 16, 10, 20, 50], lead: "86400", dateTime: "2026/12/17-10:20:50" },
  ];
  for (const { name, clock, lead, dateTime } of leads) {
    it(`sets the camera's clock with ${name}`, async () => {
      const { page, context } = await openPage(site.browser, site.url, { clock, timeZone: "America/New_York" });
      await chooseCard(page);
      await page.$eval("#lead", (input, value) => { input.value = value; }, lead);
      await press(page, "create");
      assert.deepEqual(await readCard(page), choiceFiles(defaults, dateTime));
      await context.close();
    });
  }

  it("refuses a lead outside 0 to 86400 and writes nothing", async () => {
    const { page, context } = await openPage(site.browser, site.url);
    await chooseCard(page);
    for (const lead of ["86401", "-1", "1.5", ""]) {
      await page.$eval("#lead", (input, value) => { input.value = value; }, lead);
      await press(page, "create");
      assert.match(await message(page), /whole number from 0 to 86400/, lead);
    }
    assert.deepEqual(await readCard(page), {});
    await context.close();
  });

  it("reports a clock that the lead takes past the year 9999", async () => {
    const { page, context } = await openPage(site.browser, site.url, { clock: [9999, 12, 31, 23, 59, 59] });
    await chooseCard(page);
    await page.$eval("#lead", (input) => { input.value = "1"; });
    await press(page, "create");
    assert.equal(await message(page), "the clock with the lead is past the year 9999.");
    assert.deepEqual(await readCard(page), {});
    await context.close();
  });
});

describe("Default setting", () => {
  it("selects the defaults and writes the default configuration and saved choices", async () => {
    const { page, context } = await openPage(site.browser, site.url, { clock: [2018, 7, 4, 9, 5, 3] });
    await chooseCard(page);
    await selectDigits(page, "11121");
    await press(page, "default");
    assert.equal(await checkedDigits(page), defaults);
    assert.deepEqual(await readCard(page), defaultFiles("2018/07/04-09:05:03"));
    assert.deepEqual(await cardLines(page), [
      "usercfg.txt: default configuration; clock 2018-07-04 09:05:03",
      "Save Config.txt: 1080p@30 (default), Super Fine, 50Hz (default), Natural (default), Enable (default)",
    ]);
    await context.close();
  });
});

describe("The clock field", () => {
  it("shows the local date and time in the window's format and moves on every second", async () => {
    const { page, context } = await openPage(site.browser, site.url,
      { clock: [2018, 12, 31, 23, 59, 55], running: true, timeZone: "Asia/Tokyo" });
    const label = await page.$eval("label[for=clock]", (element) => element.textContent);
    assert.equal(label, "Date&Time Sync.");
    // Each second's text in turn, however long the page took to load.
    for (const text of ["       2018:12:31  23:59:59", "       2019:01:01  00:00:00", "       2019:01:01  00:00:01"])
      await page.waitForFunction((wanted) => document.getElementById("clock").value === wanted, { timeout: 15000 }, text);
    await context.close();
  });
});
