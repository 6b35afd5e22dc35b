// The page: keeps the form as the core's model has it, the clock field current, and runs the
// two commands into the chosen card folder or as downloads. What the page knows lives in this
// module's variables; the DOM only shows it.
import { CoreError, loadCore } from "./core.js";
import {
  canChooseFolder,
  chooseFolder,
  lookUpFiles,
  readStart,
  streamFile,
  streamFolderFile,
  WriteError,
  writeFiles,
} from "./card.js";
import { offerDownloads, withdrawDownloads } from "./downloads.js";
import { setUpCameraClock } from "./camera-clock.js";
import { wallClock } from "./countdown.js";
import { onLanguageChange, setUpLanguage, text } from "./language.js";

const element = (id) => document.getElementById(id);
let folder = null;

// `say` is the text, or a function that gives it in the language of the moment: such a
// message is said again in the new language when it changes. Every message in our words is
// such a function; a fixed text is one from outside, the browser's.
let said = null;
function announce(say, { error = false } = {}) {
  said = { say, error };
  const message = element("message");
  message.classList.toggle("error", error);
  // A new node, so that a screen reader announces the same text again.
  message.replaceChildren(document.createTextNode(typeof say === "function" ? say() : say));
}

let core;
try {
  core = await loadCore();
} catch (error) {
  // Nothing on the page works without the core: no control stays that would do nothing.
  element("settings").hidden = true;
  element("restore").hidden = true;
  announce(error.message, { error: true });
  document.documentElement.dataset.ready = "failed";
  throw error;
}
const model = core.model();
const names = model.files;
await setUpLanguage(core, model);
onLanguageChange(async () => {
  const saying = said;
  // The card's lines first: a message that quotes them says them in the new language too.
  if (folder && !element("card").hidden) await showCard().catch(() => {});
  if (said === saying && typeof said?.say === "function") announce(said.say, { error: said.error });
});

function select(key, option) {
  element(`${key}-${option}`).checked = true;
}

function selectDefaults() {
  for (const group of model.groups) select(group.key, group.default);
}

// The form as the core takes it: each group's key with its option, the lead, the camera's
// start-up time and zone.
const formFields = () => Object.fromEntries(new FormData(element("settings")));

// Selects what the saved choices name, group by group, as the window's restore does, and shows
// the restore's error; { line, error } of the file.
async function restore(read) {
  const result = await core.restore(read);
  for (const [key, option] of Object.entries(result.choices)) select(key, option);
  if (result.error) announce(() => result.again().error, { error: true });
  return result;
}

// The lines of the card's files as last shown.
let cardLines = [];

// Lists what the card's two files hold, in the words of zedcfg show. `savedLine`: the line of
// Save Config.txt where the caller has just restored it.
async function showCard(savedLine) {
  const start = await readStart(folder, names.configuration, model.configurationReadLimit);
  const lines = [core.showConfiguration(start)];
  lines.push(
    savedLine ??
      (await core.restore((take) => streamFolderFile(folder, names.savedChoices, take))).line,
  );
  element("card-files").replaceChildren(
    ...lines.map((line) => {
      const item = document.createElement("li");
      item.textContent = line;
      return item;
    }),
  );
  cardLines = lines;
  return lines;
}

// What the browser wrote may still be on its way to the card, and the page cannot wait for it.
const showEject = () => {
  element("eject").hidden = false;
};

// Said where the folder picker refused the folder or failed: the downloads are offered at once.
const pickerRefused = () => text("page.pickerRefused");

// The command whose countdown runs, { compose, instant }: what "Write another card for this
// cue" writes again, for the same T.
let cueCommand = null;

// Runs a command with the files that `compose` makes of the form at this instant; `again`, the
// running cue's command, makes another card's files for its T and leaves the countdown be.
// `before()`: a line said first.
async function run(compose, { again = null, before = () => "" } = {}) {
  if (!again) cameraClock.begin();
  // The card's answer is on its way while the files are composed.
  const lookups = folder && lookUpFiles(folder, [names.configuration, names.savedChoices]);
  const answer = compose(formFields(), wallClock(), again?.instant);
  const { files } = answer;
  let cueLine = () => text("page.cue.sameCue");
  if (!again) {
    cueCommand = answer.cue ? { compose, instant: answer.cue.instant } : null;
    cueLine = cameraClock.cue(answer);
  }
  if (!folder) {
    offerDownloads(files);
    announce(() => [before(), text("page.downloads.ready"), cueLine()].filter(Boolean).join(" "));
    return;
  }
  try {
    await writeFiles(folder, files, lookups);
  } catch (error) {
    if (!(error instanceof WriteError)) throw error;
    const full = error.cause.name === "QuotaExceededError";
    const failure = () => core.writeFailure(error.file, error.cause.message);
    announce(() => [failure(), full ? text("page.card.full") : ""].filter(Boolean).join(" "), {
      error: true,
    });
    // The files before the one that failed are written.
    if (error.file !== files[0].name) showEject();
    await showCard();
    return;
  }
  await showCard();
  const name = folder.name;
  announce(() =>
    [text("page.card.written", { folder: name }), ...cardLines, cueLine()]
      .filter(Boolean)
      .join(" "),
  );
  showEject();
}

