// Without the folder API each command offers both files as downloads of exactly these bytes and
// names, and a saved-choices file is restored by choosing it.
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { describe, it } from "node:test";
import { checkedDigits, message, openPage, press, selectDigits } from "./support/browser.mjs";
import { downloadsOf } from "./support/downloads.mjs";
import { servedSite } from "./support/fixture.mjs";
import { choiceFiles, defaultFiles } from "./support/site.mjs";

const site = servedSite();

async function download(page, downloads) {
  await page.click("#download-configuration");
  await page.click("#download-saved-choices");
  return downloads.files(2);
}

describe("Without the folder API", () => {
  it("offers no folder button and both files of a command as downloads", async () => {
    const { page, context } = await openPage(site.browser, site.url,
      { clock: [2018, 12, 31, 23, 59, 59], picker: false });
    const downloads = await downloadsOf(site.browser, context);
    assert.equal(await page.$eval("#choose", (button) => button.hidden), true);
    assert.equal(await page.$eval("#downloads", (section) => section.hidden), true);
    await selectDigits(page, "10111");
    await press(page, "create");
    assert.match(await message(page), /Copy them to the card's top folder/);
    assert.deepEqual(await download(page, downloads), choiceFiles("10111", "2018/12/31-23:59:59"));
    await downloads.close();
    await context.close();
  });

  it("offers the default files after Default setting", async () => {
    const { page, context } = await openPage(site.browser, site.url,
      { clock: [2020, 2, 29, 12, 0, 0], picker: false });
    const downloads = await downloadsOf(site.browser, context);
    await selectDigits(page, "11121");
    await press(page, "default");
    assert.equal(await checkedDigits(page), "00000");
    assert.deepEqual(await download(page, downloads), defaultFiles("2020/02/29-12:00:00"));
    await downloads.close();
    await context.close();
  });

  it("restores the choices of a Save Config.txt chosen with the file input", async () => {
    const folder = mkdtempSync(join(tmpdir(), "zed-web-restore-"));
    const { page, context } = await openPage(site.browser, site.url, { picker: false });
    const cases = [
      ["VideoSize=3\r\nVideoQuality=1\r\nColor=2\r\nFlicker=1\r\nTimeStamp=3", "11121", "Save Config.txt: 720p@60, Fine, 60Hz, Pale, Disable"],
      ["VideoSize=3", "11121", "List index out of bounds (4)"],
    ];
    const input = await page.$("#restore-file");
    for (const [index, [text, digits, said]] of cases.entries()) {
      // Each under its own name, as the user finds it on the card.
      mkdirSync(join(folder, String(index)));
      const file = join(folder, String(index), "Save Config.txt");
      writeFileSync(file, Buffer.from(text, "latin1"));
      await input.uploadFile(file);
      await page.waitForFunction((expected) =>
        document.getElementById("message").textContent === expected, {}, said);
      assert.equal(await checkedDigits(page), digits);
    }
    rmSync(folder, { recursive: true, force: true });
    await context.close();
  });
});
