// The countdown to the cue: the seconds left drawn every frame, spoken only at a few of them,
// and the cue itself fired by a timer aimed at the wall clock's instant rather than counted
// down, so that a slow frame or a late timer does not move it.
import { keepAwake, letSleep } from "./awake.js";
import { playTone } from "./tone.js";

const cuePart = (id) => document.getElementById(id);
const spokenAt = new Map([
  [10, "10 seconds"],
  [5, "5 seconds"],
  [3, "3 seconds"],
  [2, "2 seconds"],
  [1, "1 second"],
]);
// How long after the cue the camera's clock is told.
const afterDelay = 10000;

export const wallClock = () => Date.now();

let running = null;

function speak(text) {
  // A new node, so that a screen reader announces the same text again.
  cuePart("cue-spoken").replaceChildren(document.createTextNode(text));
}

function secondsText(left) {
  return `${(Math.ceil(left / 100) / 10).toFixed(1)} s`;
}

// A short buzz beside the tone, on a phone that has one.
const vibration = 200;

export function stopCountdown() {
  if (!running) return;
  clearTimeout(running.timer);
  cancelAnimationFrame(running.frame);
  running = null;
  cuePart("cue").hidden = true;
  letSleep("countdown");
}

// Shows the countdown to the wall clock's `at` (milliseconds since the epoch) under
// `heading`; `late(now)` says how late a cue fired at `now` is (or nothing), `after()` gives the
// sentence for ten seconds after the cue, `onCue` learns that the cue came. `sound` gives the
// tone and the vibration. "Write another card for this cue" is shown until `anotherBefore`.
export function startCountdown({ at, anotherBefore, heading, sound, late, after, onCue }) {
  stopCountdown();
  const state = { at, spoken: Infinity, timer: 0, frame: 0 };
  running = state;
  keepAwake("countdown");
  const another = cuePart("cue-another");
  const section = cuePart("cue");
  section.classList.remove("now");
  cuePart("cue-title").textContent = heading;
  cuePart("cue-left").hidden = false;
  cuePart("cue-late").textContent = "";
  cuePart("cue-after").textContent = "";
  cuePart("cue-spoken").replaceChildren();
  section.hidden = false;

  const draw = () => {
    if (running !== state) return;
    const left = at - wallClock();
    if (left <= 0) return;
    cuePart("cue-seconds").textContent = secondsText(left);
    another.hidden = wallClock() >= anotherBefore;
    const whole = Math.ceil(left / 1000);
    if (whole < state.spoken && spokenAt.has(whole)) speak(spokenAt.get(whole));
    state.spoken = Math.min(state.spoken, whole);
    state.frame = requestAnimationFrame(draw);
  };
  draw();

  // A timer a little before the instant, then a shorter one, then the last few milliseconds
  // waited out: timers fire a millisecond or more late, and later still when nested deeply.
  const aim = () => {
    if (running !== state) return;
    const left = at - wallClock();
    if (left > 30) state.timer = setTimeout(aim, left - 20);
    else if (left > 4) state.timer = setTimeout(aim, left - 3);
    else {
      while (wallClock() < at);
      fire();
    }
  };
  const fire = () => {
    const firedAt = wallClock();
    cancelAnimationFrame(state.frame);
    another.hidden = true;
    if (sound) {
      playTone();
      navigator.vibrate?.(vibration);
    }
    section.classList.add("now");
    cuePart("cue-title").textContent = "Switch the camera on now";
    cuePart("cue-left").hidden = true;
    speak("Switch the camera on now");
    cuePart("cue-late").textContent = late(firedAt) ?? "";
    onCue?.();
    state.timer = setTimeout(() => {
      if (running !== state) return;
      cuePart("cue-after").textContent = after();
      letSleep("countdown");
    }, afterDelay);
  };
  aim();
}
