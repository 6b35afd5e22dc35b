// A new build on the server: the open page says so in one line and reloads only when asked;
// after the reload every file is the new build's, not a mix with what the HTTP cache held;
// only the page's own old cache goes; and the new version works offline.
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { goTo, launch, openPage, press } from "./support/browser.mjs";
import { serve } from "../../web/tools/serve.mjs";
import { projectVersion, siteDir } from "./support/site.mjs";

let chromium;
let work;
before(async () => {
  chromium = await launch();
  work = mkdtempSync(join(tmpdir(), "zed-web-update-"));
});
after(async () => {
  await chromium?.close();
  rmSync(work, { recursive: true, force: true });
});

// The built site as version 2 would be: another footer, other bytes in every file of its own,
// and so another cache name in its service worker.
function secondVersion() {
  const folder = join(work, "2");
  cpSync(siteDir, folder, { recursive: true });
  const edit = (file, change) =>
    writeFileSync(join(folder, file), change(readFileSync(join(folder, file), "utf8")));
  edit("index.html", (html) => html.replace(
    `<span id="version" data-arg="version">${projectVersion}</span>`,
    "<span id=\"version\" data-arg=\"version\">2.0.0-test</span>"));
  edit("manifest.webmanifest", (manifest) => `${manifest}\n`);
  edit("sw.js", (worker) => {
    const second = worker.replace(/CACHE ?= ?`\$\{PREFIX\}[0-9a-f]+`/, "CACHE=`${PREFIX}second-version`");
    assert.notEqual(second, worker, "the worker's cache name, as the build writes it");
    return second;
  });
  return folder;
}

const sha256 = (bytes) => createHash("sha256").update(bytes).digest("hex");

// Each file of the site as the page gets it now, through its service worker.
const servedHashes = (page, files) => page.evaluate(async (names) => {
  const hex = (buffer) => [...new Uint8Array(buffer)].map((b) => b.toString(16).padStart(2, "0")).join("");
  const hashes = {};
  for (const name of names)
    hashes[name] = hex(await crypto.subtle.digest("SHA-256", await (await fetch(name)).arrayBuffer()));
  return hashes;
}, files);

const controlled = (page) => page.waitForFunction(() => navigator.serviceWorker.controller !== null);

describe("An update of the page", () => {
  it("is offered once no command runs, loaded on the button only, whole, and works offline", async () => {
    const v2 = secondVersion();
    // The site's own files and the catalogs that the worker keeps (English is in the page, the
    // pseudo-language only for tests).
    const files = readdirSync(v2, { withFileTypes: true })
      .filter((entry) => entry.isFile() && entry.name !== "sw.js").map((entry) => entry.name)
      .concat(readdirSync(join(v2, "texts")).filter((file) => !["en.json", "en-XA.json"].includes(file))
        .map((file) => `texts/${file}`));
    // Files the HTTP cache may keep for an hour: the old build's would fill the new cache.
    const options = { headers: { "cache-control": "max-age=3600" } };
    let server = await serve(siteDir, 0, options);
    const port = Number(new URL(server.url).port);
    // The page fetches nothing of its own in English, and its policy allows no other origin:
    // the test's fetches of its files pass the policy by.
    const { page, context } = await openPage(chromium.browser, server.url, { bypassCSP: true });
    await controlled(page);
    await page.evaluate(async () => {
      await (await caches.open("another-tool")).put("/kept", new Response("kept"));
    });
    await goTo(page, server.url);
    assert.equal(await page.$eval("#update", (line) => line.hidden), true);
    await server.close();

    server = await serve(v2, port, options);
    // A write is running while version 2 takes over: the notice waits for its end.
    await page.evaluate(() => { window.zedCardLog = []; });
    await press(page, "choose");
    await page.evaluate(() => {
      window.zedCardHold = new Promise((resolve) => { window.zedCardRelease = resolve; });
      navigator.serviceWorker.addEventListener("controllerchange", () => { window.zedTookOver = true; });
    });
    await page.click("#create");
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    await page.waitForFunction(() => window.zedTookOver === true, { timeout: 20000 });
    assert.equal(await page.$eval("#update", (line) => line.hidden), true);
    await page.evaluate(() => window.zedCardRelease());
    await page.waitForFunction(() => window.zedCardLog.length === 2);
    await page.waitForFunction(() => !document.getElementById("update").hidden);
    assert.equal(await page.$eval("#update", (line) => line.textContent.replace(/\s+/g, " ").trim()),
      "A new version of ZED Setup is ready. Reload");
    assert.equal(await page.$eval("#version", (version) => version.textContent), projectVersion);
    // It does not reload by itself.
    await new Promise((resolve) => setTimeout(resolve, 500));
    assert.equal(await page.$eval("#version", (version) => version.textContent), projectVersion);

    await Promise.all([page.waitForNavigation(), page.click("#reload")]);
    await page.waitForFunction(() => document.documentElement.dataset.ready === "true");
    assert.equal(await page.$eval("#version", (version) => version.textContent), "2.0.0-test");
    const wanted = Object.fromEntries(files.map((file) => [file, sha256(readFileSync(join(v2, file)))]));
    assert.deepEqual(await servedHashes(page, files), wanted);
    assert.deepEqual((await page.evaluate(() => caches.keys())).sort(),
      ["another-tool", "zed-setup-second-version"]);

    await server.close();
    const session = await page.createCDPSession();
    await session.send("Network.clearBrowserCache");
    await goTo(page, server.url);
    assert.equal(await page.$eval("#version", (version) => version.textContent), "2.0.0-test");
    await context.close();
  });
});
