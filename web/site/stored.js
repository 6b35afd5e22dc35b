// What the page remembers on this device between visits: the zone, the start-up time and the
// sound choice. Nothing of it leaves the device; a browser that keeps nothing (storage turned
// off, a page opened from a file in some browsers) simply starts from the defaults.
const prefix = "zed-setup.";

export function recall(key) {
  try {
    return localStorage.getItem(prefix + key);
  } catch {
    return null;
  }
}

export function remember(key, value) {
  try {
    localStorage.setItem(prefix + key, value);
  } catch {
    // Not remembered: the page works on with what it has.
  }
}
