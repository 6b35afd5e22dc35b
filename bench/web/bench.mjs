// node bench.mjs: the page against bench/web/minimal, in headless chromium, taking turns:
// page ready (navigation start to the core loaded and its first text composed) cold and warm,
// the click to both files in the folder, and the bytes the page transfers. Prints a table;
// figures, not tests.
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { goTo, launch, openPage } from "../../tests/web/support/browser.mjs";
import { siteDir } from "../../tests/web/support/site.mjs";
import { serve } from "../../web/tools/serve.mjs";

const runs = Number(process.env.ZED_BENCH_RUNS || 15);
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
const pages = { ours: ours.url, minimal: minimal.url };
const figures = { cold: { ours: [], minimal: [] }, warm: { ours: [], minimal: [] }, click: { ours: [], minimal: [] } };

async function measure(name) {
  const { page, context } = await openPage(chromium.browser, pages[name]);
  figures.cold[name].push(await ready(page));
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
  for (let run = 0; run < runs; ++run) {
    await measure(run % 2 ? "minimal" : "ours");
    await measure(run % 2 ? "ours" : "minimal");
  }
} finally {
  await chromium.close();
  await ours.close();
  await minimal.close();
}

const transferred = readdirSync(siteDir).reduce((sum, file) => sum + gzipSync(readFileSync(join(siteDir, file)), { level: 9 }).length, 0);
const row = (label, key, target) => {
  const a = median(figures[key].ours);
  const b = median(figures[key].minimal);
  const ratio = a / b;
  return `| ${label}, median of ${runs} (ms) | ${a.toFixed(1)} | ${b.toFixed(1)} | ${ratio.toFixed(2)} | ≤ ${target} | ${ratio <= target ? "yes" : "no"} |`;
};
console.log([
  "| figure | page | minimal | ratio/value | target | met? |",
  "|---|---:|---:|---:|---|---|",
  row("Page ready, cold cache", "cold", 1.3),
  row("Page ready, warm cache", "warm", 1.3),
  row("Click to both files in the folder", "click", 1.2),
  `| Everything the page transfers, gzipped (KiB) | ${(transferred / 1024).toFixed(1)} | — | ${(transferred / 1024).toFixed(1)} | ≤ 64 | ${transferred <= 65536 ? "yes" : "no"} |`,
].join("\n"));
