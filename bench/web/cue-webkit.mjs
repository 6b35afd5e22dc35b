// node cue-webkit.mjs: cue.mjs's measure in WebKitGTK, Safari's engine, over WebDriver on the
// display it is given: 20 cues, each after a command with a lead of 4 s and a start-up time of
// 0.7 s, T read from the usercfg.txt the page offers. Prints the median and the 95th
// percentile of |cue − (T − d)| in milliseconds, for scripts/bench --cue; figures, not tests.
import { startWebKit } from "../../tests/web/support/webdriver.mjs";
import { siteDir } from "../../tests/web/support/site.mjs";
import { serve } from "../../web/tools/serve.mjs";

const cues = Number(process.env.ZED_BENCH_CUES || 20);
const startDelay = 0.7;
const server = await serve(siteDir);
const webkit = await startWebKit();
const browser = await webkit.session({ timeZone: "UTC" });
const errors = [];

// Keeps each blob the page offers, and the moment "Switch the camera on now" is shown.
function watch() {
  window.zedBlobs = new Map();
  const make = URL.createObjectURL;
  URL.createObjectURL = (blob) => {
    const url = make(blob);
    window.zedBlobs.set(url, blob);
    return url;
  };
  new MutationObserver(() => {
    if (document.getElementById("cue-title").textContent === "Switch the camera on now")
      window.zedCueShown ??= performance.timeOrigin + performance.now();
  }).observe(document.getElementById("cue-title"), { childList: true, characterData: true,
    subtree: true });
}

try {
  await browser.go(server.url);
  await browser.until(() => document.documentElement.dataset.ready === "true");
  await browser.run(watch);
  await browser.run((delay) => {
    document.getElementById("lead").value = "4";
    document.getElementById("start-delay").value = delay;
  }, String(startDelay));
  for (let run = 0; run < cues; ++run) {
    const ended = await browser.run(() => {
      window.zedCueShown = undefined;
      return Number(document.getElementById("settings").dataset.ended || 0);
    });
    await browser.click("#create");
    await browser.until((before) => Number(document.getElementById("settings").dataset.ended) > before,
      { args: [ended] });
    const line = await browser.runAsync(async () => {
      const link = document.getElementById("download-configuration");
      return (await window.zedBlobs.get(link.href).text()).match(/DateTime=([\d/:-]{19})/)[1];
    });
    const [, y, m, d, h, n, s] = line.match(/(\d+)\/(\d+)\/(\d+)-(\d+):(\d+):(\d+)/).map(Number);
    const aimed = Date.UTC(y, m - 1, d, h, n, s) - startDelay * 1000;
    // The driver's scripts run on the page's one thread: none while the cue is due.
    await new Promise((resolve) => setTimeout(resolve, Math.max(0, aimed + 300 - Date.now())));
    const shown = await browser.until(() => window.zedCueShown, { timeout: 10000 });
    errors.push(Math.abs(shown - aimed));
  }
} finally {
  await browser.close();
  await webkit.stop();
  await server.close();
}

const sorted = [...errors].sort((a, b) => a - b);
const median = (sorted[(sorted.length - 1) >> 1] + sorted[sorted.length >> 1]) / 2;
const p95 = sorted[Math.min(sorted.length - 1, Math.ceil(0.95 * sorted.length) - 1)];
console.log(`cue_webkit_median ${median.toFixed(2)}\ncue_webkit_p95 ${p95.toFixed(2)}`);
