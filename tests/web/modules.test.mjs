// The single file joins the page's modules: each keeps its own top-level names, and imports
// reach the names that the module before it exports.
import assert from "node:assert/strict";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { describe, it } from "node:test";
import { joinModules } from "../../web/tools/modules.mjs";

async function run(script) {
  const folder = mkdtempSync(join(tmpdir(), "zed-modules-"));
  try {
    const file = join(folder, "joined.mjs");
    writeFileSync(file, `${script}\nexport { module_main_js as main };\n`);
    return (await import(pathToFileURL(file).href)).main;
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

describe("Joining the page's modules", () => {
  it("gives each module its own scope, with its default, named and renamed imports", async () => {
    const main = await run(joinModules([
      { name: "glue.js", text: "const name = \"glue\";\nconst Core = () => name;\nexport default Core;\n" },
      { name: "core.js", text: "import Core from \"./glue.js\";\nconst name = \"core\";\n" +
        "export const Found = { name };\nexport async function load() {\n  return Core();\n}\n" },
      { name: "main.js", text: "import { Found, load as loadCore } from \"./core.js\";\n" +
        "const name = \"main\";\nexport const seen = [name, Found.name, await loadCore()];\n" },
    ]));
    assert.deepEqual(main.seen, ["main", "core", "glue"]);
  });

  const refused = [
    ["an import of a module not joined before it", [{ name: "main.js", text: "import { a } from \"./later.js\";\n" }]],
    ["an export it cannot follow", [{ name: "main.js", text: "const a = 1;\nexport { a };\n" }]],
  ];
  for (const [name, modules] of refused)
    it(`refuses ${name}`, () => assert.throws(() => joinModules(modules), /modules\.mjs: main\.js/));
});
