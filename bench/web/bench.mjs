// node bench.mjs: the page (in ZED_BENCH_LANG, English by default) against bench/web/minimal, in headless chromium, taking turns:
// page ready (navigation start to the core loaded and its first text composed) cold and warm,
// the click to both files in the folder, and the bytes the page transfers; and the warm figure
// against the minimal page behind a service worker as simple as the page's, since the page's
// warm start goes through one. Prints a table; figures, not tests.
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { goTo, launch, openPage } from "../../tests/web/support/browser.mjs";
import { siteDir } from "../../tests/web/support/site.mjs";
import { serve } from "../../web/tools/serve.mjs";

const runs = Number(process.env.ZED_BENCH_RUNS || 15);
// The page's language: English, inside the page, or one it fetches (ZED_BENCH_LANG=de).
const language = process.env.ZED_BENCH_LANG || "en";
const here = dirname(fileURLToPath(import.meta.url));
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const ready = (page) => page.evaluate(() => performance.getEntriesByName("zed-ready")[0].startTime);

const chromium = await launch();
const ours = await serve(siteDir);
const minimal = await serve(join(here, "minimal"));
const pages = {
  ours: language === "en" ? ours.url : `${ours.url}?lang=${language}`,
  minimal: minimal.url,
  "minimal-sw": `${minimal.url}?sw`,
};
const workers = new Set(["ours", "minimal-sw"]);
const figures = Object.fromEntries(["cold", "warm", "click"].map((key) =>
  [key, Object.fromEntries(Object.keys(pages).map((name) => [name, []]))]));

// The warm start of a page with a service worker is the one that the worker serves.
const controlled = (page) => page.evaluate(async () => {
  await navigator.serviceWorker.ready;
  if (!navigator.serviceWorker.controller)
    await new Promise((resolve) => navigator.serviceWorker.addEventListener("controllerchange", resolve));
});

async function measure(name) {
  const { page, context } = await openPage(chromium.browser, pages[name]);
  figures.cold[name].push(await ready(page));
  if (workers.has(name)) await controlled(page);
  await goTo(page, pages[name]);
  figures.warm[name].push(await ready(page));
  await page.evaluate(() => { window.zedCardLog = []; });
  await page.click("#choose");
  await new Promise((resolve) => setTimeout(resolve, 200));
  await page.evaluate(() => {
    window.zedCardLog = [];
    document.getElementById("create").addEventListener("click", () => { window.zedClickAt = performance.now(); }, { capture: true });
  });
  await page.click("#create");
  await page.waitForFunction(() => window.zedCardLog.length === 2);
  figures.click[name].push(await page.evaluate(() => window.zedCardWrittenAt - window.zedClickAt));
  await context.close();
}

try {
  const names = Object.keys(pages);
  for (let run = 0; run < runs; ++run)
    for (let turn = 0; turn < names.length; ++turn) await measure(names[(run + turn) % names.length]);
} finally {
  await chromium.close();
  await ours.close();
  await minimal.close();
}

// A first visit: the site's own files, and the catalog of the language where it is not English
// (the service worker fetches the others after the page is ready).
const visited = readdirSync(siteDir, { withFileTypes: true }).filter((entry) => entry.isFile())
  .map((entry) => join(siteDir, entry.name))
  .concat(language === "en" ? [] : [join(siteDir, "texts", `${language}.json`)]);
const transferred = visited.reduce((sum, file) => sum + gzipSync(readFileSync(file), { level: 9 }).length, 0);
const row = (label, key, target, yardstick = "minimal") => {
  const a = median(figures[key].ours);
  const b = median(figures[key][yardstick]);
  const ratio = a / b;
  return `| ${label}, median of ${runs} (ms) | ${a.toFixed(1)} | ${b.toFixed(1)} | ${ratio.toFixed(2)} | ≤ ${target} | ${ratio <= target ? "yes" : "no"} |`;
};
console.log([
  "| figure | page | minimal | ratio/value | target | met? |",
  "|---|---:|---:|---:|---|---|",
  row("Page ready, cold cache", "cold", 1.3),
  row("Page ready, warm cache", "warm", 1.3),
  row("Page ready, warm cache, against the minimal page behind a service worker", "warm", 1.3, "minimal-sw"),
  row("Click to both files in the folder", "click", 1.2),
  `| Everything the page transfers, gzipped (KiB) | ${(transferred / 1024).toFixed(1)} | — | ${(transferred / 1024).toFixed(1)} | ≤ 64 | ${transferred <= 65536 ? "yes" : "no"} |`,
].join("\n"));
