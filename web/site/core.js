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
// - A call that reads a zone's clock sends the zone in its input, the field `zone` (computerZone
//   for the computer's own); the core asks the page about that zone (its import zed_wall_time),
//   and the page keeps none between calls.
// - How a file was found (`Found`) is the model's numbers.
// - A failure's text and a restore's answer can be composed again in the language of the
//   moment (failureText, the restore's `again`), so that the page says them anew when the
//   language changes.
// To add an export: write it in Exports.cpp, then a method below that returns
// call("name", [numbers], input) or what it makes of that answer.
import { computerZone, systemZoneName, wallTime } from "./zones.js";

// How the page found a file, as the core takes it: { missing, read, unreadable }, the numbers
// of the core's model, filled in once the core is loaded.
export const Found = {};

// A failure the core answered: its text as the window shows an error, the form's field it is
// about, if any, and its number, by which the core composes the text again (failureText).
export class CoreError extends Error {
  constructor(message, field, number) {
    super(message);
    this.name = "CoreError";
    this.field = field;
    this.number = number;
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

// The pieces of a file as one run of bytes.
function joined(pieces) {
  const bytes = new Uint8Array(pieces.reduce((length, piece) => length + piece.length, 0));
  let at = 0;
  for (const piece of pieces) {
    bytes.set(piece, at);
    at += piece.length;
  }
  return bytes;
}

const utf8 = new TextDecoder();
const encoder = new TextEncoder();
// Where the browser decodes base64 itself, it does; the rest take the long way.
const bytesOf = (base64) =>
  Uint8Array.fromBase64?.(base64) ?? Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));

// The core's bytes, which the page carries in a data block as text, each byte XORed with the
// block's key and the character of that number, save those written as the block's escape and the
// character moved up by 0x40 (the build's inline.mjs says why): the page fetches nothing to start.
// A small module of the page's own (core-reader.wat) reads them from the text's UTF-8, in a
// fraction of the milliseconds that a loop in script takes over each character.
function coreBytes(block) {
  const text = block.text;
  // Each character one byte of UTF-8 or two.
  const memory = new WebAssembly.Memory({ initial: Math.ceil((2 * text.length + 1) / 65536) });
  const reader = new WebAssembly.Instance(
    new WebAssembly.Module(bytesOf(document.getElementById("zed-core-reader").text)),
    { page: { memory } },
  );
  const { written } = encoder.encodeInto(text, new Uint8Array(memory.buffer));
  const { key, escape } = block.dataset;
  const length = reader.exports.read(written, Number(key), Number(escape));
  return new Uint8Array(memory.buffer, 0, length);
}

// The core compiled and instantiated at once, so that the first text is composed while the
// page's module runs, before the browser lays out or paints a page without its form. It asks
// the page three things: the wall time of a zone, `wallTimeOf(zone, instant)` (an IANA name, and
// seconds since the epoch, to [year, month, day, hour, minute, second]); nothing when its memory
// grows, since each call reads the memory anew; and to stop, which only a fault of its own asks.
function instantiate(wallTimeOf) {
  const compiled = new WebAssembly.Module(coreBytes(document.getElementById("zed-core")));
  let memory = null;
  const { exports } = new WebAssembly.Instance(compiled, {
    env: {
      zed_wall_time(zone, length, instant, fields) {
        const name = String.fromCharCode(...new Uint8Array(memory.buffer, zone, length));
        new Int32Array(memory.buffer, fields, 6).set(wallTimeOf(name, instant));
      },
      emscripten_notify_memory_growth() {},
    },
    wasi_snapshot_preview1: {
      proc_exit(code) {
        throw new Error(`the core stopped (${code})`);
      },
    },
  });
  memory = exports.memory;
  exports._initialize();
  return exports;
}

