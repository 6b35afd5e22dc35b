// node inline.mjs SITE CORE OUT MODULE...: the page as one file that works opened from a folder,
// where a page may fetch nothing: the style, the core (CORE, its wasm inline as base64) and the
// page's MODULEs (in the order of their imports) inside the HTML, joined as the served page's
// script is, under a policy that allows exactly these inline parts by their hashes.
import { createHash } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";
import { basename, join } from "node:path";
import { joinModules } from "./modules.mjs";

const [site, core, out, ...modules] = process.argv.slice(2);

const script = joinModules([
  { name: basename(core), text: readFileSync(core, "utf8") },
  ...modules.map((file) => ({ name: basename(file), text: readFileSync(file, "utf8") })),
]);
const style = readFileSync(join(site, "style.css"), "utf8");
const hash = (text) => `'sha256-${createHash("sha256").update(text).digest("base64")}'`;
const policy = [
  `default-src 'none'`,
  `script-src ${hash(script)} 'wasm-unsafe-eval'`,
  `connect-src data:`,
  `style-src ${hash(style)}`,
  `img-src data:`,
  `base-uri 'none'`,
  `form-action 'none'`,
].join("; ");

const icon = readFileSync(join(site, "icon-192.png")).toString("base64");
let html = readFileSync(join(site, "index.html"), "utf8");
const replace = (pattern, by) => {
  if (!pattern.test(html)) throw new Error(`inline.mjs: no ${pattern} in index.html`);
  html = html.replace(pattern, typeof by === "function" ? by : () => by);
};
// The policy first, ahead of the inline parts that it allows by their hashes.
replace(/<meta http-equiv="Content-Security-Policy" content="[^"]*"[^>]*>\n\s*/, "");
replace(
  /<meta charset="utf-8" \/>/,
  `<meta charset="utf-8" />\n    <meta http-equiv="Content-Security-Policy" content="${policy}">`,
);
replace(/<link rel="manifest"[^>]*>\n\s*/, "");
replace(/<link rel="preload"[^>]*>\n\s*/, "");
// The glue compiles the inline core itself.
replace(/<script src="start.js"[^>]*><\/script>\n\s*/, "");
replace(
  /<link rel="icon"[^>]*>/,
  `<link rel="icon" href="data:image/png;base64,${icon}" type="image/png">`,
);
replace(/<link rel="stylesheet"[^>]*>/, `<style>${style}</style>`);
replace(
  /<script type="module" src="page.js"([^>]*)><\/script>/,
  (_, attributes) => `<script type="module"${attributes}>${script}</script>`,
);
writeFileSync(out, html);
