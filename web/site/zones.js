// The zones the camera's clock can keep, from the browser's zone database, and the one question
// the page asks that database: what wall time a zone shows at an instant.

// Old spellings that the browser still lists and reports, and the names an owner looks for.
const currentNames = new Map([
  ["Asia/Calcutta", "Asia/Kolkata"],
  ["Asia/Katmandu", "Asia/Kathmandu"],
  ["Asia/Rangoon", "Asia/Yangon"],
  ["Asia/Saigon", "Asia/Ho_Chi_Minh"],
  ["Europe/Kiev", "Europe/Kyiv"],
]);

// The value that stands for the computer's own zone, whatever it is at the time.
export const computerZone = "";

export const currentName = (zone) => currentNames.get(zone) ?? zone;

export const systemZoneName = () =>
  currentName(new Intl.DateTimeFormat().resolvedOptions().timeZone);

// Every zone the browser knows, each once, under its current name.
export function knownZones() {
  const names = new Set(Intl.supportedValuesOf("timeZone").map(currentName));
  names.delete("UTC");
  return [...names].sort();
}

const formats = new Map();
function formatOf(zone, options) {
  const key = `${zone}|${options}`;
  let format = formats.get(key);
  if (!format) {
    const timeZone = zone === computerZone ? undefined : zone;
    format =
      options === "offset"
        ? new Intl.DateTimeFormat("en-US", { timeZone, timeZoneName: "longOffset" })
        : new Intl.DateTimeFormat("en-US", {
            timeZone,
            hourCycle: "h23",
            year: "numeric",
            month: "numeric",
            day: "numeric",
            hour: "numeric",
            minute: "numeric",
            second: "numeric",
          });
    formats.set(key, format);
  }
  return format;
}

// The zone's offset from UTC at `instant` (milliseconds since the epoch), in seconds east of
// UTC; the core names it.
export function offsetSeconds(zone, instant) {
  const name = formatOf(zone, "offset")
    .formatToParts(instant)
    .find((part) => part.type === "timeZoneName").value;
  const [, sign, hours, minutes, seconds] =
    /^GMT(?:([+-])(\d{2}):(\d{2})(?::(\d{2}))?)?$/.exec(name) ?? [];
  const size = Number(hours ?? 0) * 3600 + Number(minutes ?? 0) * 60 + Number(seconds ?? 0);
  return sign === "-" ? -size : size;
}

// The wall time that `zone` shows at `instant` (milliseconds since the epoch): year, month,
// day, hour, minute, second. The computer's own zone through Date, which answers without the
// cost of the first Intl format (some 40 ms while the page loads).
export function wallTime(zone, instant) {
  if (zone === computerZone) {
    const date = new Date(instant);
    return [
      date.getFullYear(),
      date.getMonth() + 1,
      date.getDate(),
      date.getHours(),
      date.getMinutes(),
      date.getSeconds(),
    ];
  }
  const fields = {};
  for (const part of formatOf(zone, "wall").formatToParts(instant)) fields[part.type] = part.value;
  return [fields.year, fields.month, fields.day, fields.hour, fields.minute, fields.second].map(
    Number,
  );
}

// "Asia/Kathmandu, UTC+05:45": the zone with its offset at `instant`, named by `offsetName`.
export const zoneLabel = (zone, instant, offsetName) =>
  `${zone}, ${offsetName(offsetSeconds(zone, instant))}`;
