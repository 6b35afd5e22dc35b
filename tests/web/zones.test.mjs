// "Time zone of the camera's clock": the zones under their current names, the zone used by the
// clock field and the commands, remembered on the device; and for every row of the zone cases
// that zedcfg's tests read, the same DateTime line from the page with the browser in that zone.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, it } from "node:test";
import { dateTimeLine, goTo, openPage, press, readCard } from "./support/browser.mjs";
import { servedSite } from "./support/fixture.mjs";
import { repo } from "./support/site.mjs";

const site = servedSite();
const zoneCases = JSON.parse(readFileSync(join(repo, "tests", "support", "zone-cases.json"),
  "utf8")).cases;
const oldSpellings = ["Asia/Calcutta", "Asia/Katmandu", "Asia/Rangoon", "Asia/Saigon",
  "Europe/Kiev"];
const winter = Date.UTC(2026, 11, 17, 9, 5, 3);

const options = (page) => page.$$eval("#zone option", (items) =>
  items.map((item) => ({ value: item.value, label: item.textContent })));

// As an owner picks it: the select reached first, which lists every zone.
async function chooseZone(page, zone) {
  await page.focus("#zone");
  assert.deepEqual(await page.select("#zone", zone), [zone]);
}

async function writtenDateTime(page, lead) {
  await page.$eval("#lead", (input, value) => { input.value = value; }, String(lead));
  await press(page, "create");
  return dateTimeLine((await readCard(page))["usercfg.txt"]);
}

describe("The zones on offer", () => {
  it("lists the computer's zone, then UTC, then every zone once under its current name",
    async () => {
    const { page, context } = await openPage(site.browser, site.url,
      { clock: winter, timeZone: "Asia/Calcutta" });
    await page.focus("#zone");
    const listed = await options(page);
    assert.deepEqual(listed[0],
      { value: "", label: "This computer's time (Asia/Kolkata, UTC+05:30)" });
    // Offsets named as the core names a fixed zone: UTC itself as "UTC".
    assert.deepEqual(listed[1], { value: "UTC", label: "UTC, UTC" });
    const values = listed.slice(2).map(({ value }) => value);
    assert.equal(new Set(values).size, values.length);
    for (const old of oldSpellings) assert.ok(!values.includes(old), old);
    const browserZones = await page.evaluate(() => Intl.supportedValuesOf("timeZone"));
    assert.equal(values.length, browserZones.length);
    const label = (value) => listed.find((item) => item.value === value)?.label;
    assert.equal(label("Asia/Kathmandu"), "Asia/Kathmandu, UTC+05:45");
    assert.equal(label("Europe/Kyiv"), "Europe/Kyiv, UTC+02:00");
    assert.equal(label("Asia/Ho_Chi_Minh"), "Asia/Ho_Chi_Minh, UTC+07:00");
    assert.equal(label("Asia/Yangon"), "Asia/Yangon, UTC+06:30");
    assert.equal(label("America/St_Johns"), "America/St_Johns, UTC-03:30");
    assert.equal(label("Europe/Berlin"), "Europe/Berlin, UTC+01:00");
    await context.close();
  });

  it("sets the clock field and the file to the chosen zone, and remembers it", async () => {
    const { page, context } = await openPage(site.browser, site.url, { clock: winter });
    await chooseZone(page, "Asia/Kathmandu");
    await page.waitForFunction(() => document.getElementById("clock").value.endsWith("14:50:03"));
    await press(page, "choose");
    assert.equal(await writtenDateTime(page, 7), "DateTime=2026/12/17-14:50:10");
    await goTo(page, site.url);
    assert.equal(await page.$eval("#zone", (select) => select.value), "Asia/Kathmandu");
    assert.equal(await page.$eval("#clock", (input) => input.value.trim()), "2026:12:17  14:50:03");
    await chooseZone(page, "");
    await goTo(page, site.url);
    assert.equal(await page.$eval("#clock", (input) => input.value.trim()), "2026:12:17  10:05:03");
    await context.close();
  });

  const notices = [
    ["Europe/Berlin before its change to summer time", "Europe/Berlin", Date.UTC(2026, 1, 1, 12),
      "The camera keeps this time: it does not change for summer time. " +
      "In Europe/Berlin the clocks change on 2026-03-29."],
    ["Asia/Kathmandu, which keeps its offset", "Asia/Kathmandu", Date.UTC(2026, 1, 1, 12), null],
    ["UTC", "UTC", Date.UTC(2026, 1, 1, 12), null],
  ];
  for (const [name, zone, clock, wanted] of notices) {
    it(`says whether the clocks change within half a year: ${name}`, async () => {
      const { page, context } = await openPage(site.browser, site.url, { clock, timeZone: "UTC" });
      await chooseZone(page, zone);
      const notice = await page.$eval("#zone-change", (line) =>
        (line.hidden ? null : line.textContent));
      assert.equal(notice, wanted);
      await context.close();
    });
  }
});

describe("The zone cases, as zedcfg writes them", () => {
  // The page reads the clock, never a wall time given to it: the rows of a wall time that the
  // zone skips are zedcfg's alone.
  const rows = zoneCases.filter((row) => row.dateTime);
  // One page for all rows: the browser's zone and the pinned clock set anew for each.
  it(`gives each of the ${rows.length} rows' DateTime lines with the browser in the zone`,
    async () => {
    const { page, context } = await openPage(site.browser, site.url,
      { clock: rows[0].instant * 1000 });
    await press(page, "choose");
    for (const row of rows) {
      await page.emulateTimezone(row.zone);
      await page.evaluate((instant) => window.zedPinClock(instant), row.instant * 1000);
      assert.equal(await writtenDateTime(page, row.lead), row.dateTime,
        `${row.zone} ${row.at} + ${row.lead} s (${row.note})`);
    }
    await context.close();
  });

  it("gives the same lines with the zone chosen on the page", async () => {
    const { page, context } = await openPage(site.browser, site.url,
      { clock: rows[0].instant * 1000, timeZone: "America/Los_Angeles" });
    await press(page, "choose");
    for (const row of rows.filter((each) => each.zone !== "UTC")) {
      await chooseZone(page, row.zone);
      await page.evaluate((instant) => window.zedPinClock(instant), row.instant * 1000);
      assert.equal(await writtenDateTime(page, row.lead), row.dateTime,
        `${row.zone} ${row.at} + ${row.lead} s (${row.note})`);
    }
    await context.close();
  });
});
