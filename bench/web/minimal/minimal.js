// The benchmark's yardstick: the page's first text and its write of both files in plain
// JavaScript, with nothing else around them: no core, no model, no reading back.
const two = (n) => String(n).padStart(2, "0");
const fields = (d) => [String(d.getFullYear()), two(d.getMonth() + 1), two(d.getDate()),
  two(d.getHours()), two(d.getMinutes()), two(d.getSeconds())];
const clockText = (f) => `       ${f[0]}:${f[1]}:${f[2]}  ${f[3]}:${f[4]}:${f[5]}`;
const encoder = new TextEncoder();

function files(f) {
  const lines = ["VideoSize=1", "VideoQuality=0", "RecordWithAudio=0", "EV=6", "VideoClipTime=5 ",
    "Color=0", "AutoPowerOff=1", "Flicker=0", "TimeStamp=1", "MotionSensitivity=3",
    "TimeStampLogoTXT= ", `DateTime=${f[0]}/${f[1]}/${f[2]}-${f[3]}:${f[4]}:${f[5]}`, "delete=1"];
  const saved = ["VideoSize=1", "VideoQuality=0", "Color=0", "Flicker=0", "TimeStamp=1"];
  return [["usercfg.txt", lines.join("\r\n")], ["Save Config.txt", saved.join("\r\n")]];
}

let folder;
document.getElementById("clock").value = clockText(fields(new Date()));
document.getElementById("choose").addEventListener("click", async () => {
  folder = await window.showDirectoryPicker({ mode: "readwrite" });
});
document.getElementById("create").addEventListener("click", async () => {
  for (const [name, text] of files(fields(new Date()))) {
    const writable = await (await folder.getFileHandle(name, { create: true })).createWritable();
    await writable.write(encoder.encode(text));
    await writable.close();
  }
});
// Behind a service worker as simple as the page's, when the benchmark asks for it.
if (location.search === "?sw") navigator.serviceWorker.register("sw.js");
document.documentElement.dataset.ready = "true";
performance.mark("zed-ready");
