// The screen kept on while the owner watches the page rather than touches it: a phone dims and
// locks its screen within seconds, which would miss the cue or stop the clock being filmed. Each
// part of the page that needs the screen holds it under its own reason; the lock goes once no
// reason is left. Where the browser refuses the lock or has none, nothing else changes.
const reasons = new Set();
let lock = null;
let asking = null;

async function acquire() {
  if (lock || asking || !reasons.size || !navigator.wakeLock) return;
  if (document.visibilityState !== "visible") return;
  asking = navigator.wakeLock.request("screen").then(
    (granted) => {
      lock = granted;
      // The browser lets the lock go when the page is hidden; it is asked for again on return.
      granted.addEventListener("release", () => {
        if (lock === granted) lock = null;
      });
      if (!reasons.size) release();
    },
    () => {},
  );
  await asking;
  asking = null;
}

function release() {
  const held = lock;
  lock = null;
  held?.release().catch(() => {});
}

export function keepAwake(reason) {
  reasons.add(reason);
  acquire();
}

export function letSleep(reason) {
  reasons.delete(reason);
  if (!reasons.size) release();
}

document.addEventListener("visibilitychange", acquire);
