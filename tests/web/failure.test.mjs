// A file the browser will not write is reported with its name and the browser's reason, nothing
// after it is written, and the page stays usable; usercfg.txt is always written first.
import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { message, openPage, press, readCard, seedCard } from "./support/browser.mjs";
import { servedSite } from "./support/fixture.mjs";
import { choiceFiles } from "./support/site.mjs";

const site = servedSite();

const setFaults = (page, faults) => page.evaluate((value) => {
  window.zedCardFaults = value;
  window.zedCardLog = [];
}, faults);

describe("A write that fails", () => {
  it("names usercfg.txt and the browser's reason, writes nothing else, and can be pressed again", async () => {
    const { page, context } = await openPage(site.browser, site.url, { clock: [2018, 7, 4, 9, 5, 3] });
    await setFaults(page, { "usercfg.txt": { createWritable: "NoModificationAllowedError" } });
    await press(page, "choose");
    await press(page, "create");
    assert.equal(await message(page),
      "Cannot write file usercfg.txt. NoModificationAllowedError in the test's stand-in.");
    assert.deepEqual(await page.evaluate(() => window.zedCardLog), []);
    assert.deepEqual(Object.keys(await readCard(page)), []);
    assert.equal(await page.$eval("#eject", (line) => line.checkVisibility()), false);

    await setFaults(page, {});
    await press(page, "create");
    assert.deepEqual(await page.evaluate(() => window.zedCardLog), ["wrote usercfg.txt", "wrote Save Config.txt"]);
    assert.deepEqual(await readCard(page), choiceFiles("00000", "2018/07/04-09:05:03"));
    await context.close();
  });

  it("stops at Save Config.txt after usercfg.txt is written", async () => {
    const { page, context } = await openPage(site.browser, site.url, { clock: [2018, 7, 4, 9, 5, 3] });
    await setFaults(page, { "Save Config.txt": { createWritable: "InvalidStateError" } });
    await press(page, "choose");
    await press(page, "create");
    assert.equal(await message(page), "Cannot write file Save Config.txt. InvalidStateError in the test's stand-in.");
    assert.deepEqual(Object.keys(await readCard(page)), ["usercfg.txt"]);
    assert.equal(await page.$eval("#eject", (line) => line.checkVisibility()), true);
    await context.close();
  });

  it("writes neither file when a folder has the name of one of them", async () => {
    const { page, context } = await openPage(site.browser, site.url);
    await seedCard(page, { "Save Config.txt": null });
    await press(page, "choose");
    await press(page, "create");
    assert.match(await message(page), /^Cannot write file Save Config\.txt\. /);
    assert.deepEqual(await readCard(page), { "Save Config.txt": "folder" });
    await context.close();
  });

  it("says in plain words that a full card is written by ZedSetup.exe and zedcfg", async () => {
    const { page, context } = await openPage(site.browser, site.url);
    await setFaults(page, { "usercfg.txt": { createWritable: "QuotaExceededError" } });
    await press(page, "choose");
    await press(page, "create");
    const said = await message(page);
    assert.match(said, /^Cannot write file usercfg\.txt\. .*The card is full/);
    assert.match(said, /ZedSetup\.exe and zedcfg write a full card in place\.$/);
    await context.close();
  });
});
