// The page's form filled in from the core's model (web_page_model's answer): each {{path}} of
// the HTML becomes the model's value at that path, as text, and {{groups}} the choice groups,
// each a fieldset of radio buttons with its default checked, its legend and each option's caption
// as `caption(key, camera's own words)` gives them, key "choice.GROUP" and "choice.GROUP.N" (the
// camera's own words where it is not given). The form is then in the HTML before any script runs.
// Text as HTML: the markup's characters as references, and every character beyond U+00FF too,
// since the page keeps its text within U+00FF.
export const htmlText = (text) =>
  String(text).replace(
    /[&<>"]|[^\u0000-\u00ff]/gu,
    (c) =>
      ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[c] ??
      `&#x${c.codePointAt(0).toString(16)};`,
  );

const groupHtml = (group, caption) =>
  `<fieldset><legend>${htmlText(caption(`choice.${group.key}`, group.caption))}</legend>` +
  group.options
    .map((words, option) => {
      const checked = option === group.default ? " checked" : "";
      return (
        `<label><input type="radio" name="${htmlText(group.key)}" value="${option}" ` +
        `id="${htmlText(`${group.key}-${option}`)}"${checked} />` +
        `${htmlText(caption(`choice.${group.key}.${option}`, words))}</label>`
      );
    })
    .join("") +
  "</fieldset>";

export function fillForm(html, model, caption = (key, words) => words) {
  return html.replace(/\{\{([\w.]+)\}\}/g, (_, path) => {
    if (path === "groups") return model.groups.map((group) => groupHtml(group, caption)).join("");
    const value = path.split(".").reduce((object, key) => object?.[key], model);
    if (value === undefined || typeof value === "object")
      throw new Error(`form.mjs: the model has no text at ${path}`);
    return htmlText(value);
  });
}
