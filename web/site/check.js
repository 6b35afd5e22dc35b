// "Check the camera's clock": a large clock of the chosen zone with tenths of a second,
// drawn every frame while the check is open, to be filmed; the two readings of one frame go
// to the core, which says how far the camera's clock is off.
import { keepAwake, letSleep } from "./awake.js";
import { wallTime } from "./zones.js";
import { wallClock } from "./countdown.js";

const checkPart = (id) => document.getElementById(id);
const twoDigits = (number) => String(number).padStart(2, "0");

// HH:MM:SS.t of `zone` at `instant`, the tenths cut, not rounded: what a frame shows.
export function checkClockText(zone, instant) {
  const [, , , hour, minute, second] = wallTime(zone, instant);
  const tenths = Math.floor((((instant % 1000) + 1000) % 1000) / 100);
  return `${twoDigits(hour)}:${twoDigits(minute)}:${twoDigits(second)}.${tenths}`;
}

// `zone()` is the zone chosen now; `compare(page, stamp)` answers { text, error, correct }
// where `correct` (or null) is what "Correct the start-up time" does.
export function setUpCheck({ zone, compare }) {
  const details = checkPart("check");
  const clock = checkPart("check-clock");
  let frame = 0;
  const draw = () => {
    clock.textContent = checkClockText(zone(), wallClock());
    frame = requestAnimationFrame(draw);
  };
  // Open, the clock is being filmed: the screen stays on for it.
  details.addEventListener("toggle", () => {
    cancelAnimationFrame(frame);
    if (details.open) {
      keepAwake("check");
      draw();
    } else letSleep("check");
  });

  const result = checkPart("check-result");
  const correct = checkPart("check-correct");
  let correction = null;
  checkPart("check-form").addEventListener("submit", (event) => {
    event.preventDefault();
    const answer = compare(checkPart("check-page").value, checkPart("check-stamp").value);
    result.classList.toggle("error", Boolean(answer.error));
    result.replaceChildren(document.createTextNode(answer.text));
    correction = answer.correct;
    correct.hidden = !correction;
  });
  correct.addEventListener("click", () => {
    correction?.();
    correction = null;
    correct.hidden = true;
  });
}
