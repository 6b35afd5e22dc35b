// The page's texts in English put into its HTML by the build, as the page's language.js puts
// them in when the language changes, so that an English page shows as it comes: each element
// marked data-text gets its message (its children marked data-arg kept in place of their
// placeholders, data-values giving the other values), an element marked data-text-content its
// message as its content, each choice group's legend and option its caption (the catalog's, or
// the camera's own words where it has none), and the select "Language" its options. The
// messages come from the page's own core (`ask`), in one call, as the page asks for them.
import { fillForm, htmlText } from "./form.mjs";

// Where a child element stands in a message while it is formatted, as language.js marks it.
const marked = (name) => `\uE000${name}\uE001`;
const attributes = String.raw`(?:[^>"]|"[^"]*")*`;
const textElements = new RegExp(
  String.raw`<(\w+)(${attributes}\sdata-text="([^"]+)"${attributes})>([\s\S]*?)</\1\s*>`,
  "g",
);
const argChildren = new RegExp(
  String.raw`<(\w+)${attributes}\sdata-arg="(\w+)"${attributes}>[\s\S]*?</\1\s*>`,
  "g",
);
const contentElements = /(<meta\b[^>]*\sdata-text-content="([^"]+)"[^>]*\scontent=")[^"]*/g;

const unescaped = (text) =>
  text.replace(
    /&(amp|lt|gt|quot);/g,
    (_, name) => ({ amp: "&", lt: "<", gt: ">", quot: '"' })[name],
  );

function elementText([, tag, attrs, key, content]) {
  if (new RegExp(String.raw`<${tag}[\s>]`).test(content))
    throw new Error(`page-texts.mjs: a <${tag}> inside the <${tag}> of ${key}`);
  const values = Object.fromEntries(
    new URLSearchParams(unescaped(attrs.match(/\sdata-values="([^"]*)"/)?.[1] ?? "")),
  );
  const kept = new Map();
  for (const [child, , name] of content.matchAll(argChildren)) {
    kept.set(name, child);
    values[name] = marked(name);
  }
  return { key, values, kept };
}

// The choices' captions, in the order of the groups and their options.
const choiceKeys = (model) =>
  model.groups.flatMap((group) => [
    `choice.${group.key}`,
    ...group.options.map((_, option) => `choice.${group.key}.${option}`),
  ]);

// `ask(asked)`: { texts: [message or null for each of `asked`, { key, values }], languages:
// [{ tag, name, dir }] }.
export function putTexts(template, model, ask) {
  const elements = [...fillForm(template, model).matchAll(textElements)].map(elementText);
  const contents = [...template.matchAll(contentElements)].map(([, , key]) => ({ key }));
  const choices = choiceKeys(model).map((key) => ({ key }));
  const { texts, languages } = ask([...elements, ...contents, ...choices]);
  const elementTexts = texts.slice(0, elements.length);
  const contentTexts = texts.slice(elements.length, elements.length + contents.length);
  const choiceTexts = new Map(
    choices.map(({ key }, at) => [key, texts[elements.length + contents.length + at]]),
  );

  let html = fillForm(template, model, (key, caption) => choiceTexts.get(key) ?? caption);
  let at = 0;
  html = html.replace(textElements, (whole, tag, attrs) => {
    const message = elementTexts[at];
    const { kept } = elements[at++];
    if (message === null) return whole;
    const content = message
      .split(/\uE000(\w+)\uE001/)
      .map((piece, odd) => (odd % 2 ? kept.get(piece) : htmlText(piece)))
      .join("");
    return `<${tag}${attrs}>${content}</${tag}>`;
  });
  at = 0;
  html = html.replace(contentElements, (whole, start) => {
    const message = contentTexts[at++];
    return message === null ? whole : `${start}${htmlText(message)}`;
  });
  const options = languages
    .map(
      ({ tag, name, dir }) =>
        `<option value="${tag}" lang="${tag}" dir="${dir}">${htmlText(name)}</option>`,
    )
    .join("");
  return html.replace(/(<select id="language"[^>]*>)(<\/select>)/, `$1${options}$2`);
}
