// node inline.mjs served|single HTML MODEL MODEL_TOOL STYLE SCRIPT CORE READER ICON TEXTS OUT: the
// page as one HTML file, its form filled in from the core's MODEL and its texts in English as the
// core (MODEL_TOOL, web_page_model) composes them from the catalog, with its style, its script
// (the page's modules bundled), its core (CORE, the .wasm, as text in a data block, and READER,
// the module that reads it back, as base64 in another) and the English
// catalog of the folder TEXTS (in a data block too) inside, under a policy that allows exactly
// these inline parts by their hashes.
// The served page (index.html of the site) names its manifest and icon beside it and may
// register its service worker, and fetches another language's catalog from TEXTS beside it;
// the single file works opened from a folder, where a page may fetch nothing, so it carries its
// icon and every catalog too.
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { putTexts } from "./page-texts.mjs";

const [
  mode,
  htmlFile,
  modelFile,
  modelTool,
  styleFile,
  scriptFile,
  coreFile,
  readerFile,
  iconFile,
  textsDir,
  out,
] = process.argv.slice(2);
if (mode !== "served" && mode !== "single") throw new Error(`inline.mjs: no mode ${mode}`);
const served = mode === "served";

// A trailing line end would be a part of the hashed text on one side only.
const script = readFileSync(scriptFile, "utf8").trimEnd();
const style = readFileSync(styleFile, "utf8").trimEnd();
// The core's bytes as text, each byte the character of its number, U+0000 to U+00FF, which
// gzips nearly as well as the bytes themselves (base64 costs a quarter more). Each byte is first
// XORed with a key, so that the core's most common bytes (0x00, 0x20, small numbers) become
// characters below U+0080, one byte of UTF-8 each. Three characters cannot stand as they are in a
// data block: NUL, CR (HTML changes both) and "<" (which could end it); they, and the escape
// character itself, are written as the escape followed by the character moved up by 0x40. The key
// and the escape are the pair that leaves the fewest bytes of UTF-8 for this core, and the block
// names them for the page. Every character of the block stays within U+00FF, so that the browser
// reads the whole page as one-byte text.
const unsafe = [0x00, 0x0d, 0x3c];
function coreText(bytes) {
  const counts = new Array(256).fill(0);
  for (const byte of bytes) ++counts[byte];
  let best = null;
  for (let key = 0; key < 256; ++key) {
    const count = (character) => counts[character ^ key];
    let wide = 0;
    for (let character = 0x80; character < 0x100; ++character) wide += count(character);
    const escaped = unsafe.reduce((sum, character) => sum + count(character), 0);
    for (let escape = 0; escape < 0x80; ++escape) {
      if (unsafe.includes(escape) || unsafe.includes((escape + 0x40) & 0xff)) continue;
      const size = bytes.length + wide + 2 * (escaped + count(escape));
      if (!best || size < best.size) best = { size, key, escape };
    }
  }
  const { key, escape } = best;
  let text = "";
  for (const byte of bytes) {
    const character = byte ^ key;
    text +=
      unsafe.includes(character) || character === escape
        ? String.fromCharCode(escape, character + 0x40)
        : String.fromCharCode(character);
  }
  return { text, key, escape };
}
const core = coreText(readFileSync(coreFile));
for (const [text, end] of [
  [script, "</script"],
  [style, "</style"],
])
  if (text.toLowerCase().includes(end) || text.includes("<!--"))
    throw new Error(`inline.mjs: ${end}> or <!-- inside would end the inline part early`);
const hash = (text) => `'sha256-${createHash("sha256").update(text).digest("base64")}'`;
const policy = [
  `default-src 'none'`,
  `script-src ${hash(script)} 'wasm-unsafe-eval'`,
  `style-src ${hash(style)}`,
  ...(served
    ? [`img-src 'self'`, `manifest-src 'self'`, `worker-src 'self'`, `connect-src 'self'`]
    : [`img-src data:`]),
  `base-uri 'none'`,
  `form-action 'none'`,
].join("; ");

