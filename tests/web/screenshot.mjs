// node screenshot.mjs OUT.png [LANGUAGE]: the built page in headless chromium, as the README
// shows it, with a card folder chosen and both files written; in English or in LANGUAGE.
import { launch, openPage, press } from "./support/browser.mjs";
import { serve } from "../../web/tools/serve.mjs";
import { siteDir } from "./support/site.mjs";

const chromium = await launch();
const server = await serve(siteDir);
try {
  const language = process.argv[3];
  const url = language ? `${server.url}?lang=${language}` : server.url;
  const { page } = await openPage(chromium.browser, url,
    { clock: [2026, 12, 16, 10, 20, 50], viewport: { width: 800, height: 900 } });
  await press(page, "choose");
  await page.$$eval("fieldset", (sets) => sets[0].querySelectorAll("input")[1].click());
  await press(page, "create");
  await page.screenshot({ path: process.argv[2], fullPage: true });
} finally {
  await chromium.close();
  await server.close();
}
