// The page in every language: one page a language, taken through the states an owner meets;
// in each the same files as in English, no accessibility violation, nothing wider than its box
// at 320 and 1280 pixels; in the pseudo-language every text and every control's name bracketed,
// so that a text from outside the catalog shows.
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { describe, it } from "node:test";
import { message, openPage, press, readCard, seedCard, selectDigits } from "./support/browser.mjs";
import { servedSite } from "./support/fixture.mjs";
import { choiceFiles, repo } from "./support/site.mjs";

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
const languages = JSON.parse(readFileSync(join(repo, "texts", "languages.json"), "utf8"));
const site = servedSite();

// What may stand unbracketed in the pseudo-language: values, names and the camera's own words.
function unbracketed() {
  const exempt = "#language, #zone, #check-clock, #downloads a, #clock, #cue-seconds";
  const own = new Set(["1080p@30", "720p@60", "50Hz", "60Hz"]);
  const visible = (element) => element.getClientRects().length > 0 && !element.closest("[hidden]");
  const bracketed = (text) => text.includes("\u27E6");
  const found = [];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const text = node.textContent.trim();
    const element = node.parentElement;
    if (!text || element.closest(exempt) || !visible(element) || own.has(text)) continue;
    const block = element.closest("[data-text], li, p, h1, h2, label, legend, button, summary, small");
    if (!bracketed((block ?? element).textContent)) found.push(text);
  }
  for (const control of document.querySelectorAll("input, select, button")) {
    if (!visible(control) || control.type === "radio") continue;
    const name = control.labels?.[0]?.textContent ?? control.getAttribute("aria-label") ?? control.textContent;
    if (!bracketed(name)) found.push(`${control.id}: ${name}`);
  }
  if (!bracketed(document.title)) found.push(`title: ${document.title}`);
  return found;
}

