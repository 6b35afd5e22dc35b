// The camera's clock on the page: the zone it keeps, the camera's start-up time and the sound
// choice (remembered on this device), the cue after a command that wrote the files, and the
// check of the clock the camera then keeps. The arithmetic is the core's.
import { setUpCheck } from "./check.js";
import { CoreError } from "./core.js";
import { startCountdown, stopCountdown, wallClock } from "./countdown.js";
import { recall, remember } from "./stored.js";
import { prepareTone } from "./tone.js";
import { setUpZoneChoice } from "./zone-choice.js";
import { onLanguageChange, text } from "./language.js";

const clockPart = (id) => document.getElementById(id);

// `saidError(error)`: what announce says of an error, in the language of the moment.
export function setUpCameraClock(core, { announce, saidError }) {
  const startDelay = clockPart("start-delay");
  const sound = clockPart("sound");
  startDelay.value = recall("start-delay") ?? startDelay.value;
  sound.checked = recall("sound") !== "off";
  startDelay.addEventListener("change", () => remember("start-delay", startDelay.value));
  sound.addEventListener("change", () => remember("sound", sound.checked ? "on" : "off"));

  const showZoneChange = () => {
    const notice = core.zoneChange(choice.zone(), wallClock());
    clockPart("zone-change").textContent = notice ?? "";
    clockPart("zone-change").hidden = !notice;
  };
  const choice = setUpZoneChoice(
    clockPart("zone"),
    () => {
      showZoneChange();
      tick();
    },
    core.offsetName,
  );
  // The clock field, each second of the chosen zone; an error is said once, not at every tick.
  // In a new language the same error comes in new words, which the page says again itself.
  let ticking = 0;
  let clockError = null;
  const inNewWords = Symbol("the same error in new words");
  onLanguageChange(() => {
    choice.relabel();
    showZoneChange();
    if (clockError !== null) clockError = inNewWords;
  });

  const tick = () => {
    clearTimeout(ticking);
    const now = wallClock();
    try {
      clockPart("clock").value = core.clockText(choice.zone(), now);
      clockError = null;
    } catch (error) {
      if (!(error instanceof CoreError)) throw error;
      clockPart("clock").value = "";
      if (clockError !== error.message && clockError !== inNewWords)
        announce(saidError(error), { error: true });
      clockError = error.message;
    } finally {
      ticking = setTimeout(tick, 1000 - (now % 1000));
    }
  };

  // The start-up time of the last cue that came, which the check can correct.
  let cuedDelay = null;
  setUpCheck({
    zone: choice.zone,
    compare(pageTime, stamp) {
      const check = core.checkClock(pageTime, stamp);
      const measured = check.aheadTenths !== undefined;
      const corrected =
        measured && cuedDelay !== null
          ? core.correctedStartDelay(cuedDelay, check.aheadTenths)
          : undefined;
      return {
        text: check.message,
        error: !measured,
        correct:
          corrected === undefined
            ? null
            : () => {
                startDelay.value = corrected;
                remember("start-delay", corrected);
                announce(() => text("page.startDelay.set", { seconds: corrected }));
              },
      };
    },
  });

  return {
    start() {
      tick();
      // Once the page is ready: what costs the browser's zone database its first look.
      setTimeout(() => {
        choice.labelFirst();
        showZoneChange();
      }, 0);
    },
    // A command begins: it replaces the countdown.
    begin() {
      stopCountdown();
    },
    // The command wrote `answer`'s files: the cue they call for, and a function that says it in
    // the language of the moment.
    cue(answer) {
      // Composed again when said again: the answer's line is in the language of the command.
      if (answer.noCue) return () => core.noCueText();
      if (!answer.cue) return () => "";
      const zone = choice.zone();
      const { at, anotherBefore, startDelay: delay } = answer.cue;
      // Only for a cue: the audio's start costs a command some milliseconds.
      if (sound.checked) prepareTone();
      startCountdown({
        at,
        anotherBefore,
        heading: () => core.cueText(zone, at).text,
        sound: sound.checked,
        late: (now) => core.cueLate(now, at),
        after: () => core.cueAfter(zone, wallClock()),
        onCue: () => {
          cuedDelay = delay;
        },
      });
      return () => core.cueText(zone, at).sentence;
    },
  };
}
