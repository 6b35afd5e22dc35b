// The page and its core agree on the exports by name: every export the page's modules call is
// one the built core has, and every export the core has is called. A name typed wrong on either
// side would otherwise fail only when that call is made.
import assert from "node:assert/strict";
import { readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { describe, it } from "node:test";
import { fileURLToPath } from "node:url";
import { buildDir } from "./support/site.mjs";

const siteSources = fileURLToPath(new URL("../../web/site/", import.meta.url));

// `_zed_NAME` for each export the page calls: through core.js's call("NAME", ...) and
// command("NAME"), and directly (as `zed_NAME`).
function calledExports() {
  const called = new Set();
  for (const file of readdirSync(siteSources).filter((name) => name.endsWith(".js"))) {
    // The code only: a comment may show a call's form.
    const text = readFileSync(join(siteSources, file), "utf8").replace(/^\s*\/\/.*$/gm, "");
    for (const [, name] of text.matchAll(/\b(?:call|command)\("([a-z_]+)"/g)) called.add(`_zed_${name}`);
    for (const [, name] of text.matchAll(/\bcore\.zed_([a-z_]+)\b/g)) called.add(`_zed_${name}`);
  }
  return called;
}

// The exports of the built core, as the page instantiates it.
function coreExports() {
  const core = new WebAssembly.Module(readFileSync(join(buildDir, "web", "core", "zed-core.wasm")));
  return new Set(WebAssembly.Module.exports(core).map(({ name }) => name)
    .filter((name) => name.startsWith("zed_")).map((name) => `_${name}`));
}

describe("The core's exports", () => {
  it("are the ones the page calls, each of them", () => {
    const called = calledExports();
    const exported = coreExports();
    assert.ok(exported.has("_zed_model"), "the core has its exports under their names");
    assert.deepEqual([...called].filter((name) => !exported.has(name)), [], "called, no export");
    assert.deepEqual([...exported].filter((name) => !called.has(name)), [], "exported, not called");
  });
});
