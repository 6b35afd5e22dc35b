// The page and its core: what the core refuses reaches the page as an error, never as a
// result; text crosses unchanged in both directions; a card's files are read once; and a
// browser that cannot run the core is told so in one line.
import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { message, openPage, press, readCard, seedCard } from "./support/browser.mjs";
import { servedSite } from "./support/fixture.mjs";
import { defaultFiles } from "./support/site.mjs";

const site = servedSite();

describe("What the core refuses", () => {
  // In the page's language: the core words it from the catalog.
  const clockRefusals = [
    ["", "the clock reads no date and time a file can hold."],
    ["?lang=de", "die Uhr zeigt kein Datum und keine Uhrzeit, die eine Datei aufnehmen kann."],
  ];
  for (const [query, said] of clockRefusals) {
    it(`leaves the clock field empty and says why, once${query ? ` (${query})` : ""}`, async () => {
      const { page, context } = await openPage(site.browser, site.url + query,
        { clock: [10000, 1, 1, 0, 0, 0], running: true });
      await page.evaluate(() => {
        window.zedSaid = [];
        new MutationObserver(() => window.zedSaid.push(document.getElementById("message").textContent))
          .observe(document.getElementById("message"), { childList: true });
      });
      await new Promise((resolve) => setTimeout(resolve, 1200));
      assert.equal(await page.$eval("#clock", (input) => input.value), "");
      assert.equal(await message(page), said);
      assert.deepEqual(await page.evaluate(() => window.zedSaid), []);
      await context.close();
    });
  }

  it("puts the focus on the lead it refuses; the range shown is the core's", async () => {
    const { page, context } = await openPage(site.browser, site.url);
    const lead = await page.$eval("#lead", (input) =>
      [input.min, input.max, document.getElementById("lead-hint").textContent]);
    assert.deepEqual(lead, ["0", "86400", "0 to 86400: the camera's clock is set this far ahead."]);
    await page.$eval("#lead", (input) => { input.value = "86401"; });
    await press(page, "default");
    assert.equal(await message(page),
      "The seconds until the camera reads the card are a whole number from 0 to 86400.");
    assert.equal(await page.evaluate(() => document.activeElement.id), "lead");
    await context.close();
  });
});

describe("Text between the page and the core", () => {
  it("carries the browser's reason in any script into the message unchanged", async () => {
    const { page, context } = await openPage(site.browser, site.url);
    const reason = "Zugriff verweigert: „Karte“ ist schreibgeschützt ✗ カード";
    await page.evaluate((name) => {
      window.zedCardFaults = { "usercfg.txt": { createWritable: name } };
    }, reason);
    await press(page, "choose");
    await press(page, "create");
    assert.equal(await message(page),
      `Cannot write file usercfg.txt. ${reason} in the test's stand-in.`);
    await context.close();
  });
});

describe("A card folder", () => {
  it("is read once when chosen: each file once, the restore and the listing from one read", async () => {
    const { page, context } = await openPage(site.browser, site.url, { clock: [2018, 7, 4, 9, 5, 3] });
    await seedCard(page, defaultFiles("2018/07/04-09:05:03"));
    await page.evaluate(() => { window.zedCardReads = []; });
    await press(page, "choose");
    assert.deepEqual((await page.evaluate(() => window.zedCardReads)).sort(),
      ["Save Config.txt", "usercfg.txt"]);
    assert.match(await message(page), /^Card folder card: usercfg\.txt: default configuration; /);
    assert.deepEqual(await readCard(page), defaultFiles("2018/07/04-09:05:03"));
    await context.close();
  });
});

describe("A browser that cannot run the core", () => {
  const lacks = [
    ["WebAssembly", () => { delete globalThis.WebAssembly; }],
    ["WebAssembly exception handling", () => {
      const validate = WebAssembly.validate;
      // The browser's answer for a module with an exception tag, where it has no exceptions.
      WebAssembly.validate = (bytes) => !new Uint8Array(bytes).includes(0x0d) && validate(bytes);
    }],
  ];
  for (const [feature, remove] of lacks) {
    it(`says that it lacks ${feature} and offers no control that does nothing`, async () => {
      const { page, context } = await openPage(site.browser, undefined);
      await page.evaluateOnNewDocument(remove);
      await page.goto(site.url);
      await page.waitForFunction(() => document.documentElement.dataset.ready === "failed");
      assert.equal(await message(page), `This browser cannot run ZED Setup: it lacks ${feature}. ` +
        "A current Chrome, Edge, Firefox or Safari has it.");
      assert.deepEqual(await page.$$eval("button, input", (controls) =>
        controls.filter((control) => control.checkVisibility()).map((control) => control.id)), []);
      await context.close();
    });
  }
});