async function audit(page) {
  await page.addScriptTag({ content: axeSource });
  return page.evaluate(async () =>
    (await window.axe.run(document)).violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(" ")}`));
}

// The elements wider than the window, and whether the page scrolls sideways, at each width.
async function overflows(page) {
  const found = [];
  for (const width of [320, 1280]) {
    await page.setViewport({ width, height: 800 });
    found.push(...await page.evaluate((width) => {
      const root = document.documentElement;
      const wide = [...document.querySelectorAll("body *")]
        .filter((element) => element.getClientRects().length > 0 &&
          (element.getBoundingClientRect().right > root.clientWidth + 0.5 ||
           element.getBoundingClientRect().left < -0.5 ||
           (element.scrollWidth > element.clientWidth + 1 &&
            !["auto", "scroll"].includes(getComputedStyle(element).overflowX) &&
            element.clientWidth > 0 && !["SELECT", "INPUT"].includes(element.tagName))))
        .map((element) => `${width}px: ${element.tagName} ${element.id || element.textContent.slice(0, 30)}`);
      if (root.scrollWidth > root.clientWidth) wide.push(`${width}px: the page scrolls sideways`);
      return wide;
    }, width));
  }
  await page.setViewport({ width: 1024, height: 800 });
  return found;
}

const states = [
  ["at load", async () => {}],
  ["with both files written into a folder", async (page) => {
    await press(page, "choose");
    await press(page, "create");
    assert.deepEqual(await readCard(page), choiceFiles("00000", "2018/07/04-09:05:03"));
  }],
  ["after a failure", async (page) => {
    await page.$eval("#lead", (input) => { input.value = "-5"; });
    await press(page, "create");
    await page.$eval("#lead", (input) => { input.value = "0"; });
  }],
  ["with the check open and a result", async (page) => {
    await page.click("#check summary");
    const sign = await page.evaluate(() => document.getElementById("check-page").placeholder[8]);
    await page.type("#check-page", `10:20:30${sign}6`);
    await page.type("#check-stamp", "10:20:31");
    await page.click("#check-compare");
    await page.waitForFunction(() => document.getElementById("check-result").textContent !== "");
  }],
  ["with the countdown running", async (page) => {
    await page.$eval("#lead", (input) => { input.value = "30"; });
    await press(page, "create");
    await page.waitForFunction(() => document.getElementById("cue-seconds").textContent !== "");
  }],
];

describe("Every language", () => {
  for (const { tag, dir = "ltr" } of [...languages, { tag: "en-XA" }]) {
    it(`${tag}: writes the same files, passes the audit and fits, in every state`, async () => {
      const { page, context, errors } = await openPage(site.browser, `${site.url}?lang=${tag}`,
        { bypassCSP: true, clock: [2018, 7, 4, 9, 5, 3] });
      assert.deepEqual(await page.evaluate(() => [document.documentElement.lang,
        document.documentElement.dir]), [tag, dir]);
      const faults = [];
      for (const [name, reach] of states) {
        await reach(page);
        faults.push(...(await audit(page)).map((fault) => `${name}: ${fault}`));
        faults.push(...(await overflows(page)).map((fault) => `${name}: ${fault}`));
        if (tag === "en-XA")
          faults.push(...(await page.evaluate(unbracketed)).map((text) => `${name}: not bracketed: ${text}`));
      }
      assert.deepEqual(faults, []);
      assert.deepEqual(errors, []);
      await context.close();
    });
  }
});

// Where each caption of the chosen options stands on the screen in each line of the card's
// files: { caption, left, right, ltr } (ltr: its first character left of its last).
function captionBoxes() {
  const captions = [...document.querySelectorAll("fieldset input:checked")]
    .map((input) => input.labels[0].textContent.trim());
  const box = (node, from, to) => {
    const range = document.createRange();
    range.setStart(node, from);
    range.setEnd(node, to);
    return range.getBoundingClientRect();
  };
  return [...document.querySelectorAll("#card-files li")].map((item) => {
    const node = item.firstChild;
    let from = 0;
    return captions.map((caption) => {
      const at = node.data.indexOf(caption, from);
      from = at + caption.length;
      const { left, right } = box(node, at, from);
      return { caption, left, right, ltr: box(node, at, at + 1).left < box(node, from - 1, from).left };
    });
  });
}

describe("A list of the choices' captions", () => {
  for (const [tag, rightToLeft] of [["ar", true], ["en", false]]) {
    it(`reads ${rightToLeft ? "right to left" : "left to right"} in ${tag}, a Latin caption left to right`,
      async () => {
      const { page, context } = await openPage(site.browser, `${site.url}?lang=${tag}`,
        { clock: [2018, 7, 4, 9, 5, 3] });
      // 720p@60, Fine, 60Hz, Pale, Disable: Latin captions beside Arabic ones.
      await selectDigits(page, "11121");
      await press(page, "choose");
      await press(page, "create");
      const lines = await page.evaluate(captionBoxes);
      assert.equal(lines.length, 2);
      for (const boxes of lines) {
        for (let at = 1; at < boxes.length; ++at) {
          const [before, after] = rightToLeft ? [boxes[at], boxes[at - 1]] : [boxes[at - 1], boxes[at]];
          assert.ok(before.right <= after.left, `${boxes[at - 1].caption}, ${boxes[at].caption}`);
        }
        for (const { caption, ltr } of boxes)
          if (/^[\x21-\x7e]+$/.test(caption)) assert.ok(ltr, caption);
      }
      await context.close();
    });
  }
});

// The gap between a radio button's or a checkbox's box and its caption, in rem; negative where
// the caption stands on the wrong side of the box for the page's direction.
function boxGaps() {
  const rem = parseFloat(getComputedStyle(document.documentElement).fontSize);
  const rightToLeft = document.documentElement.dir === "rtl";
  return [["VideoSize-1", (label) => label.lastChild], ["sound", (label) => label.querySelector("span")]]
    .map(([id, captionOf]) => {
      const input = document.getElementById(id);
      const range = document.createRange();
      range.selectNode(captionOf(input.parentElement));
      const box = input.getBoundingClientRect();
      const caption = range.getBoundingClientRect();
      return [id, (rightToLeft ? box.left - caption.right : caption.left - box.right) / rem];
    });
}

describe("A radio button and a checkbox", () => {
  for (const [tag, side] of [["ar", "right"], ["en", "left"]]) {
    it(`stand to the ${side} of their captions in ${tag}, with a gap`, async () => {
      const { page, context } = await openPage(site.browser, `${site.url}?lang=${tag}`);
      for (const [id, gap] of await page.evaluate(boxGaps))
        assert.ok(gap >= 0.4 - 0.01 && gap < 1, `${id}: ${gap} rem`);
      await context.close();
    });
  }
});

describe("The select Language", () => {
  // Every text the page puts in when its language changes, as the page shows it now.
  const pageTexts = (page) => page.evaluate(() => ({
    texts: [...document.querySelectorAll("[data-text]")].map((element) => element.innerHTML),
    contents: [...document.querySelectorAll("[data-text-content]")].map((element) => element.content),
    captions: [...document.querySelectorAll("fieldset")].map((set) => set.innerHTML),
    options: document.getElementById("language").innerHTML,
    placeholder: document.getElementById("check-page").placeholder,
  }));

  it("finds the page in English as it came, word for word as the catalog puts it in", async () => {
    const { page, context } = await openPage(site.browser, site.url);
    const came = await pageTexts(page);
    assert.match(came.texts.join("\n"), /Create configuration file/);
    assert.match(came.captions.join("\n"), /Super Fine/);
    await page.select("#language", "de");
    await page.waitForFunction(() => document.documentElement.lang === "de");
    assert.notDeepEqual(await pageTexts(page), came);
    await page.select("#language", "en");
    await page.waitForFunction(() => document.documentElement.lang === "en");
    assert.deepEqual(await pageTexts(page), came);
    await context.close();
  });

  it("changes the language at once, keeping the choices, the lead and the countdown", async () => {
    const { page, context, requests } = await openPage(site.browser, site.url,
      { clock: [2018, 7, 4, 9, 5, 3], running: true });
    await page.click("#Color-2");
    await page.$eval("#lead", (input) => { input.value = "40"; });
    await press(page, "create");
    const before = requests.length;
    await page.select("#language", "de");
    await page.waitForFunction(() => document.documentElement.lang === "de");
    assert.equal(await page.$eval("#create", (button) => button.textContent.trim()),
      "Konfigurationsdatei erstellen");
    assert.equal(await page.$eval("#Color-2", (input) => input.checked), true);
    assert.equal(await page.$eval("#lead", (input) => input.value), "40");
    assert.equal(await page.$eval("#cue", (section) => section.hidden), false);
    assert.match(await page.$eval("#cue-title", (title) => title.textContent), /\d\d:\d\d:\d\d/);
    assert.doesNotMatch(await page.$eval("#cue-title", (title) => title.textContent), /Switch/);
    assert.match(await page.$eval("#cue-seconds", (seconds) => seconds.textContent), /^\d+,\d s$/);
    // Only the catalog came: the page was not loaded again.
    assert.deepEqual(requests.slice(before).map((url) => new URL(url).pathname), ["/texts/de.json"]);
    // Remembered: the next visit opens in German whatever the browser prefers.
    await page.reload();
    await page.waitForFunction(() => document.documentElement.dataset.ready === "true");
    assert.equal(await page.evaluate(() => document.documentElement.lang), "de");
    await context.close();
  });

  it("says the lead's too short for a cue again in the new language, after a write into a folder "
    + "and after the downloads", async () => {
    for (const picker of [false, true]) {
      const { page, context } = await openPage(site.browser, site.url,
        { clock: [2018, 7, 4, 9, 5, 3], picker });
      if (picker) await press(page, "choose");
      await page.$eval("#lead", (input) => { input.value = "3"; });
      await page.$eval("#start-delay", (input) => { input.value = "0.5"; });
      await press(page, "create");
      assert.match(await message(page), / The lead leaves less than 3 s to switch the camera on: no cue\.$/);
      await page.select("#language", "de");
      // The status said once more, the card's lines read again before it where there is a card.
      await page.waitForFunction(() => document.getElementById("message").textContent.startsWith("Beide"));
      const said = await message(page);
      assert.match(said, picker ? /^Beide Dateien in card geschrieben\. / : /^Beide Dateien stehen/, String(picker));
      assert.match(said, / Der Vorlauf lässt weniger als 3 s zum Einschalten der Kamera: kein Einschaltsignal\.$/,
        String(picker));
      if (picker) assert.deepEqual(said.match(/Super Fine|Superfein/g), ["Superfein", "Superfein"]);
      await context.close();
    }
  });

  // Each state's message in English, then in German once the language changes: our words
  // change, a file's name and the browser's reason stay as they came.
  const latin1 = (text) => Buffer.from(text, "latin1");
  const saved = "VideoSize=3\r\nVideoQuality=1\r\nColor=2\r\nFlicker=1\r\nTimeStamp=3";
  const fault = (name, error) => (page) => page.evaluate((faults) => { window.zedCardFaults = faults; },
    { [name]: { createWritable: error } });
  // Restores `text` through the file input, from a file of that name in a folder of its own.
  const restoreFile = (text) => async (page) => {
    const folder = mkdtempSync(join(tmpdir(), "zed-web-language-"));
    mkdirSync(join(folder, "card"));
    writeFileSync(join(folder, "card", "Save Config.txt"), latin1(text));
    const before = await message(page);
    await (await page.$("#restore-file")).uploadFile(join(folder, "card", "Save Config.txt"));
    await page.waitForFunction((old) => document.getElementById("message").textContent !== old, {}, before);
    rmSync(folder, { recursive: true, force: true });
  };
  const sayings = [
    ["the card shown", {}, async (page) => {
      await seedCard(page, { "Save Config.txt": latin1(saved) });
      await press(page, "choose");
    }, /^Card folder card: usercfg\.txt: missing Save Config\.txt: 720p@60, Fine, 60Hz, Pale, Disable$/,
    /^Ordner der Karte card: usercfg\.txt: fehlt Save Config\.txt: 720p@60, Fein, 60Hz, Blass, Aus$/],
    ["the card's restore failed", {}, async (page) => {
      await seedCard(page, { "Save Config.txt": latin1("VideoSize=3") });
      await press(page, "choose");
    }, /^List index out of bounds \(4\)$/, /^Listenindex außerhalb des gültigen Bereichs \(4\)\.$/],
    ["restored from a file", { picker: false }, restoreFile(saved),
      /^Save Config\.txt: 720p@60, Fine, 60Hz, Pale, Disable$/, /^Save Config\.txt: 720p@60, Fein, 60Hz, Blass, Aus$/],
    ["a file's restore failed", { picker: false }, restoreFile("VideoSize=3"),
      /^List index out of bounds \(4\)$/, /^Listenindex außerhalb des gültigen Bereichs \(4\)\.$/],
    ["a write failure", {}, async (page) => {
      await fault("usercfg.txt", "NoModificationAllowedError")(page);
      await press(page, "choose");
      await press(page, "create");
    }, /^Cannot write file usercfg\.txt\. NoModificationAllowedError in the test's stand-in\.$/,
    /^Datei usercfg\.txt kann nicht geschrieben werden\. NoModificationAllowedError in the test's stand-in\.$/],
    ["a full card", {}, async (page) => {
      await fault("usercfg.txt", "QuotaExceededError")(page);
      await press(page, "choose");
      await press(page, "create");
    }, /^Cannot write file usercfg\.txt\. .* ZedSetup\.exe and zedcfg write a full card in place\.$/,
    /^Datei usercfg\.txt kann nicht geschrieben werden\. QuotaExceededError in the test's stand-in\. Die Karte ist voll: .* direkt\.$/],
    ["a folder in place of Save Config.txt", {}, async (page) => {
      await seedCard(page, { "Save Config.txt": null });
      await press(page, "choose");
      await press(page, "create");
    }, /^Cannot write file Save Config\.txt\. \S/, /^Datei Save Config\.txt kann nicht geschrieben werden\. \S/],
    ["a lead out of range", {}, async (page) => {
      await page.$eval("#lead", (input) => { input.value = "-5"; });
      await press(page, "create");
    }, /^The seconds until the camera reads the card are a whole number from 0 to 86400\.$/,
    /^Der Vorlauf ist eine ganze Zahl von 0 bis 86400 Sekunden\.$/],
  ];
  for (const [name, options, reach, english, german] of sayings) {
    it(`says its message again in the new language: ${name}`, async () => {
      const { page, context, errors } = await openPage(site.browser, site.url,
        { clock: [2018, 7, 4, 9, 5, 3], ...options });
      await reach(page);
      const before = await message(page);
      assert.match(before, english);
      await page.select("#language", "de");
      await page.waitForFunction(() => document.documentElement.lang === "de");
      await page.waitForFunction((old) => document.getElementById("message").textContent !== old,
        { timeout: 5000 }, before).catch(() => {});
      const said = await message(page);
      assert.match(said, german);
      assert.deepEqual(errors, []);
      await context.close();
    });
  }

  it("takes a decimal comma in German, and says the figures with one", async () => {
    const { page, context } = await openPage(site.browser, `${site.url}?lang=de`, { timeZone: "UTC" });
    await page.$eval("#start-delay", (input) => { input.value = "2,5"; });
    await page.$eval("#lead", (input) => { input.value = "30"; });
    await press(page, "create");
    assert.doesNotMatch(await message(page), /Sekunden.*Zahl/);
    await page.click("#check summary");
    await page.type("#check-page", "10:20:30,6");
    await page.type("#check-stamp", "10:20:31");
    await page.click("#check-compare");
    assert.match(await page.$eval("#check-result", (result) => result.textContent), /0,4/);
    await context.close();
  });

  it("keeps the catalog it fetched for the next visit, and fetches one that another build kept", async () => {
    const { page, context, requests } = await openPage(site.browser, site.url);
    const catalogRequests = () => requests.filter((url) => new URL(url).pathname.startsWith("/texts/")).length;
    const openedInGerman = async () => {
      await page.reload();
      await page.waitForFunction(() => document.documentElement.dataset.ready === "true");
      assert.equal(await page.evaluate(() => document.documentElement.lang), "de");
      assert.equal(await page.$eval("#create", (button) => button.textContent.trim()),
        "Konfigurationsdatei erstellen");
    };
    await page.select("#language", "de");
    await page.waitForFunction(() => document.documentElement.lang === "de");
    assert.equal(catalogRequests(), 1);
    await openedInGerman();
    assert.equal(catalogRequests(), 1);
    // Kept by another build: its texts may lack a message or say another thing.
    await page.evaluate(() => localStorage.setItem("zed-setup.texts",
      `0000000000000000\nde\n{"page.create": "Veraltet"}`));
    await openedInGerman();
    assert.equal(catalogRequests(), 2);
    await context.close();
  });

  it("follows the browser's preferred languages, region first", async () => {
    const cases = [[["de-AT", "en"], "de"], [["zh-HK"], "zh-Hant"], [["zh-CN"], "zh-Hans"],
      [["pt-PT"], "pt-BR"], [["sv", "fr-CA"], "fr"], [["sv"], "en"]];
    for (const [preferred, tag] of cases) {
      const context = await site.browser.createBrowserContext();
      const page = await context.newPage();
      await page.evaluateOnNewDocument((list) => {
        Object.defineProperty(navigator, "languages", { get: () => list });
      }, preferred);
      await page.goto(site.url);
      await page.waitForFunction(() => document.documentElement.dataset.ready === "true");
      assert.equal(await page.evaluate(() => document.documentElement.lang), tag, preferred.join());
      await context.close();
    }
  });
});
