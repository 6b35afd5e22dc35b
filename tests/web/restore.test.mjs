// Choosing a card folder restores its Save Config.txt as the window does at start-up, with the
// same rules and errors, and says what both files hold in the words of zedcfg show.
import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { cardLines, checkedDigits, message, openPage, press, seedCard }
  from "./support/browser.mjs";
import { servedSite } from "./support/fixture.mjs";
import { choiceFiles, defaultFiles } from "./support/site.mjs";

const site = servedSite();

const bytes = (text) => Buffer.from(text, "latin1");
const nonDefault = "VideoSize=3\r\nVideoQuality=1\r\nColor=2\r\nFlicker=1\r\nTimeStamp=3";

// The window's restore table, as the page's digits in the model's group order (video size,
// quality, flicker, colour, time stamp).
const restoreCases = [
  ["CR LF", nonDefault, "11121"],
  ["lone LF", nonDefault.replaceAll("\r\n", "\n"), "11121"],
  ["CR LF after the last line", `${nonDefault}\r\n`, "11121"],
  ["sixth and later lines change nothing", `${nonDefault}\r\nVideoSize=1\r\nColor=0\r\n`, "11121"],
  ["a byte-order mark spoils line 0 only", `\xEF\xBB\xBF${nonDefault}`, "01121"],
  ["case matters", "videoSize=3\r\nVideoQuality=1\r\nColor=0\r\nFlicker=0\r\nTimeStamp=1", "01000"],
  ["a trailing blank matters", "VideoSize=3 \r\nVideoQuality=0\r\nColor=0\r\nFlicker=0\r\nTimeStamp=1", "00000"],
  ["blanks around the equals sign matter", "VideoSize = 3\r\nx\r\nx\r\nx\r\nTimeStamp=3", "00001"],
  ["an inserted empty line shifts the rest", "VideoSize=3\r\n\r\nVideoQuality=1\r\nColor=2\r\nFlicker=1\r\nTimeStamp=3", "10000"],
  ["TimeStamp=1 keeps Enable", "x\r\nx\r\nx\r\nx\r\nTimeStamp=1", "00000"],
  ["no line matches", "a\r\nb\r\nc\r\nd\r\ne", "00000"],
  ["the default saved choices restore the defaults", defaultFiles("2018/07/04-09:05:03")["Save Config.txt"].toString("latin1"), "00000"],
  ["long lines match nothing", `VideoSize=3${" ".repeat(100000)}\r\nVideoQuality=1\r\nColor=2\r\nFlicker=1\r\nTimeStamp=3`, "01121"],
  // The core starts with 1 MiB of memory and grows it as a file asks.
  ["a line of 3 MiB matches nothing", `VideoSize=3${" ".repeat(3 << 20)}\r\nVideoQuality=1\r\nColor=2\r\nFlicker=1\r\nTimeStamp=3`, "01121"],
];

describe("Choose card folder", () => {
  for (const [name, text, digits] of restoreCases) {
    it(`restores the saved choices: ${name}`, async () => {
      const { page, context } = await openPage(site.browser, site.url);
      await seedCard(page, { "Save Config.txt": bytes(text) });
      await press(page, "choose");
      assert.equal(await checkedDigits(page), digits);
      assert.doesNotMatch(await message(page), /Cannot|List index/);
      await context.close();
    });
  }

  const failures = [
    ["an empty file fails at line 0 before any change", "", "00000", "List index out of bounds (0)"],
    ["one line applies line 0, then fails at line 4", "VideoSize=3", "10000", "List index out of bounds (4)"],
    ["a NUL ends the text", "VideoSize=3\r\n\0TimeStamp=3", "10000", "List index out of bounds (4)"],
  ];
  for (const [name, text, digits, error] of failures) {
    it(`shows the restore's error: ${name}`, async () => {
      const { page, context } = await openPage(site.browser, site.url);
      await seedCard(page, { "Save Config.txt": bytes(text) });
      await press(page, "choose");
      assert.equal(await checkedDigits(page), digits);
      assert.equal(await message(page), error);
      assert.equal((await cardLines(page))[1], `Save Config.txt: ${error}`);
      // The page stays usable.
      await press(page, "create");
      assert.match(await message(page), /^Both files written/);
      await context.close();
    });
  }

  it("shows a file that cannot be read as the window does, with the browser's reason", async () => {
    const { page, context } = await openPage(site.browser, site.url);
    await seedCard(page, { "Save Config.txt": bytes(nonDefault) });
    await page.evaluate(() => { window.zedCardFaults = { "Save Config.txt": { getFile: "NotReadableError" } }; });
    await press(page, "choose");
    assert.equal(await checkedDigits(page), "00000");
    assert.equal(await message(page),
      "Cannot open file Save Config.txt. NotReadableError in the test's stand-in.");
    await context.close();
  });

  it("keeps the defaults where there is no file or a folder of that name", async () => {
    for (const seeded of [{}, { "Save Config.txt": null }]) {
      const { page, context } = await openPage(site.browser, site.url);
      await seedCard(page, seeded);
      await press(page, "choose");
      assert.equal(await checkedDigits(page), "00000");
      assert.deepEqual(await cardLines(page), ["usercfg.txt: missing", "Save Config.txt: missing: defaults"]);
      await context.close();
    }
  });

  it("says what both files hold in the words of zedcfg show, and names the folder", async () => {
    const { page, context } = await openPage(site.browser, site.url);
    const written = choiceFiles("11121", "2026/12/16-10:20:50");
    const foreign = bytes(written["usercfg.txt"].toString("latin1").replace("EV=6", "EV=9"));
    await seedCard(page, { "usercfg.txt": written["usercfg.txt"], "Save Config.txt": written["Save Config.txt"] });
    await press(page, "choose");
    assert.equal(await page.$eval("#folder-name", (element) => element.textContent), "card");
    assert.deepEqual(await cardLines(page), [
      "usercfg.txt: 720p@60, Fine, 60Hz, Pale, Disable; clock 2026-12-16 10:20:50",
      "Save Config.txt: 720p@60, Fine, 60Hz, Pale, Disable",
    ]);
    await seedCard(page, { "usercfg.txt": foreign });
    await press(page, "choose");
    assert.equal((await cardLines(page))[0], 'usercfg.txt: not written by this program: line 4 "EV=9"');
    await context.close();
  });
});
