// After the first visit the page opens and writes without a network; the single file works
// opened from a folder; the page asks nothing of any other server.
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { readFileSync } from "node:fs";
import { pathToFileURL } from "node:url";
import { after, before, describe, it } from "node:test";
import { goTo, launch, message, openPage, press, readCard } from "./support/browser.mjs";
import { downloadsOf } from "./support/downloads.mjs";
import { serve } from "../../web/tools/serve.mjs";
import { choiceFiles, projectVersion, singleFile, siteDir } from "./support/site.mjs";

let chromium;
before(async () => {
  chromium = await launch();
});
after(async () => {
  await chromium?.close();
});

describe("Offline", () => {
  it("opens and writes from the service worker's cache once the server is gone", async () => {
    const server = await serve(siteDir);
    const { page, context } = await openPage(chromium.browser, server.url, { clock: [2018, 7, 4, 9, 5, 3] });
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller)
        await new Promise((resolve) => navigator.serviceWorker.addEventListener("controllerchange", resolve));
    });
    await server.close();
    // The HTTP cache would hide a file that the service worker failed to cache.
    const session = await page.createCDPSession();
    await session.send("Network.clearBrowserCache");
    await goTo(page, server.url);
    await press(page, "choose");
    await press(page, "create");
    assert.deepEqual(await readCard(page), choiceFiles("00000", "2018/07/04-09:05:03"));
    await context.close();
  });
});

describe("The single file", () => {
  it("works opened from a file: the browser's own folder picker is there, downloads are exact", async () => {
    const { page, context, requests, errors } = await openPage(chromium.browser, pathToFileURL(singleFile).href,
      { clock: [2019, 1, 1, 0, 0, 0], picker: "native" });
    assert.equal(await page.evaluate(() => typeof window.showDirectoryPicker), "function");
    assert.equal(await page.$eval("#choose", (button) => button.hidden), false);
    assert.equal(await page.$eval("#clock", (input) => input.value), "       2019:01:01  00:00:00");
    // Before a folder is chosen, the files come as downloads.
    const downloads = await downloadsOf(chromium.browser, context);
    await press(page, "create");
    await page.click("#download-configuration");
    await page.click("#download-saved-choices");
    assert.deepEqual(await downloads.files(2), choiceFiles("00000", "2019/01/01-00:00:00"));
    assert.deepEqual(requests.filter((url) => !/^(file|data|blob):/.test(url)), []);
    assert.deepEqual(errors, []);
    await downloads.close();
    await context.close();
  });
});

// Each part that the page runs inline, as the policy names it: the text between its tags.
const inlineParts = (html, tag) =>
  [...html.matchAll(new RegExp(`<${tag}(?![^>]*\\bsrc=)([^>]*)>([\\s\\S]*?)</${tag}>`, "g"))]
    .filter(([, attributes]) => !/type="application\/(wasm|json)"/.test(attributes))
    .map(([, , text]) => `'sha256-${createHash("sha256").update(text).digest("base64")}'`);

describe("The served page", () => {
  it("starts without a request, runs only the inline parts its policy names and shows the version", async () => {
    const server = await serve(siteDir);
    const { page, context, requests, errors } = await openPage(chromium.browser, server.url);
    // Beside the page itself only its icon (the service worker's files are the worker's).
    assert.deepEqual([...new Set(requests.map((url) => new URL(url).pathname))].sort(),
      ["/", "/icon-192.png"]);
    await press(page, "choose");
    await press(page, "create");
    assert.match(await message(page), /^Both files written/);
    assert.deepEqual(requests.filter((url) => !url.startsWith(server.url)), []);
    assert.deepEqual(errors, []);
    const html = readFileSync(`${siteDir}/index.html`, "utf8");
    const policy = html.match(/http-equiv="Content-Security-Policy" content="([^"]*)"/)[1];
    const scripts = inlineParts(html, "script");
    const styles = inlineParts(html, "style");
    assert.equal(scripts.length, 1);
    assert.equal(styles.length, 1);
    assert.match(policy, new RegExp(`script-src ${scripts[0]} 'wasm-unsafe-eval';`.replace(/[+/]/g, "\\$&")));
    assert.match(policy, new RegExp(`style-src ${styles[0]};`.replace(/[+/]/g, "\\$&")));
    assert.doesNotMatch(policy, /'self' 'wasm|'unsafe-inline'|'unsafe-eval'|https?:/);
    // A fetch only of its own files: another language's catalog.
    assert.match(policy, /connect-src 'self';/);
    // The policy comes before the first part that it allows.
    assert.ok(html.indexOf("Content-Security-Policy") < html.indexOf("<style>"));
    assert.equal(await page.$eval("#version", (element) => element.textContent), projectVersion);
    await context.close();
    await server.close();
  });
});
