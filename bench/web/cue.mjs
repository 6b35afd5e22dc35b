// node cue.mjs: how close to T − d the page gives its cue, in headless chromium: 20 cues, each
// after a command with a lead of 4 s and a start-up time of 0.7 s, T read back from the
// DateTime line written. The cue's moment is taken where the page shows "Switch the camera on
// now", on the system's wall clock, the clock zedcfg's half is held against. Prints the median
// and the 95th percentile of |cue − (T − d)| in milliseconds, for scripts/bench --cue; figures,
// not tests.
import { dateTimeLine, launch, openPage, press, readCard, utcInstantOf }
  from "../../tests/web/support/browser.mjs";
import { siteDir } from "../../tests/web/support/site.mjs";
import { serve } from "../../web/tools/serve.mjs";

const cues = Number(process.env.ZED_BENCH_CUES || 20);
const startDelay = 0.7;
const chromium = await launch();
const server = await serve(siteDir);
const errors = [];

function watchCue() {
  new MutationObserver(() => {
    if (document.getElementById("cue-title").textContent === "Switch the camera on now")
      window.zedCueShown ??= performance.timeOrigin + performance.now();
  }).observe(document.getElementById("cue-title"), { childList: true, characterData: true,
    subtree: true });
}

try {
  const { page, context } = await openPage(chromium.browser, server.url, { timeZone: "UTC" });
  await press(page, "choose");
  await page.$eval("#lead", (input) => { input.value = "4"; });
  await page.$eval("#start-delay", (input, value) => { input.value = value; }, String(startDelay));
  await page.evaluate(watchCue);
  for (let run = 0; run < cues; ++run) {
    await page.evaluate(() => { window.zedCueShown = undefined; });
    await press(page, "create");
    const written = utcInstantOf(dateTimeLine((await readCard(page))["usercfg.txt"]));
    const aimed = written - startDelay * 1000;
    await page.waitForFunction(() => window.zedCueShown !== undefined, { timeout: 10000 });
    errors.push(Math.abs(await page.evaluate(() => window.zedCueShown) - aimed));
  }
  await context.close();
} finally {
  await chromium.close();
  await server.close();
}

const sorted = [...errors].sort((a, b) => a - b);
const median = (sorted[(sorted.length - 1) >> 1] + sorted[sorted.length >> 1]) / 2;
const p95 = sorted[Math.min(sorted.length - 1, Math.ceil(0.95 * sorted.length) - 1)];
console.log(`cue_page_median ${median.toFixed(2)}\ncue_page_p95 ${p95.toFixed(2)}`);
