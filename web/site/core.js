// The settings core, compiled to WebAssembly: every byte of both files, the restore and the
// reading of a card come from it. Texts cross as bytes through its exchange.
import ZedCore from "./zed-core.js";

// How the page found a file, as the core takes it.
export const Found = Object.freeze({ missing: 0, read: 1, unreadable: 2 });
export const Command = Object.freeze({ create: 0, default: 1 });

const ansi = new TextDecoder("windows-1252");
const utf8 = new TextDecoder();
const utf8Encoder = new TextEncoder();

export async function loadCore() {
  const module = await ZedCore();
  const memory = () => module.HEAPU8;

  function put(bytes) {
    const at = module._zed_input(bytes.length);
    memory().set(bytes, at);
  }
  function results() {
    const all = [];
    const count = module._zed_result_count();
    for (let i = 0; i < count; ++i) {
      const at = module._zed_result_data(i);
      all.push(memory().slice(at, at + module._zed_result_size(i)));
    }
    return all;
  }
  function call(name, input, ...args) {
    if (input) put(input);
    const failed = module[name](...args) !== 0;
    return { failed, results: results() };
  }
  const fieldsOf = (date) => [date.getFullYear(), date.getMonth() + 1, date.getDate(),
    date.getHours(), date.getMinutes(), date.getSeconds()];

  return {
    model() {
      return JSON.parse(ansi.decode(call("_zed_model").results[0]));
    },
    clockText(date) {
      return ansi.decode(call("_zed_clock_text", null, ...fieldsOf(date)).results[0]);
    },
    // Both files of the command at `date` plus `lead` seconds: { files } or { error }.
    compose(command, digits, date, lead) {
      const { failed, results } = call("_zed_compose", utf8Encoder.encode(digits), command,
        ...fieldsOf(date), lead);
      return failed ? { error: ansi.decode(results[0]) } : { files: results };
    },
    // Feeds `read` a function that takes each piece of the saved-choices file and says whether
    // more is wanted; `read` answers how it found the file.
    async restore(read) {
      call("_zed_restore_begin");
      const found = await read((piece) => {
        put(piece);
        return module._zed_restore_feed() === 1;
      });
      const [digits, named, error, shown] = call("_zed_restore_end", null, found).results
        .map((bytes) => ansi.decode(bytes));
      return { digits, named, error, shown };
    },
    configurationReadLimit() {
      return module._zed_configuration_read_limit();
    },
    showConfiguration(found, start) {
      return ansi.decode(call("_zed_show_configuration", start, found).results[0]);
    },
    writeFailure(file, reason) {
      return utf8.decode(call("_zed_write_failure", utf8Encoder.encode(reason), file).results[0]);
    },
  };
}
