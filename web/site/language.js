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

// Each text of the page in the language is a message of the catalog with its values, and a
// `put` that shows it (given null where the catalog has no such message).

// The element's message, its children marked data-arg kept as themselves in place of their
// placeholders; data-values gives the other values ("#max=30&...").
function elementText(element) {
  const values = Object.fromEntries(new URLSearchParams(element.dataset.values ?? ""));
  const kept = new Map();
  for (const child of element.querySelectorAll(":scope > [data-arg]")) {
    kept.set(child.dataset.arg, child);
    values[child.dataset.arg] = marked(child.dataset.arg);
  }
  return {
    key: element.dataset.text,
    values,
    put(message) {
      if (message === null) return;
      element.replaceChildren(
        ...message
          .split(/\uE000(\w+)\uE001/)
          .map((piece, at) => (at % 2 ? kept.get(piece) : document.createTextNode(piece))),
      );
    },
  };
}

// The choices' captions: the catalog's, or the camera's own words where it has none.
function choiceTexts() {
  return groups.flatMap((group) => {
    const legend = part(`${group.key}-0`).closest("fieldset").querySelector("legend");
    return [
      {
        key: `choice.${group.key}`,
        put: (message) => (legend.textContent = message ?? group.caption),
      },
      ...group.options.map((caption, option) => {
        const label = part(`${group.key}-${option}`).parentElement;
        return {
          key: `choice.${group.key}.${option}`,
          put: (message) => (label.lastChild.textContent = message ?? caption),
        };
      }),
    ];
  });
}

// Every text of the page, asked of the core in one call.
function fillPage() {
  const asked = [
    ...[...document.querySelectorAll("[data-text]")].map(elementText),
    ...[...document.querySelectorAll("[data-text-content]")].map((element) => ({
      key: element.dataset.textContent,
      put: (message) => (element.content = message ?? `[${element.dataset.textContent}]`),
    })),
    ...choiceTexts(),
  ];
  core.texts(asked).forEach((message, at) => asked[at].put(message));
}

const carried = (tag) => part(`zed-texts-${tag}`);

async function fetchCatalog(tag) {
  const response = await fetch(`texts/${tag}.json`);
  if (!response.ok) throw new Error(`texts/${tag}.json: ${response.status}`);
  return response.text();
}

// The catalog last fetched is kept on this device with the version of the build's catalogs,
// so that the next visit has it at once, without a round trip to the network or the service
// worker; one of another build is fetched anew. It is read from the storage once, as the
// page starts, which asks for it more than once.
const version = carried("en").dataset.version;
const keptHead = (tag) => `${version}\n${tag}\n`;
let kept = recall("texts") ?? "";
const keptCatalog = (tag) =>
  kept.startsWith(keptHead(tag)) ? kept.slice(keptHead(tag).length) : null;
function keepCatalog(tag, catalog) {
  kept = keptHead(tag) + catalog;
  remember("texts", kept);
}

// A language asked for or remembered is known before the core is loaded: where the page has
// not its catalog, the catalog is on its way while the core compiles.
const asked = new URLSearchParams(location.search).get("lang");
const known = asked ?? recall("language");
const missing = (tag) => !carried(tag) && keptCatalog(tag) === null;
let early = known && missing(known) ? { tag: known, catalog: fetchCatalog(known) } : null;
// The fetch fails later, where the catalog is needed, if at all.
early?.catalog.catch(() => {});

async function catalogOf(tag) {
  const inline = carried(tag);
  if (inline) return inline.textContent;
  const stored = keptCatalog(tag);
  if (stored !== null) return stored;
  const fetched = await (early?.tag === tag ? early.catalog : fetchCatalog(tag));
  early = null;
  keepCatalog(tag, fetched);
  return fetched;
}

// The language the page comes in, whose texts the build has put in as fillPage would; and
// whether the page shows them so still.
const built = document.documentElement.lang;
let asBuilt = true;

async function useLanguage(tag) {
  const language = core.setLanguage(tag, await catalogOf(tag));
  decimal = language.decimal;
  const root = document.documentElement;
  root.lang = language.tag;
  root.dir = language.dir;
  if (!asBuilt || language.tag !== built) {
    fillPage();
    asBuilt = false;
  }
  part("check-page").placeholder = `HH:MM:SS${decimal}t`;
  part("language").value = language.tag;
  for (const listener of listeners) listener();
}

// Chooses the page's language; the select "Language", which the build filled, changes it.
export async function setUpLanguage(loadedCore, model) {
  core = loadedCore;
  groups = model.groups;
  const select = part("language");
  select.addEventListener("change", async () => {
    remember("language", select.value);
    await useLanguage(select.value);
  });
  const tag = known ?? core.chooseLanguage([...navigator.languages]);
  // While a catalog comes from the network the page is not shown: it is painted once, in its
  // language, and the browser lays it out only then rather than once more.
  const main = document.querySelector("main");
  main.hidden = missing(tag);
  try {
    await useLanguage(tag);
  } catch {
    // A language remembered from another build, or a catalog the network did not bring.
    await useLanguage("en");
  } finally {
    main.hidden = false;
  }
}
