// Debian's chromium, driven by puppeteer-core: one browser for a test file, a fresh context for
// each test, and the stand-ins a page needs where headless chromium has no user to ask.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";

const chromium = process.env.ZED_CHROMIUM || "/usr/bin/chromium";

export async function launch() {
  const profile = mkdtempSync(join(tmpdir(), "zed-web-profile-"));
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    // Without the last four, chromium reaches for the network, whose refusals only slow it.
    args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync", "--disable-default-apps",
      `--user-data-dir=${profile}`],
  });
  return {
    browser,
    async close() {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// The picker's stand-in: the folder "card" of the origin-private file system (or the one that
// `window.zedCardFolder` names), which has the same handles as a folder the user picks.
// `window.zedCardFaults` makes chosen calls of chosen files fail with a DOMException of that
// name, `window.zedCardLog` records what was written and `window.zedCardReads` what was read; a
// promise in `window.zedCardHold` holds every write. `window.zedPickerFault` makes the picker
// itself fail with a DOMException of that name, `window.zedPickerGrant` answers the folder's
// queryPermission for writing.
function standInPicker() {
  const fail = (name) => Promise.reject(new DOMException(`${name} in the test's stand-in`, name));
  const wrapFile = (handle) => ({
    kind: "file",
    name: handle.name,
    async getFile() {
      const fault = window.zedCardFaults?.[handle.name]?.getFile;
      window.zedCardReads?.push(handle.name);
      return fault ? fail(fault) : handle.getFile();
    },
    async createWritable(options) {
      // A test may hold every write here until it lets them go.
      await window.zedCardHold;
      const fault = window.zedCardFaults?.[handle.name]?.createWritable;
      if (fault) return fail(fault);
      const writable = await handle.createWritable(options);
      return {
        write: (data) => writable.write(data),
        abort: () => writable.abort(),
        async close() {
          await writable.close();
          window.zedCardWrittenAt = performance.now();
          window.zedCardLog?.push(`wrote ${handle.name}`);
        },
      };
    },
  });
  window.showDirectoryPicker = async () => {
    if (window.zedPickerFault) return fail(window.zedPickerFault);
    const root = await navigator.storage.getDirectory();
    const card = await root.getDirectoryHandle(window.zedCardFolder ?? "card", { create: true });
    if (!window.zedCardFaults && !window.zedCardLog && !window.zedCardReads && !window.zedPickerGrant)
      return card;
    return {
      kind: "directory",
      name: card.name,
      queryPermission: async () => window.zedPickerGrant ?? "granted",
      getFileHandle: async (name, options) => wrapFile(await card.getFileHandle(name, options)),
      removeEntry: (name, options) => card.removeEntry(name, options),
    };
  };
}

// Stand-ins for a phone's screen wake lock and vibration, run in the page: `window.zedAwake`
// records "lock N" and "release N" as the page takes and gives back each lock, `window.zedBuzz`
// every vibration; with `window.zedAwakeRefused` set, each request is refused as a browser
// refuses it.
export function standInPhone() {
  window.zedAwake = [];
  window.zedBuzz = [];
  let locks = 0;
  const request = async (type) => {
    if (window.zedAwakeRefused) throw new DOMException("refused in the test's stand-in", "NotAllowedError");
    const number = ++locks;
    window.zedAwake.push(`lock ${number}`);
    const sentinel = new EventTarget();
    Object.assign(sentinel, { type, released: false, async release() {
      if (sentinel.released) return;
      sentinel.released = true;
      window.zedAwake.push(`release ${number}`);
      sentinel.dispatchEvent(new Event("release"));
    } });
    return sentinel;
  };
  Object.defineProperty(navigator, "wakeLock", { configurable: true, value: { request } });
  Object.defineProperty(navigator, "vibrate", { configurable: true,
    value: (pattern) => window.zedBuzz.push(pattern) > 0 });
}

// The page's clock: local date and time [y, m, d, h, n, s], or an instant (milliseconds since
// the epoch) where local fields would be ambiguous; fixed, or running on from there.
// `window.zedPinClock(instant)` pins it again, to an instant.
export function pinClock(fields, running) {
  const RealDate = Date;
  let start = RealDate.now();
  let base = typeof fields === "number" ? fields
    : new RealDate(fields[0], fields[1] - 1, fields[2], fields[3], fields[4], fields[5]).getTime();
  window.zedPinClock = (instant) => {
    start = RealDate.now();
    base = instant;
  };
  class PinnedDate extends RealDate {
    constructor(...args) {
      super(...(args.length ? args : [PinnedDate.now()]));
    }
    static now() {
      return base + (running ? RealDate.now() - start : 0);
    }
  }
  globalThis.Date = PinnedDate;
}

// A page in a context of its own. Options: clock (pinned, as pinClock takes it), running (the
// pinned clock goes on), timeZone, picker: false for a browser without the folder API,
// "native" for the browser's own picker.
export async function openPage(browser, url, { clock, running = false, timeZone = "Europe/Berlin",
  picker = true, viewport = { width: 1024, height: 800 }, bypassCSP = false } = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const requests = [];
  page.on("request", (request) => requests.push(request.url()));
  const errors = [];
  page.on("pageerror", (error) => errors.push(error));
  await page.setViewport(viewport);
  // Only for what the page's policy rightly refuses: the accessibility audit's script, a
  // test's fetch of the page's files.
  if (bypassCSP) await page.setBypassCSP(true);
  await page.emulateTimezone(timeZone);
  if (clock) await page.evaluateOnNewDocument(pinClock, clock, running);
  if (picker !== "native")
    await page.evaluateOnNewDocument(picker ? standInPicker
      : () => { delete window.showDirectoryPicker; delete Window.prototype.showDirectoryPicker; });
  if (url) await goTo(page, url);
  return { context, page, requests, errors };
}

export async function goTo(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.ready === "true");
}

// Clicks the button and waits until its command has ended.
export async function press(page, id) {
  const ended = await page.$eval("#settings", (form) => Number(form.dataset.ended || 0));
  await page.click(`#${id}`);
  await page.waitForFunction((before) =>
    Number(document.getElementById("settings").dataset.ended || 0) > before, {}, ended);
}

export const message = (page) => page.$eval("#message", (element) => element.textContent);
export const cardLines = (page) => page.$$eval("#card-files li", (items) => items.map((item) => item.textContent));

// The choice set on the page as the core's digits, in the model's group order.
export const checkedDigits = (page) => page.$$eval("fieldset", (sets) =>
  sets.map((set) => set.querySelector("input:checked").value).join(""));

export async function selectDigits(page, digits) {
  await page.$$eval("fieldset", (sets, wanted) => sets.forEach((set, index) =>
    set.querySelectorAll("input")[Number(wanted[index])].click()), digits);
}

// The files of the stand-in card folder, as bytes.
export async function seedCard(page, files) {
  await page.evaluate(async (entries) => {
    const root = await navigator.storage.getDirectory();
    const card = await root.getDirectoryHandle("card", { create: true });
    for (const [name, bytes] of entries) {
      if (bytes === null) {
        await card.getDirectoryHandle(name, { create: true });
        continue;
      }
      const writable = await (await card.getFileHandle(name, { create: true })).createWritable();
      await writable.write(new Uint8Array(bytes));
      await writable.close();
    }
  }, Object.entries(files).map(([name, bytes]) => [name, bytes === null ? null : [...bytes]]));
}

export async function readCard(page, folder = "card") {
  const entries = await page.evaluate(async (name) => {
    const root = await navigator.storage.getDirectory();
    const card = await root.getDirectoryHandle(name, { create: true });
    const files = {};
    for await (const [name, handle] of card.entries())
      files[name] = handle.kind === "file"
        ? [...new Uint8Array(await (await handle.getFile()).arrayBuffer())] : "folder";
    return files;
  }, folder);
  return Object.fromEntries(Object.entries(entries).map(([name, bytes]) =>
    [name, bytes === "folder" ? bytes : Buffer.from(bytes)]));
}

// The DateTime line of a usercfg.txt's bytes, and the instant it names read as UTC's wall time.
export const dateTimeLine = (bytes) => bytes.toString("latin1").split("\r\n")
  .find((line) => line.startsWith("DateTime="));
export function utcInstantOf(line) {
  const [, y, m, d, h, n, s] = line.match(/=(\d+)\/(\d+)\/(\d+)-(\d+):(\d+):(\d+)/).map(Number);
  return Date.UTC(y, m - 1, d, h, n, s);
}
