// The page's language: a query "?lang=TAG" first (the tests' pseudo-language en-XA, which the
// select does not offer, included), then the owner's choice, remembered on this device, then the
// first of the browser's preferred languages that has a catalog, else English. The core holds
// the catalog and formats every text; this module puts the page's own texts in from it and
// tells the other modules when the language changes, so that nothing else is lost.
import { recall, remember } from "./stored.js";

const part = (id) => document.getElementById(id);
// Where a child element stands in a message: its placeholder's value while it is formatted.
const marked = (name) => `\uE000${name}\uE001`;

let core = null;
let groups = [];
let decimal = ".";
const listeners = [];

// The message `key` with `values`; the key in brackets where the catalog has none.
export const text = (key, values) => core.text(key, values) ?? `[${key}]`;
// The decimal sign of the language: "," in German.
export const decimalSign = () => decimal;
// `listener()` runs after each change of language.
export const onLanguageChange = (listener) => listeners.push(listener);

// The element's message, its children marked data-arg kept as themselves in place of their
// placeholders; data-values gives the other values ("#max=30&...").
function fill(element) {
  const values = Object.fromEntries(new URLSearchParams(element.dataset.values ?? ""));
  const kept = new Map();
  for (const child of element.querySelectorAll(":scope > [data-arg]")) {
    kept.set(child.dataset.arg, child);
    values[child.dataset.arg] = marked(child.dataset.arg);
  }
  const message = core.text(element.dataset.text, values);
  if (message === null) return;
  element.replaceChildren(
    ...message
      .split(/\uE000(\w+)\uE001/)
      .map((piece, at) => (at % 2 ? kept.get(piece) : document.createTextNode(piece))),
  );
}

// The choices' captions: the catalog's, or the camera's own words where it has none.
function fillChoices() {
  for (const group of groups) {
    const legend = part(`${group.key}-0`).closest("fieldset").querySelector("legend");
    legend.textContent = core.text(`choice.${group.key}`) ?? group.caption;
    group.options.forEach((caption, option) => {
      const label = part(`${group.key}-${option}`).parentElement;
      label.lastChild.textContent = core.text(`choice.${group.key}.${option}`) ?? caption;
    });
  }
}

async function catalogOf(tag) {
  const inline = part(`zed-texts-${tag}`);
  if (inline) return inline.textContent;
  const response = await fetch(`texts/${tag}.json`);
  if (!response.ok) throw new Error(`texts/${tag}.json: ${response.status}`);
  return response.text();
}

async function useLanguage(tag) {
  const language = core.setLanguage(tag, await catalogOf(tag));
  decimal = language.decimal;
  const root = document.documentElement;
  root.lang = language.tag;
  root.dir = language.dir;
  for (const element of document.querySelectorAll("[data-text]")) fill(element);
  for (const element of document.querySelectorAll("[data-text-content]"))
    element.content = text(element.dataset.textContent);
  fillChoices();
  part("check-page").placeholder = `HH:MM:SS${decimal}t`;
  part("language").value = language.tag;
  for (const listener of listeners) listener();
}

// Chooses the page's language and offers the others in the select "Language".
export async function setUpLanguage(loadedCore, model) {
  core = loadedCore;
  groups = model.groups;
  const select = part("language");
  select.replaceChildren(
    ...core.languages().map(({ tag, name, dir }) => {
      const item = document.createElement("option");
      item.value = tag;
      item.lang = tag;
      item.dir = dir;
      item.textContent = name;
      return item;
    }),
  );
  select.addEventListener("change", async () => {
    remember("language", select.value);
    await useLanguage(select.value);
  });
  const asked = new URLSearchParams(location.search).get("lang");
  const tag = asked ?? recall("language") ?? core.chooseLanguage([...navigator.languages]);
  try {
    await useLanguage(tag);
  } catch {
    // A language remembered from another build, or a catalog the network did not bring.
    await useLanguage("en");
  }
}
