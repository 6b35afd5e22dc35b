// The settings core, compiled to WebAssembly: every byte of both files, the restore and the
// reading of a card come from it.
//
// The contract (web/core/Exports.cpp holds the other side):
// - Each export answers one JSON object in UTF-8. A failure answers {failure, field?}, which
//   `call` throws as a CoreError: callers get an answer or an exception, never both.
// - Numbers go as arguments; anything else as the call's input, which `call` writes for that
//   call alone: a file's bytes (a Uint8Array), or an object of text fields, sent as
//   application/x-www-form-urlencoded in UTF-8.
// - A file's bytes come back as base64 and are handed on as a Uint8Array; texts as strings.
// To add an export: write it in Exports.cpp, then a method below that returns
// call("name", [numbers], input) or what it makes of that answer.
import ZedCore from "./zed-core.js";
import { computerZone, systemZoneName, wallTime } from "./zones.js";

// How the page found a file, as the core takes it.
export const Found = Object.freeze({ missing: 0, read: 1, unreadable: 2 });

// A failure the core answered: its text as the window shows an error, and the form's field it
// is about, if any.
export class CoreError extends Error {
  constructor(message, field) {
    super(message);
    this.name = "CoreError";
    this.field = field;
  }
}

// The core could not be loaded; the message says why in plain words.
export class CoreLoadError extends Error {
  constructor(message, options) {
    super(message, options);
    this.name = "CoreLoadError";
  }
}

// The smallest module with an exception tag: valid only where WebAssembly exceptions are,
// which the core's C++ exceptions need.
const exceptionProbe = new Uint8Array([
  0, 0x61, 0x73, 0x6d, 1, 0, 0, 0, 1, 4, 1, 0x60, 0, 0, 0x0d, 3, 1, 0, 0,
]);

// What the browser lacks that the core needs, or null.
export function missingFeature() {
  if (typeof WebAssembly !== "object") return "WebAssembly";
  if (!WebAssembly.validate(exceptionProbe)) return "WebAssembly exception handling";
  return null;
}

const utf8 = new TextDecoder();
const encoder = new TextEncoder();
// Where the browser decodes base64 itself, it does; the rest take the long way.
const bytesOf = (base64) =>
  Uint8Array.fromBase64?.(base64) ?? Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));

// The core's bytes, which the page carries as base64 in a data block: the page fetches nothing
// to start. Compiled and instantiated at once, so that the first text is composed while the
// page's module runs, before the browser lays out or paints a page without its form.
function instantiate() {
  const compiled = new WebAssembly.Module(bytesOf(document.getElementById("zed-core").text));
  let failure = null;
  const ready = ZedCore({
    instantiateWasm(imports, receive) {
      try {
        receive(new WebAssembly.Instance(compiled, imports));
      } catch (error) {
        failure = error;
      }
      return {};
    },
  });
  if (failure) throw failure;
  return ready;
}

export async function loadCore() {
  const lacking = missingFeature();
  if (lacking)
    throw new CoreLoadError(
      `This browser cannot run ZED Setup: it lacks ${lacking}. ` +
        "A current Chrome, Edge, Firefox or Safari has it.",
    );
  let module;
  try {
    module = await instantiate();
  } catch (error) {
    throw new CoreLoadError(`ZED Setup could not load its core: ${error.message || error}.`, {
      cause: error,
    });
  }

  function call(name, numbers = [], input = undefined) {
    if (input !== undefined) {
      const bytes =
        input instanceof Uint8Array ? input : encoder.encode(new URLSearchParams(input).toString());
      // The view after the call: the core's memory may grow in it, which replaces the view.
      const at = module._zed_input(bytes.length);
      module.HEAPU8.set(bytes, at);
    }
    const at = module[`_zed_${name}`](...numbers);
    const memory = module.HEAPU8;
    const answer = JSON.parse(utf8.decode(memory.subarray(at, memory.indexOf(0, at))));
    if ("failure" in answer) throw new CoreError(answer.failure, answer.field);
    return answer;
  }
  const filesOf = (answer) =>
    answer.files.map(({ name, bytes }) => ({ name, bytes: bytesOf(bytes) }));
  // The core's one question to the browser's zone database (web/core/BrowserTimeZone.cpp): the
  // wall time that the zone of the call shows at an instant, in seconds since the epoch.
  let zoneOfCall = computerZone;
  module.zedWallTime = (instant) => wallTime(zoneOfCall, instant * 1000);
  const inZone = (zone, name, numbers, input) => {
    zoneOfCall = zone ?? computerZone;
    return call(name, numbers, input);
  };
  // Instants cross as milliseconds since the epoch; a command's { files, cue?, noCue? }. With
  // `cueInstant` (a cue's `instant`), another card's files for that cue.
  const command =
    (name) =>
    (form, instant, cueInstant = NaN) => {
      const answer = inZone(form.zone, name, [instant, cueInstant], form);
      return { ...answer, files: filesOf(answer) };
    };

  return {
    // { groups: [{ key, caption, default, options }], files: { configuration, savedChoices },
    //   configurationReadLimit, lead: { min, max }, startDelay: { max } }
    model: () => call("model"),
    // The clock field's text for `zone` at `instant`.
    clockText: (zone, instant) => inZone(zone, "clock_text", [instant]).text,
    // Both files, [{ name, bytes }], of "Create configuration file" for `form` ({ KEY: option,
    // lead, "start-delay", zone }) at `instant` plus the lead, in the form's zone; and the cue
    // they call for, { at, instant, anotherBefore, text, startDelay } (`instant`: T, the second
    // written; `anotherBefore`: the instant until which another card can be written for the
    // cue), or the line noCue that says there is none. With a running cue's `instant` as third
    // argument, the files of another card for that cue, T itself written; a CoreError when less
    // than 3 s are left before it.
    compose: command("compose"),
    // The same for "Default setting"; of `form` only the lead, the start-up time and the zone
    // count.
    composeDefault: command("compose_default"),
    // How late a cue for the instant `cue` that fired at `now` is, or null.
    cueLate: (now, cue) => call("cue_late", [now, cue]).text ?? null,
    // What the camera's clock reads at `now`, switched on at the cue.
    cueAfter: (zone, now) => inZone(zone, "cue_after", [now]).text,
    // The line that says when `zone`'s offset changes within half a year, or null.
    zoneChange: (zone, now) =>
      inZone(zone, "zone_change", [now], { zone: zone === computerZone ? systemZoneName() : zone })
        .text ?? null,
    // { message, aheadTenths? } of the check's two readings.
    checkClock: (page, stamp) => call("check_clock", [], { page, stamp }),
    // The start-up time that puts the camera right, as the form writes it, or undefined.
    correctedStartDelay: (startDelay, ahead) =>
      call("corrected_start_delay", [startDelay, ahead]).startDelay,
    // Feeds `read` a function that takes each piece of the saved-choices file and says whether
    // more is wanted; `read` answers how it found the file. { choices: { KEY: option }, error?,
    // line }.
    async restore(read) {
      call("restore_begin");
      const found = await read((piece) => call("restore_feed", [], piece).more);
      return call("restore_end", [found]);
    },
    // The line show writes for usercfg.txt, from the start of the file as the page read it.
    showConfiguration: (found, start = new Uint8Array()) =>
      call("show_configuration", [found], start).line,
    writeFailure: (file, reason) => call("write_failure", [], { file, reason }).message,
  };
}