export async function loadCore() {
  const lacking = missingFeature();
  if (lacking)
    throw new CoreLoadError(
      `This browser cannot run ZED Setup: it lacks ${lacking}. ` +
        "A current Chrome, Edge, Firefox or Safari has it.",
    );
  let core;
  try {
    // The core's one question to the browser's zone database (web/core/BrowserTimeZone.cpp).
    core = instantiate((zone, instant) => wallTime(zone, instant * 1000));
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
      const at = core.zed_input(bytes.length);
      new Uint8Array(core.memory.buffer).set(bytes, at);
    }
    const at = core[`zed_${name}`](...numbers);
    const memory = new Uint8Array(core.memory.buffer);
    const answer = JSON.parse(utf8.decode(memory.subarray(at, memory.indexOf(0, at))));
    if ("failure" in answer) throw new CoreError(answer.failure, answer.field, answer.number);
    return answer;
  }
  const filesOf = (answer) =>
    answer.files.map(({ name, bytes }) => ({ name, bytes: bytesOf(bytes) }));
  // Instants cross as milliseconds since the epoch; a command's { files, cue?, noCue? }. With
  // `cueInstant` (a cue's `instant`), another card's files for that cue.
  const command =
    (name) =>
    (form, instant, cueInstant = NaN) => {
      const answer = call(name, [instant, cueInstant], {
        ...form,
        zone: form.zone ?? computerZone,
      });
      return { ...answer, files: filesOf(answer) };
    };
  // The input of a call about a file the browser would not read: the browser's reason.
  const reasonOf = (found, reason) => (found === Found.unreadable ? { reason } : undefined);
  const model = call("model");
  Object.assign(Found, model.found);
  Object.freeze(Found);

  return {
    // { groups: [{ key, caption, default, options }], files: { configuration, savedChoices },
    //   configurationReadLimit, lead: { min, max }, startDelay: { max }, found }
    model: () => model,
    // The clock field's text for `zone` at `instant`.
    clockText: (zone, instant) => call("clock_text", [instant], { zone }).text,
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
    cueAfter: (zone, now) => call("cue_after", [now], { zone }).text,
    // The line that says when `zone`'s offset changes within half a year, or null.
    zoneChange: (zone, now) =>
      call("zone_change", [now], {
        zone,
        "zone-name": zone === computerZone ? systemZoneName() : zone,
      }).text ?? null,
    // "UTC+05:45", "UTC-03:30", "UTC": an offset east of UTC in seconds, as the core names it.
    offsetName: (seconds) => call("offset_name", [seconds]).text,
    // { message, aheadTenths? } of the check's two readings.
    checkClock: (page, stamp) => call("check_clock", [], { page, stamp }),
    // The start-up time that puts the camera right, as the form writes it, or undefined.
    correctedStartDelay: (startDelay, ahead) =>
      call("corrected_start_delay", [startDelay, ahead]).startDelay,
    // Feeds `read` a function that takes each piece of the saved-choices file and says whether
    // more is wanted; `read` answers how it found the file, { found, reason? }. { choices:
    // { KEY: option }, error?, line }.
    // `again()` composes the same answer anew, in the language of the moment, from what the
    // core read of the file, which the page keeps.
    async restore(read) {
      call("restore_begin");
      const pieces = [];
      const { found, reason } = await read((piece) => {
        pieces.push(piece);
        return call("restore_feed", [], piece).more;
      });
      const answer = call("restore_end", [found], reasonOf(found, reason));
      return {
        ...answer,
        again: () => call("restore_read", [found], reasonOf(found, reason) ?? joined(pieces)),
      };
    },
    // The line show writes for usercfg.txt, from the start of the file as the page read it:
    // { found, bytes?, reason? }.
    showConfiguration: ({ found, bytes = new Uint8Array(), reason }) =>
      call("show_configuration", [found], reasonOf(found, reason) ?? bytes).line,
    writeFailure: (file, reason) => call("write_failure", [], { file, reason }).message,
    // The text of the CoreError `error` in the language of the moment; as it was where the
    // core no longer has it.
    failureText: (error) => call("failure_text", [error.number]).text ?? error.message,
    // The language with a catalog that the first of `preferences` (tags such as "de-AT") asks
    // for, else English.
    chooseLanguage: (preferences) =>
      call("choose_language", [], encoder.encode(preferences.join("\n"))).tag,
    // Makes `tag` the language of every text that follows, from `catalog`, the JSON of its
    // messages; { tag, dir, decimal }.
    setLanguage: (tag, catalog) => call("set_language", [], encoder.encode(`${tag}\n${catalog}`)),
    // Each of `asked`, { key, values? } (`values` { name: text }, a number's name with "#" in
    // front): its message in the language, or null where the catalog has none; one call for
    // all of them.
    texts(asked) {
      const input = {};
      asked.forEach(({ key, values = {} }, at) => {
        input[`${at}.key`] = key;
        for (const [name, value] of Object.entries(values)) input[`${at}.${name}`] = value;
      });
      const answer = call("texts", [], input);
      return asked.map((_, at) => answer[at] ?? null);
    },
    // The message `key` with `values`, as texts() gives one.
    text(key, values = {}) {
      return this.texts([{ key, values }])[0];
    },
    // { text, sentence }: the countdown's heading for the cue at `at`, in `zone`, and the
    // sentence that tells it.
    cueText: (zone, at) => call("cue_text", [at], { zone }),
    // The line of a command's noCue, in the language of the moment.
    noCueText: () => call("no_cue_text").text,
  };
}