// The English texts of the page as the page's core composes them: one call of zed_texts, as the
// page's core.js makes it, after the English catalog is made the core's.
function askCore(asked) {
  const input = new URLSearchParams();
  asked.forEach(({ key, values = {} }, at) => {
    input.append(`${at}.key`, key);
    for (const [name, value] of Object.entries(values)) input.append(`${at}.${name}`, value);
  });
  const folder = mkdtempSync(join(tmpdir(), "zed-page-texts-"));
  try {
    const file = (name) => join(folder, name);
    writeFileSync(file("catalog"), `en\n${readFileSync(join(textsDir, "en.json"), "utf8")}`);
    writeFileSync(file("input"), input.toString());
    execFileSync(
      process.execPath,
      [modelTool, "texts", file("catalog"), file("input"), file("answer")],
      { stdio: ["ignore", "inherit", "inherit"] },
    );
    const { texts, languages } = JSON.parse(readFileSync(file("answer"), "utf8"));
    return { texts: asked.map((_, at) => texts[at] ?? null), languages };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

let html = putTexts(
  readFileSync(htmlFile, "utf8"),
  JSON.parse(readFileSync(modelFile, "utf8")),
  askCore,
);
const replace = (pattern, by) => {
  if (!pattern.test(html)) throw new Error(`inline.mjs: no ${pattern} in ${htmlFile}`);
  html = html.replace(pattern, () => by);
};
replace(/(?<=http-equiv="Content-Security-Policy" content=")[^"]*/, policy);
replace(/<link rel="stylesheet"[^>]*>/, `<style>${style}</style>`);
// A catalog's JSON in a data block, which "<" escaped keeps from ending early; a character beyond
// U+00FF is escaped too, as the page's text keeps within U+00FF (below).
const jsonEscape = (character) => `\\u${character.charCodeAt(0).toString(16).padStart(4, "0")}`;
// The English block names the version of this build's catalogs, with which the page keeps the
// catalog it fetches on the device.
const allCatalogs = readdirSync(textsDir)
  .filter((file) => file.endsWith(".json"))
  .sort();
const versionHash = createHash("sha256");
for (const file of allCatalogs)
  versionHash.update(`${file}\n`).update(readFileSync(`${textsDir}/${file}`));
const version = versionHash.digest("hex").slice(0, 16);
const catalogBlock = (file) =>
  `<script type="application/json" id="zed-texts-${file.replace(/\.json$/, "")}"` +
  `${file === "en.json" ? ` data-version="${version}"` : ""}>` +
  `${readFileSync(`${textsDir}/${file}`, "utf8")
    .trim()
    .replace(/[<\u0100-\uffff]/g, jsonEscape)}` +
  `</script>\n    `;
const catalogs = served ? ["en.json"] : allCatalogs;
replace(
  /<script type="application\/wasm" id="zed-core"[^>]*><\/script>/,
  `<script type="application/wasm" id="zed-core-reader">` +
    `${readFileSync(readerFile).toString("base64")}</script>` +
    `<script type="application/wasm" id="zed-core" data-key="${core.key}" ` +
    `data-escape="${core.escape}">${core.text}</script>`,
);
// The module holds the first paint, where a browser lets it: the page is painted once, whole.
replace(
  /<script type="module" src="page.js"[^>]*><\/script>/,
  `<script type="module" blocking="render">${script}</script>`,
);
// The catalogs last in the head, where their texts lie within gzip's reach of the same words
// in the body that the build put in: some 800 bytes less to transfer.
replace(/(?=<\/head>)/, catalogs.map(catalogBlock).join(""));
if (!served) {
  replace(/<link rel="manifest"[^>]*>\n\s*/, "");
  const icon = readFileSync(iconFile).toString("base64");
  replace(/<link rel="icon" href="[^"]*"/, `<link rel="icon" href="data:image/png;base64,${icon}"`);
}
// A character beyond U+00FF anywhere would make the browser read the whole page as two-byte text.
const wide = html.match(/[^\u0000-\u00ff]/);
if (wide)
  throw new Error(
    `inline.mjs: U+${wide[0].codePointAt(0).toString(16)} at ${wide.index}: write it as an escape`,
  );
writeFileSync(out, html);
