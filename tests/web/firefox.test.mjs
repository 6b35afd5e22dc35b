// The download fallback in Debian's firefox-esr, which has no folder API, driven over
// WebDriver BiDi: both files of a command, exact bytes and names, with the clock pinned.
import assert from "node:assert/strict";
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import puppeteer from "puppeteer-core";
import { serve } from "../../web/tools/serve.mjs";
import { pinClock } from "./support/browser.mjs";
import { choiceFiles, siteDir } from "./support/site.mjs";

const firefox = process.env.ZED_FIREFOX || "/usr/bin/firefox-esr";
const present = existsSync(firefox);

describe("In firefox-esr", { skip: present ? false : `no ${firefox}` }, () => {
  let browser;
  let server;
  const downloads = mkdtempSync(join(tmpdir(), "zed-web-firefox-"));
  before(async () => {
    server = await serve(siteDir);
    browser = await puppeteer.launch({
      browser: "firefox", executablePath: firefox, headless: true, protocol: "webDriverBiDi",
      extraPrefsFirefox: {
        "browser.download.folderList": 2,
        "browser.download.dir": downloads,
        "browser.download.useDownloadDir": true,
        "browser.download.start_downloads_in_tmp_dir": false,
        "browser.download.always_ask_before_handling_new_types": false,
        "browser.helperApps.neverAsk.saveToDisk": "application/octet-stream",
      },
    });
  });
  after(async () => {
    await browser?.close();
    await server?.close();
    rmSync(downloads, { recursive: true, force: true });
  });

  it("offers both files of Create configuration file as exact downloads", async () => {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(pinClock, [2018, 12, 31, 23, 59, 59], false);
    await page.goto(site());
    await page.waitForFunction(() => document.documentElement.dataset.ready === "true");
    assert.equal(await page.evaluate(() => typeof window.showDirectoryPicker), "undefined");
    assert.equal(await page.$eval("#choose", (button) => button.hidden), true);
    await page.$$eval("fieldset", (sets) => sets[3].querySelectorAll("input")[2].click());
    await page.click("#create");
    await page.waitForFunction(() => !document.getElementById("downloads").hidden);
    await page.click("#download-configuration");
    await page.click("#download-saved-choices");
    const names = ["Save Config.txt", "usercfg.txt"];
    const deadline = Date.now() + 15000;
    while (Date.now() < deadline && readdirSync(downloads).sort().join() !== names.join())
      await new Promise((resolve) => setTimeout(resolve, 100));
    const got = Object.fromEntries(readdirSync(downloads).sort().map((name) => [name, readFileSync(join(downloads, name))]));
    assert.deepEqual(got, choiceFiles("00020", "2018/12/31-23:59:59"));
    await page.close();
  });

  const site = () => server.url;
});
