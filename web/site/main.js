// The page: builds the form from the core's model, keeps the clock field current, and runs the
// two commands into the chosen card folder or as downloads.
import { Command, loadCore } from "./core.js";
import { canChooseFolder, chooseFolder, readStart, streamFile, streamFolderFile, WriteError,
  writeFiles } from "./card.js";
import { offerDownloads, withdrawDownloads } from "./downloads.js";

const core = await loadCore();
const model = core.model();
const fileNames = ["usercfg.txt", "Save Config.txt"];
const element = (id) => document.getElementById(id);
let folder = null;

function buildGroups() {
  const groups = element("groups");
  for (const [index, group] of model.entries()) {
    const fieldset = document.createElement("fieldset");
    const legend = document.createElement("legend");
    legend.textContent = group.caption;
    fieldset.append(legend);
    for (const [option, caption] of group.options.entries()) {
      const label = document.createElement("label");
      const radio = document.createElement("input");
      radio.type = "radio";
      radio.name = group.key;
      radio.value = String(option);
      radio.id = `${group.key}-${option}`;
      radio.dataset.group = String(index);
      label.append(radio, caption);
      fieldset.append(label);
    }
    groups.append(fieldset);
  }
}

function select(group, option) {
  element(`${model[group].key}-${option}`).checked = true;
}

function selectDefaults() {
  for (const [index, group] of model.entries()) select(index, group.default);
}

// The option of each group as a digit, as the core takes a choice set.
function choiceDigits() {
  return model.map((group) =>
    document.querySelector(`input[name="${group.key}"]:checked`).value).join("");
}

function announce(text, { error = false } = {}) {
  const message = element("message");
  message.classList.toggle("error", error);
  // A new node, so that a screen reader announces the same text again.
  message.replaceChildren(document.createTextNode(text));
}

function tickClock() {
  element("clock").value = core.clockText(new Date());
  setTimeout(tickClock, 1000 - (Date.now() % 1000));
}

// Selects what the saved choices name, group by group, as the window's restore does; returns
// the line that show writes for the file.
async function restore(read) {
  const result = await core.restore(read);
  for (const [index] of model.entries())
    if (result.named[index] === "1") select(index, Number(result.digits[index]));
  if (result.error) announce(result.error, { error: true });
  return result.shown;
}

async function showCard() {
  const start = await readStart(folder, fileNames[0], core.configurationReadLimit());
  const lines = [core.showConfiguration(start.found, start.bytes)];
  const saved = await core.restore((take) => streamFolderFile(folder, fileNames[1], take));
  lines.push(saved.shown);
  element("card-files").replaceChildren(...lines.map((line) => {
    const item = document.createElement("li");
    item.textContent = line;
    return item;
  }));
  return lines;
}

function leadSeconds() {
  const lead = element("lead");
  if (!lead.checkValidity() || lead.value === "") {
    announce("The seconds until the camera reads the card are a whole number from 0 to 86400.",
      { error: true });
    lead.focus();
    return null;
  }
  return Number(lead.value);
}

const ejectAdvice = "The browser cannot make a card safe to pull: eject it before you pull it.";
const fullCardHint = " The card is full: the browser writes each file to a temporary copy " +
  "first and finds no room for it. ZedSetup.exe and zedcfg write a full card in place.";

async function run(command) {
  const lead = leadSeconds();
  if (lead === null) return;
  if (command === Command.default) selectDefaults();
  const composed = core.compose(command, choiceDigits(), new Date(), lead);
  if (composed.error) {
    announce(composed.error, { error: true });
    return;
  }
  if (!folder) {
    offerDownloads(composed.files);
    announce("Both files are ready to download. Copy them to the card's top folder.");
    return;
  }
  try {
    await writeFiles(folder, composed.files.map((bytes, index) => ({ name: fileNames[index], bytes })));
  } catch (error) {
    if (!(error instanceof WriteError)) throw error;
    const full = error.cause.name === "QuotaExceededError";
    announce(core.writeFailure(error.index, error.cause.message) + (full ? fullCardHint : ""),
      { error: true });
    await showCard();
    return;
  }
  const lines = await showCard();
  // The browser cannot flush what it wrote to the card; only the system's eject does.
  announce(`Both files written to ${folder.name}. ${lines.join(" ")} ${ejectAdvice}`);
}

// Keeps the page usable whatever a command meets: the error is shown and the buttons work again.
function command(button, action) {
  button.addEventListener("click", async () => {
    const form = element("settings");
    const buttons = document.querySelectorAll(".commands button");
    form.setAttribute("aria-busy", "true");
    for (const each of buttons) each.disabled = true;
    try {
      await action();
    } catch (error) {
      announce(String(error.message || error), { error: true });
    } finally {
      for (const each of buttons) each.disabled = false;
      button.focus();
      form.setAttribute("aria-busy", "false");
      // How many commands have ended: what a test or a benchmark waits for.
      form.dataset.ended = String(Number(form.dataset.ended || 0) + 1);
    }
  });
}

async function useFolder(chosen) {
  folder = chosen;
  withdrawDownloads();
  element("folder-name").textContent = folder.name;
  element("card").hidden = false;
  element("restore").hidden = true;
  announce("");
  await restore((take) => streamFolderFile(folder, fileNames[1], take));
  const lines = await showCard();
  if (!element("message").classList.contains("error"))
    announce(`Card folder ${folder.name}: ${lines.join(" ")}`);
}

buildGroups();
selectDefaults();
tickClock();
command(element("create"), () => run(Command.create));
command(element("default"), () => run(Command.default));
if (canChooseFolder()) {
  const choose = element("choose");
  choose.hidden = false;
  command(choose, async () => {
    let chosen;
    try {
      chosen = await chooseFolder();
    } catch (error) {
      if (error.name === "AbortError") return;
      throw error;
    }
    await useFolder(chosen);
  });
}
element("restore-file").addEventListener("change", async (event) => {
  const [file] = event.target.files;
  if (!file) return;
  announce("");
  const shown = await restore((take) => streamFile(file, take));
  if (!element("message").classList.contains("error")) announce(shown);
});
if ("serviceWorker" in navigator && location.protocol.startsWith("http"))
  navigator.serviceWorker.register("sw.js").catch(() => {});
document.documentElement.dataset.ready = "true";
performance.mark("zed-ready");