// What the picker gave: { chosen }, { cancelled } by the owner, or { refused } where it refused
// the folder or failed, in which case the page lets go of any folder it had and goes on with
// downloads.
async function pickFolder() {
  try {
    return { chosen: await chooseFolder() };
  } catch (error) {
    if (error.name === "AbortError") return { cancelled: true };
    folder = null;
    element("card").hidden = true;
    element("restore").hidden = false;
    return { refused: true };
  }
}

// The next card for the running cue: its folder asked for where the page writes into folders,
// else the downloads offered anew.
async function anotherCard() {
  const again = cueCommand;
  if (!again) return;
  let before = () => "";
  if (canChooseFolder()) {
    const { chosen, cancelled, refused } = await pickFolder();
    if (cancelled) return;
    if (refused) before = pickerRefused;
    else takeFolder(chosen);
  }
  await run(again.compose, { again, before });
}

// A new version of the page has taken over from the one shown: said once no command runs, and
// loaded only when the user asks.
let running = 0;
let updated = false;
function offerUpdate() {
  if (updated && running === 0) element("update").hidden = false;
}

// What the page says of an error: the core's in the language of the moment; another's, the
// browser's own, as it came.
const saidError = (error) =>
  error instanceof CoreError ? () => core.failureText(error) : String(error.message || error);

// Keeps the page usable whatever a command meets: the error is shown and the buttons work again.
function command(button, action) {
  button.addEventListener("click", async () => {
    running += 1;
    const form = element("settings");
    const buttons = document.querySelectorAll(".commands button, #cue-another");
    form.setAttribute("aria-busy", "true");
    for (const each of buttons) each.disabled = true;
    let focus = button;
    try {
      await action();
    } catch (error) {
      announce(saidError(error), { error: true });
      if (error instanceof CoreError && error.field) focus = element(error.field);
    } finally {
      for (const each of buttons) each.disabled = false;
      focus.focus();
      form.setAttribute("aria-busy", "false");
      // How many commands have ended: what a test or a benchmark waits for.
      form.dataset.ended = String(Number(form.dataset.ended || 0) + 1);
      running -= 1;
      offerUpdate();
    }
  });
}

// The folder that the commands write into from now on, in place of the downloads.
function takeFolder(chosen) {
  folder = chosen;
  withdrawDownloads();
  element("folder-name").textContent = folder.name;
  element("card").hidden = false;
  element("eject").hidden = true;
  element("restore").hidden = true;
}

async function useFolder(chosen) {
  takeFolder(chosen);
  announce("");
  const restored = await restore((take) => streamFolderFile(folder, names.savedChoices, take));
  await showCard(restored.line);
  const name = folder.name;
  // The card's lines as last shown: read again, in the new language, before this is said again.
  if (!restored.error)
    announce(() => text("page.card.shown", { folder: name, lines: cardLines.join(" ") }));
}

// The form is in the HTML, filled in from the same model at build time; a reload starts from
// the defaults all the same, as the window does.
selectDefaults();
const cameraClock = setUpCameraClock(core, { announce, saidError });
cameraClock.start();
command(element("create"), () => run(core.compose));
command(element("default"), () =>
  run((form, instant, cueInstant) => {
    const answer = core.composeDefault(form, instant, cueInstant);
    selectDefaults();
    return answer;
  }),
);
command(element("cue-another"), anotherCard);
// Said once, where the page cannot do what it does best; the downloads do the rest.
element("no-folder").hidden = canChooseFolder();
if (canChooseFolder()) {
  const choose = element("choose");
  choose.hidden = false;
  command(choose, async () => {
    const { chosen, cancelled, refused } = await pickFolder();
    if (cancelled) return;
    // Refused, the owner is not left with nothing: the files as downloads, composed now.
    if (refused) await run(core.compose, { before: pickerRefused });
    else await useFolder(chosen);
  });
}
element("restore-file").addEventListener("change", async (event) => {
  const [file] = event.target.files;
  if (!file) return;
  announce("");
  const restored = await restore((take) => streamFile(file, take));
  if (!restored.error) announce(() => restored.again().line);
});
if ("serviceWorker" in navigator && location.protocol.startsWith("http")) {
  // Without a worker at load this is the first visit, whose worker takes over as it starts.
  const updates = Boolean(navigator.serviceWorker.controller);
  navigator.serviceWorker.addEventListener("controllerchange", () => {
    updated = updates;
    offerUpdate();
  });
  element("reload").addEventListener("click", () => location.reload());
  // After the load: the worker's install fetches every file, which the first paint need not
  // wait for.
  const register = () => navigator.serviceWorker.register("sw.js").catch(() => {});
  if (document.readyState === "complete") register();
  else window.addEventListener("load", register, { once: true });
}
document.documentElement.dataset.ready = "true";
performance.mark("zed-ready");
