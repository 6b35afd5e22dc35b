// The page for everyone: the keyboard alone, a screen reader's live region, no accessibility
// violation, and a narrow or zoomed window without scrolling sideways.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { describe, it } from "node:test";
import { message, openPage, press, readCard } from "./support/browser.mjs";
import { servedSite } from "./support/fixture.mjs";
import { choiceFiles } from "./support/site.mjs";

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

const site = servedSite();

const active = (page) => page.evaluate(() => {
  const element = document.activeElement;
  return { id: element.id, name: element.name, outline: getComputedStyle(element).outlineStyle };
});

async function tabTo(page, wanted) {
  for (let i = 0; i < 40; ++i) {
    await page.keyboard.press("Tab");
    const now = await active(page);
    if (wanted(now)) return now;
  }
  throw new Error("the keyboard never reached the control");
}

describe("The keyboard alone", () => {
  it("chooses the folder, changes a choice and writes both files, with a visible focus", async () => {
    const { page, context } = await openPage(site.browser, site.url, { clock: [2018, 7, 4, 9, 5, 3] });
    const choose = await tabTo(page, ({ id }) => id === "choose");
    assert.equal(choose.outline, "solid");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => !document.getElementById("card").hidden);
    await tabTo(page, ({ name }) => name === "VideoSize");
    await page.keyboard.press("ArrowDown");
    await tabTo(page, ({ name }) => name === "Color");
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("ArrowDown");
    const create = await tabTo(page, ({ id }) => id === "create");
    assert.equal(create.outline, "solid");
    const ended = await page.$eval("#settings", (form) => Number(form.dataset.ended || 0));
    await page.keyboard.press("Space");
    await page.waitForFunction((before) => Number(document.getElementById("settings").dataset.ended) > before, {}, ended);
    assert.deepEqual(await readCard(page), choiceFiles("10020", "2018/07/04-09:05:03"));
    assert.equal((await active(page)).id, "create");
    await context.close();
  });
});

describe("The camera's clock by keyboard", () => {
  it("reaches the zone, the start-up time, the sound and the check, each by its name", async () => {
    const { page, context } = await openPage(site.browser, site.url, { timeZone: "UTC" });
    const names = await page.evaluate(() => Object.fromEntries(["zone", "start-delay", "sound",
      "check-page", "check-stamp", "check-correct"].map((id) => [id,
      [...document.getElementById(id).labels ?? []].map((label) => label.textContent.trim())[0]
        ?? document.getElementById(id).textContent])));
    assert.deepEqual(names, { zone: "Time zone of the camera's clock",
      "start-delay": "Seconds the camera takes to start", sound: "Sound at the cue",
      "check-page": "Time on the page in that frame", "check-stamp": "Time stamp in that frame",
      "check-correct": "Correct the start-up time" });
    await tabTo(page, ({ id }) => id === "zone");
    await page.keyboard.press("ArrowDown");
    assert.equal(await page.$eval("#zone", (select) => select.value), "UTC");
    await tabTo(page, ({ id }) => id === "start-delay");
    await page.keyboard.down("Control");
    await page.keyboard.press("KeyA");
    await page.keyboard.up("Control");
    await page.keyboard.type("2.5");
    await tabTo(page, ({ id }) => id === "sound");
    await page.keyboard.press("Space");
    assert.equal(await page.$eval("#sound", (box) => box.checked), false);
    const summary = await tabTo(page, ({ id }) => id === "check-summary");
    assert.equal(summary.outline, "solid");
    await page.keyboard.press("Enter");
    await tabTo(page, ({ id }) => id === "check-page");
    await page.keyboard.type("10:20:30.6");
    await page.keyboard.press("Tab");
    await page.keyboard.type("10:20:31");
    await page.keyboard.press("Enter");
    assert.match(await page.$eval("#check-result", (result) => result.textContent), /0\.4 s ahead/);
    assert.equal(await page.evaluate(() => localStorage.getItem("zed-setup.start-delay")), "2.5");
    await context.close();
  });
});

describe("Screen readers and the audit", () => {
  it("announces results and errors in a polite live region", async () => {
    const { page, context } = await openPage(site.browser, site.url);
    const region = await page.$eval("#message", (element) =>
      [element.getAttribute("role"), element.getAttribute("aria-live")]);
    assert.deepEqual(region, ["status", "polite"]);
    await page.$eval("#lead", (input) => { input.value = "86401"; });
    await press(page, "create");
    assert.match(await message(page), /86400/);
    await context.close();
  });

  const states = [
    ["at load", async () => {}],
    ["with a card folder and an error", async (page) => {
      await page.$eval("#lead", (input) => { input.value = "-5"; });
      await press(page, "choose");
      await press(page, "create");
    }],
    ["with the countdown running", async (page) => {
      await page.$eval("#lead", (input) => { input.value = "30"; });
      await press(page, "create");
      await page.waitForFunction(() => document.getElementById("cue-seconds").textContent !== "");
    }],
    ["at the cue", async (page) => {
      await page.$eval("#lead", (input) => { input.value = "4"; });
      await press(page, "create");
      await page.waitForFunction(() => document.getElementById("cue").classList.contains("now"));
    }],
    ["with the check open and a result", async (page) => {
      await page.click("#check summary");
      await page.type("#check-page", "10:20:30.6");
      await page.type("#check-stamp", "10:20:31");
      await page.click("#check-compare");
      await page.waitForFunction(() => document.getElementById("check-result").textContent !== "");
    }],
  ];
  for (const [name, reach] of states) {
    it(`has no axe-core violation ${name}`, async () => {
      const { page, context } = await openPage(site.browser, site.url, { bypassCSP: true });
      await reach(page);
      await page.addScriptTag({ content: axeSource });
      const violations = await page.evaluate(async () =>
        (await window.axe.run(document)).violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(" ")}`));
      assert.deepEqual(violations, []);
      await context.close();
    });
  }

  it("has no axe-core violation with the downloads offered", async () => {
    const { page, context } = await openPage(site.browser, site.url, { bypassCSP: true, picker: false });
    await press(page, "create");
    await page.addScriptTag({ content: axeSource });
    const violations = await page.evaluate(async () => (await window.axe.run(document)).violations.map((v) => v.id));
    assert.deepEqual(violations, []);
    await context.close();
  });
});

describe("Narrow and zoomed", () => {
  const viewports = [
    ["a 360-pixel-wide phone", { width: 360, height: 640 }],
    ["200 % zoom of a 1280-pixel window", { width: 640, height: 400, deviceScaleFactor: 2 }],
  ];
  for (const [name, viewport] of viewports) {
    it(`fits ${name} without sideways scrolling`, async () => {
      const { page, context } = await openPage(site.browser, site.url, { viewport });
      await press(page, "choose");
      const overflow = await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
      assert.equal(overflow, 0);
      const clipped = await page.$$eval("button, input, legend, label", (elements) => elements
        .filter((element) => element.getBoundingClientRect().right > document.documentElement.clientWidth + 0.5)
        .map((element) => element.id || element.textContent));
      assert.deepEqual(clipped, []);
      await context.close();
    });
  }
});
